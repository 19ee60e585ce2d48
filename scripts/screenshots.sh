#!/bin/sh
# Makes the README's screenshots: the demo and each example, run headless on SDL's dummy
# video driver, each written by saveScreenshot as a PNG into docs/images/.
#   scripts/screenshots.sh [build folder]      (default: build-screenshots)
# Needs ImageMagick's convert for the one scaled example only (see shot_enlarged).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-screenshots}
mkdir -p "$build"
build=$(cd "$build" && pwd)
images=$(pwd)/docs/images

cmake -S scripts/screenshots -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

mkdir -p "$images"
small=$(mktemp -d)
trap 'rm -rf "$small"' EXIT

# shot NAME FOLDER KEYS DELAY_MS [FILE]: runs NAME in FOLDER, types KEYS, waits DELAY_MS and
# saves the screen as it is into FILE (default docs/images/NAME.png). saveScreenshot's PNG
# holds no date, so an unchanged picture gives an unchanged file.
shot() {
  (cd "$2" && SDL_VIDEODRIVER=dummy SCREENSHOT_FILE="${5:-$images/$1.png}" SCREENSHOT_KEYS="$3" \
    SCREENSHOT_DELAY_MS="$4" timeout 60 "$build/shots/$1" >/dev/null)
  [ -n "${5:-}" ] || echo "docs/images/$1.png"
}

# shot_enlarged NAME FOLDER KEYS DELAY_MS SCALE: as shot, for a scaled screen. saveScreenshot
# writes the screen the program draws on, which is the window's size divided by the scale; the
# README shows the window, so the picture is enlarged SCALE times (each pixel a SCALE x SCALE
# block, as presentScreen shows it), with no other change.
shot_enlarged() {
  shot "$1" "$2" "$3" "$4" "$small/$1.png"
  convert "$small/$1.png" -sample "$5" -strip -define png:exclude-chunk=date,time "$images/$1.png"
  echo "docs/images/$1.png"
}

return_key=$(printf '\r')
# The demo reads its texture from its working folder; 1.5 s lets the counter appear.
shot tunnel "$build/framework/demo" "" 1500
shot shapes . "" 0
shot polygons . "" 700
shot colors . "" 0
shot input . "Ada Lovelace${return_key}1815.5${return_key}" 0
shot camera . "" 1000
shot_enlarged bounce . "Ada${return_key}" 1500 200%
# The sprite sheet is written next to the screenshot programs; 2 s lets the animation run.
shot sprites "$build/shots" "" 2000
# The title zooms in over its first second.
shot fonts . "" 1500
shot paint . "" 0
