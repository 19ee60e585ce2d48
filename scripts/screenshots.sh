#!/bin/sh
# Makes the README's screenshots: the demo and each example, run headless on SDL's dummy
# video driver, captured with saveScreenshot and converted to PNG into docs/images/.
#   scripts/screenshots.sh [build folder]      (default: build-screenshots)
# Needs ImageMagick's convert.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-screenshots}
mkdir -p "$build"
build=$(cd "$build" && pwd)
images=docs/images

cmake -S scripts/screenshots -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

bmp=$(mktemp -d)
trap 'rm -rf "$bmp"' EXIT
mkdir -p "$images"

# shot NAME FOLDER KEYS DELAY_MS [SCALE]: runs NAME in FOLDER, types KEYS, waits DELAY_MS,
# captures. saveScreenshot writes a scaled screen at its own size; SCALE (200%) enlarges
# the picture to the window's size, each pixel a block as in the window.
shot() {
  (cd "$2" && SDL_VIDEODRIVER=dummy SCREENSHOT_FILE="$bmp/$1.bmp" SCREENSHOT_KEYS="$3" \
    SCREENSHOT_DELAY_MS="$4" timeout 60 "$build/shots/$1" >/dev/null)
  # Without dates or other metadata, so an unchanged picture gives an unchanged file.
  convert "$bmp/$1.bmp" -sample "${5:-100%}" -strip -define png:exclude-chunk=date,time \
    "$images/$1.png"
  echo "$images/$1.png"
}

return_key=$(printf '\r')
# The demo reads its texture from its working folder; 1.5 s lets the counter appear.
shot tunnel "$build/framework/demo" "" 1500
shot shapes . "" 0
shot polygons . "" 700
shot colors . "" 0
shot input . "Ada Lovelace${return_key}1815.5${return_key}" 0
shot camera . "" 1000
shot bounce . "" 1500 200%
# The sprite sheet is written next to the screenshot programs; 2 s lets the animation run.
shot sprites "$build/shots" "" 2000
