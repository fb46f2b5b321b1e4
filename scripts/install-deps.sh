#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and make its sample content.
# Idempotent and quiet when everything is already there; uses sudo when not run as root.
#   install-deps.sh            the Linux build, its tests and the sample content
#   install-deps.sh --windows  also the Windows cross build and wine (scripts/build-windows.sh)
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  clang libclang-rt-14-dev            # fuzzers and the sanitizer build
  libjpeg62-turbo-dev                 # JPEG decoding of the photographs
  libsdl2-dev                         # window, audio
  libfreetype-dev libpng-dev          # text rendering; PNG screenshots
  fonts-liberation2                   # Liberation Sans, metric stand-in for the Windows UI fonts
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth                          # the window backend tested without a display
  libx11-dev                          # the X server's pixels per inch (Xft.dpi, screen size); the
                                      # window test reads its own window sizes
  xdotool openbox x11-utils x11-xkb-utils   # desktop tests: real input (XTest), a window
                                      # manager, xwininfo and xprop, a Polish keyboard layout
  icewm                               # desktop tests: a window manager with a taskbar
  espeak-ng sox                       # synthesized recordings and tones of the sample content
  fonts-noto-color-emoji pango1.0-tools imagemagick   # pictures of the sample content
  ffmpeg libheif-examples             # nomiga-material: decoding and levelling recordings; HEIC photographs
  libimage-exiftool-perl              # tests of nomiga-material: phone photographs with EXIF, none left after
  libebur128-dev libunistring-dev     # nomiga-material: loudness of recordings; words in one Unicode form
  colord-data                         # nomiga-material: the sRGB colour profile (and a wide-gamut one for tests)
  libgs-common                        # tests of nomiga-material: a CMYK colour profile
  python3                             # the sample-content builder's scripts
  nlohmann-json3-dev                  # the host's history records and page states (JSON)
  libsqlite3-dev                      # the patients' records on one computer (SQLite)
  libpq-dev                           # a clinic's records on a PostgreSQL server (libpq)
  libunistring-dev                    # patients' names in Unicode normal form C
  postgresql                          # tests: a PostgreSQL cluster started by the test itself
  libopus-dev libogg-dev              # the patient's recorded answers, Opus in Ogg
  chromium                            # the progress report rendered in a real browser (tests)
  poppler-utils                       # pdftotext: the printed report's pages read back (tests)
  xdg-utils                           # xdg-open: the report opened in the desktop's browser
)

# The Windows build: Debian's mingw-w64 for 32-bit Windows with the posix thread model (the
# default one has no std::thread or std::mutex), nasm for libjpeg-turbo's SIMD code, ninja,
# dpkg-dev for apt-get source (the dependencies are built from Debian's source packages), wine
# with its 32-bit half to run the programs and tests, NSIS for the installer.
windows_packages=(
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  libz-mingw-w64-dev nasm ninja-build dpkg-dev
  wine wine32:i386 wine64 fonts-wine nsis
  xdotool                             # clicks in the windowed run under wine
  tcl                                 # SQLite's single-file source, made from Debian's source package
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
need_update=0
if [ "${1:-}" = "--windows" ]; then
  packages+=("${windows_packages[@]}")
  # wine32 is an i386 package.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    need_update=1
  fi
  # apt-get source needs deb-src lines for the same archive as the deb ones.
  if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        | $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
    need_update=1
  fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  [ $need_update -eq 0 ] || $sudo apt-get update -qq
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
