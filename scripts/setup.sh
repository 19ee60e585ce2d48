#!/bin/sh
# Installs what the build needs (Debian or Ubuntu), then configures and builds
# in Release mode into ./build.
#   scripts/setup.sh          what the demo needs
#   scripts/setup.sh --tests  also what the test suite needs
#   scripts/setup.sh --web    also what the browser build and its tests need
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make pkg-config libsdl1.2-dev libsdl-image1.2-dev \
  libsdl-ttf2.0-dev fonts-dejavu-core libpng-dev libgif-dev \
  libsdl-mixer1.2-dev libflac-dev libvorbis-dev libsamplerate0-dev"
if [ "${1:-}" = "--tests" ]; then
  packages="$packages googletest libgtest-dev libbenchmark-dev libsdl-gfx1.2-dev libjpeg62-turbo-dev zlib1g-dev \
    libpixman-1-dev libcairo2-dev libsdl2-dev libsdl2-gfx-dev \
    imagemagick xvfb xauth xdotool x11-utils libx11-dev clang libclang-rt-14-dev vorbis-tools flac"
fi
if [ "${1:-}" = "--web" ]; then
  packages="$packages emscripten node-acorn binaryen chromium"
fi

missing=""
if command -v dpkg-query >/dev/null 2>&1; then
  for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing="$missing $p"
  done
else
  missing=" $packages"
fi

if [ -n "$missing" ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "This system has no apt-get. Please install these packages (or your"
    echo "distribution's equivalents), then run this command again:"
    echo " $missing"
    exit 1
  fi
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing:$missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi

case "${1:-}" in --tests | --web) shift ;; esac
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
