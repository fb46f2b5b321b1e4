#!/usr/bin/env bash
# Times `orvanta --export-csv FILE --tasks` on a long history: 10,000 trainings of 30 tasks
# each (bench/make_task_history.py), on one processor, with farm-bench (medians of 5 runs).
#   bench/bench_task_export.sh [BUILD_DIR]      (default build; a RelWithDebInfo build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/orvanta"
python3 bench/make_task_history.py "$work/data/orvanta/history.jsonl" --trainings 10000 --tasks 30
XDG_DATA_HOME="$work/data" HOME="$work" farm-bench -n 5 --pin 0 --timeout 300 -- \
  "$build/orvanta" --export-csv "$work/tasks.csv" --tasks
