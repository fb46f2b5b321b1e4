#!/usr/bin/env bash
# The main job: builds everything, then runs the host program orvanta with the sample content.
# With a display ($DISPLAY or $WAYLAND_DISPLAY) it opens the settings window; without one it
# plays a short training headless (host/demo.txt), writes its screenshots and says where they are.
# Arguments go to orvanta (for example --screen 1280x800).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/orvanta "$@"
fi

# No display: the headless demo. Its results, log and history stay in build/demo, away from the
# user's own history.
demo=build/demo
rm -rf "$demo"
mkdir -p "$demo"
status=0
(cd "$demo" && XDG_DATA_HOME="$PWD/data" APPDATA="" ../orvanta --headless --script ../../host/demo.txt \
   --trace trace.jsonl "$@" >results.jsonl) || status=$?
echo "No display: played a short headless training (host/demo.txt), exit status $status." >&2
echo "Screenshots:" >&2
ls "$demo"/*.png >&2
echo "Results (one JSON line a training): $demo/results.jsonl" >&2
echo "Trace: $demo/trace.jsonl; module log: $demo/data/Vostrel/Orvanta/Log/kwz_Nomiga/" >&2
exit "$status"
