#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each on its corpus.
#
#   scripts/fuzz.sh [-t SECONDS] [-r RUNS] [-j JOBS] [TARGET...]
#
# -t  time per target (default 60 s); -r  stop a target after this many executions instead
#     (whichever comes first); -j  targets run at once (default: the number of cores);
# TARGET  archive scenario words jpeg bmp wave records (default: all).
#
# Each target starts from fuzz/corpus/<target> (read only) and keeps what it finds new in
# build-fuzz/corpus/<target>; a crash, leak, time-out or failed check is written to
# build-fuzz/findings/<target>/ and fails the script. A summary line per target gives its
# executions and time; the full output is in build-fuzz/logs/<target>.log. KWZ_WERROR=ON (as
# scripts/test.sh sets it) fails the build on a compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
runs=-1
jobs=$(nproc)
while getopts "t:r:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '4,8p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
all=(archive scenario words jpeg bmp wave records)
targets=("${@:-${all[@]}}")

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKWZ_FUZZ=ON -DKWZ_SANITIZE=ON -DKWZ_WERROR="${KWZ_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target kwz_fuzzers

# One target, in the background: leaves its summary line in logs/<target>.summary.
run_one() {
  local t=$1
  local work=$build/corpus/$t findings=$build/findings/$t log=$build/logs/$t.log
  mkdir -p "$work" "$findings"
  local dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local rc=0
  # The time-out is generous: a 64-megapixel picture takes seconds under the sanitizers.
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -runs="$runs" -timeout=60 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" "$work" "fuzz/corpus/$t" \
    >"$log" 2>&1 || rc=$?
  local execs secs
  execs=$(awk '/^stat::number_of_executed_units:/ {n = $2} END {print n}' "$log")
  secs=$(awk '/^Done [0-9]+ runs in [0-9]+ second/ {s = $5} END {print s}' "$log")
  if [ "$rc" -ne 0 ]; then
    # The newest finding (slow inputs are kept there too, but are no failure).
    printf '%-9s FINDING (exit %d): %s; see %s\n' "$t" "$rc" \
      "$(ls -t "$findings" | grep -v '^slow-unit-' | head -1)" "$log" >"$build/logs/$t.summary"
  else
    printf '%-9s ok: %s executions in %s s, corpus of %s new inputs\n' "$t" "${execs:-?}" \
      "${secs:-?}" "$(ls "$work" | wc -l)" >"$build/logs/$t.summary"
  fi
}

mkdir -p "$build/logs"
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$t" ] || { echo "no fuzz target '$t'" >&2; exit 2; }
  rm -f "$build/logs/$t.summary"
done
for t in "${targets[@]}"; do
  # At most $jobs at once.
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_one "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  cat "$build/logs/$t.summary"
  grep -q ' ok: ' "$build/logs/$t.summary" || failed=1
done
exit $failed
