#!/usr/bin/env bash
# The main job. Builds the project, then runs the most useful thing there is: until the host
# program exists, a listing of the built resource archive (resdat list), or, when no archive
# has been built yet, the summary of the tests.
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

resdat=build/tools/resdat/resdat
archive=$(find build -name kwz_Nomiga.dat -type f -print -quit 2>/dev/null || true)
if [ -x "$resdat" ] && [ -n "$archive" ]; then
  echo "Resource archive $archive:" >&2
  exec "$resdat" list "$archive"
fi

echo "No resource archive built yet; running the tests instead." >&2
cd build
ctest -j "$(nproc)" 2>&1 | sed -n '/tests passed/,$p'
