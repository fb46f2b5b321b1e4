#!/usr/bin/env bash
# Builds everything and runs every test twice: a plain build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target for a minute on its
# corpus (clang, in build-fuzz; FUZZ_SECONDS changes the minute, 0 leaves the fuzzers out); then
# the Windows build and its tests under wine (scripts/build-windows.sh, in build-win32;
# KWZ_WINDOWS=0 leaves it out of a quick local run, CI always runs it). Every build here fails
# on a compiler warning (KWZ_WERROR; a developer's own build only reports them).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
export KWZ_WERROR=ON

run() {  # run BUILD_DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWZ_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run build
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run build-asan -DKWZ_SANITIZE=ON
seconds=${FUZZ_SECONDS:-60}
if [ "$seconds" -gt 0 ]; then
  ./scripts/fuzz.sh -t "$seconds" -j "$jobs"
fi
if [ "${KWZ_WINDOWS:-1}" != 0 ]; then
  JOBS=$jobs ./scripts/build-windows.sh build-win32
fi
