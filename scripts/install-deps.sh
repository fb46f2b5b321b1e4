#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and make its sample content.
# Idempotent and quiet when everything is already there; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  clang libclang-rt-14-dev            # fuzzers and the sanitizer build
  libjpeg62-turbo-dev                 # JPEG decoding of the photographs
  libsdl2-dev libsdl2-ttf-dev         # window, audio, BMP reading, text rendering
  libfreetype-dev libpng-dev          # font engine under SDL2_ttf; PNG screenshots
  fonts-liberation2                   # Liberation Sans, metric stand-in for the Windows UI fonts
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth                          # the window backend tested without a display
  libx11-dev                          # the window test reads the X server's own window sizes
  xdotool openbox x11-utils x11-xkb-utils   # desktop tests: real input (XTest), a window
                                      # manager, xwininfo and xprop, a Polish keyboard layout
  espeak-ng sox                       # synthesized recordings and tones of the sample content
  fonts-noto-color-emoji pango1.0-tools imagemagick   # pictures of the sample content
  ffmpeg libheif-examples             # nomiga-material: decoding and levelling recordings; HEIC photographs
  libimage-exiftool-perl              # tests of nomiga-material: phone photographs with EXIF, none left after
  python3                             # the sample-content builder's scripts
  nlohmann-json3-dev                  # the host's history and patients' page states (JSON)
  chromium                            # the progress report rendered in a real browser (tests)
  xdg-utils                           # xdg-open: the report opened in the desktop's browser
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
