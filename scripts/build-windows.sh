#!/usr/bin/env bash
# The Windows build: the module as kwz_Nomiga.dll, the host as orvanta.exe, resdat.exe and the
# unit tests, cross-built for 32-bit Windows with Debian's mingw-w64 and tested under wine.
#   ./scripts/build-windows.sh [BUILD_DIR]      (default build-win32)
# Installs what it needs first (once: scripts/install-deps.sh --windows), builds the libraries
# the programs use into a cache outside the checkout (KWZ_WINDEPS_CACHE, by default
# $XDG_CACHE_HOME/kwz_Nomiga/windows-deps, i.e. ~/.cache/...; kept between runs, it makes this
# step a no-op), then builds everything and runs its tests under wine on a virtual X display.
# BUILD_DIR then holds a runnable folder: orvanta.exe, kwz_Nomiga.dll, the DLLs they need and
# kwz_Nomiga.dat. JOBS sets the parallel jobs (default: the number of cores); KWZ_WERROR=ON (as
# scripts/test.sh sets it) fails the build on a compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-win32}
jobs=${JOBS:-$(nproc)}
cache=${KWZ_WINDEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kwz_Nomiga/windows-deps}

./scripts/install-deps.sh --windows
scripts/windows/build-deps.sh "$cache" "$jobs"

# The sample archive is packed from the Linux build's content (its media tools are Linux
# programs), and the end-to-end runs compare orvanta.exe with the Linux orvanta: build those
# first when a run of ./scripts/test.sh or ./scripts/run.sh has not.
if [ ! -f build/kwz_Nomiga.dat ] || [ ! -x build/orvanta ]; then
  ./scripts/install-deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$jobs" --target sample_archive orvanta kwz_Nomiga
fi

mkdir -p "$build"
build=$(cd "$build" && pwd)
export WINEPREFIX="$build/wineprefix"
# The Polish UTF-8 locale that build-deps.sh makes, for wine's file names and code page.
export LOCPATH="$cache/prefix/lib/locale"
# The test programs live in sub-folders without the fonts that orvanta.exe finds beside itself.
export KWZ_FONT_DIR="$build/fonts"
# SDL's renderer probing tries Direct3D and OpenGL first under wine (4 s each window); the
# software renderer is what a headless X display has anyway.
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/toolchain-i686-w64-mingw32.cmake" \
  -DWINDEPS_PREFIX="$cache/prefix" -DKWZ_WINEPREFIX="$WINEPREFIX" -DKWZ_WERROR="${KWZ_WERROR:-OFF}" >/dev/null

# One wineserver for the whole build and test run (the build runs resdat.exe to pack the sample
# archive and lists the tests of each test program under wine).
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  "$0/scripts/windows/wine-session.sh" start
  trap "\"$0/scripts/windows/wine-session.sh\" stop" EXIT
  cmake --build "$1" -j "$2"
  cd "$1" && ctest --output-on-failure -j "$2"' "$root" "$build" "$jobs"
echo "Windows build: $build (orvanta.exe, kwz_Nomiga.dll, kwz_Nomiga.dat)"
