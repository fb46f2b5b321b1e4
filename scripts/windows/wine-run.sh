#!/bin/sh
# Runs a Windows program under wine with the settings the tests need; usable as
# CMAKE_CROSSCOMPILING_EMULATOR, in the prefix WINEPREFIX (the build folder's, see the toolchain file).
HERE=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="${WINEPREFIX:?set WINEPREFIX to the wine prefix to use}"
export WINEARCH="${WINEARCH:-win32}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono/Gecko install dialogs while the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# No sound card: ALSA's null device as default, so winmm and SDL audio open a device.
export ALSA_CONFIG_PATH="${ALSA_CONFIG_PATH:-$HERE/asound-null.conf}"
# Windows-1250 as the ANSI code page (the -A functions, GetACP()).
export LANG="${WINE_LANG:-pl_PL.UTF-8}" LC_ALL="${WINE_LANG:-pl_PL.UTF-8}"
# DLL folders (colon-separated unix paths) searched after the program's own folder: WINE_DLL_DIRS.
# Z: is the whole unix file system in a default prefix.
if [ -n "$WINE_DLL_DIRS" ]; then
  WINEPATH="$(printf '%s' "$WINE_DLL_DIRS" | sed 's|:/|;Z:/|g; s|^/|Z:/|')${WINEPATH:+;$WINEPATH}"; export WINEPATH
fi
exec wine "$@"
