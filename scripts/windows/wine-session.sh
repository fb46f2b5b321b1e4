#!/bin/sh
# wine-session.sh start|stop: prepares the wine prefix once, then keeps one wineserver (and
# wine's service processes) running for a whole build/ctest run. Without it every test pays ~3 s:
# the wineserver and services.exe/winedevice.exe that a test's wine starts inherit ctest's output
# pipe, and ctest waits until they exit. Same environment as wine-run.sh (WINEPREFIX etc.).
HERE=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="${WINEPREFIX:?set WINEPREFIX to the wine prefix to use}" WINEARCH="${WINEARCH:-win32}" WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
SIZE=${WINE_DESKTOP_SIZE:-1024x768}
RUN="$HERE/wine-run.sh"
case "$1" in
  start)
    if ! grep -qs '"Desktop"="Default"' "$WINEPREFIX/user.reg"; then
      # New prefix: make it, then one virtual desktop for all windows (without a window manager
      # each DestroyWindow of a top-level window otherwise waits 2 s for one: winex11 time-out).
      "$RUN" wineboot --init </dev/null >/dev/null 2>&1
      "$RUN" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
      "$RUN" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$SIZE" /f </dev/null >/dev/null 2>&1
      # wine's own fonts (Debian's fonts-wine) are not found where the package puts them; from
      # C:\windows\Fonts they are (Tahoma, MS Sans Serif, Marlett for the caption buttons).
      if [ -d /usr/share/wine/fonts ]; then cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi
      wineserver -k </dev/null >/dev/null 2>&1; wineserver -w
    fi
    wineserver -p </dev/null >/dev/null 2>&1
    "$RUN" wineboot </dev/null >/dev/null 2>&1
    # wine gives every program the profile's APPDATA, whatever its environment says; without
    # that value (wineboot puts it back at the next start) each test names its own APPDATA.
    "$RUN" reg delete 'HKCU\Volatile Environment' /v APPDATA /f </dev/null >/dev/null 2>&1 || true
    if [ -n "$DISPLAY" ]; then
      "$RUN" explorer /desktop=Default,"$SIZE" </dev/null >/dev/null 2>&1 &
      # Until the desktop's window is up (at most 10 s, in short steps; without xdotool, 1 s).
      if command -v xdotool >/dev/null; then
        for _ in $(seq 50); do
          xdotool search --name 'Wine desktop' >/dev/null 2>&1 && break
          sleep 0.2
        done
      else
        sleep 1
      fi
    fi ;;
  stop)
    wineserver -k </dev/null >/dev/null 2>&1; wineserver -w ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
