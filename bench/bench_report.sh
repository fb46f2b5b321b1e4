#!/usr/bin/env bash
# The progress report of a long history: `orvanta --report` on 10,000 trainings of 30 tasks each
# (a 95 MB history.jsonl made by tests/e2e/history_maker.py), timed on one processor
# (bench/median_time.py: medians of 5 runs, after one that moves the history into the database).
#   bench/bench_report.sh [BUILD_DIR] [TRAININGS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
trainings=${2:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tests/e2e/history_maker.py "$work/data" "$trainings" 30 "Anna Nowak" >/dev/null
report=("$build/orvanta" --report --patient "Anna Nowak" --out "$work/report.html")
HOME=$work XDG_DATA_HOME=$work/data "${report[@]}" >/dev/null
HOME=$work XDG_DATA_HOME=$work/data bench/median_time.py 5 "${report[@]}"
