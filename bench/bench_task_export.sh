#!/usr/bin/env bash
# Times `orvanta --export-csv FILE --tasks` on a long history: 10,000 trainings of 30 tasks
# each (bench/make_task_history.py), on one processor (bench/median_time.py: medians of 5 runs, after one that moves the
# history into the database).
#   bench/bench_task_export.sh [BUILD_DIR]      (default build; a RelWithDebInfo build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/orvanta"
python3 bench/make_task_history.py "$work/data/orvanta/history.jsonl" --trainings 10000 --tasks 30
export_tasks=("$build/orvanta" --export-csv "$work/tasks.csv" --tasks)
XDG_DATA_HOME="$work/data" HOME="$work" "${export_tasks[@]}" >/dev/null
XDG_DATA_HOME="$work/data" HOME="$work" bench/median_time.py 5 "${export_tasks[@]}"
