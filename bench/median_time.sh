#!/usr/bin/env bash
# Times a command as a whole process: RUNS runs on one processor (PIN, default 0), each run's
# wall-clock seconds and peak memory from /usr/bin/time, then the median of each.
#   bench/median_time.sh RUNS COMMAND [ARGS...]
set -euo pipefail
runs=$1; shift
walls=() peaks=()
for ((i = 1; i <= runs; i++)); do
  out=$( { /usr/bin/time -f '%e %M' taskset -c "${PIN:-0}" "$@" >/dev/null 2>/dev/null; } 2>&1 | tail -1)
  walls+=("${out% *}") peaks+=("${out#* }")
  echo "run $i: ${out% *} s, ${out#* } KiB peak"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median of $runs: $(median "${walls[@]}") s wall, $(median "${peaks[@]}") KiB peak"
