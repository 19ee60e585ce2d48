#!/usr/bin/env bash
# The paint example in a real window: figures dragged with the mouse, colours
# picked from the toolbar, a flood fill, S saving painting.png. The file holds
# exactly the figures the example printed (replayed by paint_check, and read a
# second time by ImageMagick); the window shows the picture under the toolbar;
# after more drawing, L brings the saved picture back.
#   paint_example_test.sh PAINT PAINT_CHECK
set -u
paint=$1
check=$2
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

# drag X1 Y1 X2 Y2: the left button held from one window position to the other.
drag() {
  timeout 10 xdotool mousemove --window "$window" "$1" "$2" mousedown 1 \
    mousemove --window "$window" $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) \
    mousemove --window "$window" "$3" "$4" mouseup 1 || fail "cannot drag"
  sleep 0.3
}

click() {
  timeout 10 xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "cannot click"
  sleep 0.3
}

# wait_for_printed TEXT: waits up to 10 s for the example to print the line TEXT.
wait_for_printed() {
  for _ in $(seq 100); do
    grep -qxF -- "$1" out.txt && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "paint ended early; printed '$(tail -n 3 out.txt)'"
    sleep 0.1
  done
  fail "paint did not print '$1'; it printed '$(tail -n 3 out.txt)'"
}

# picture_area PPM OUT: the window's rows below the toolbar.
picture_area() {
  timeout 20 convert "$1" -crop 640x360+0+40 +repage -alpha off "ppm:$2" || fail "cannot crop $1"
}

start_program out.txt "$paint"
wait_for_window '^Paint$'
check_sdl_library
point_at "$window"
expect_running 0.3
click 400 15                     # A hue from the strip
drag 50 300 400 10               # A line that ends under the toolbar
wait_for_printed "line 50 300 400 10"
click 130 20                     # The rectangle tool
wait_for_printed "tool rect"
click 500 15
drag 300 80 500 200
wait_for_printed "rect 300 80 500 200"
timeout 5 xdotool key 4 || fail "cannot press 4"
drag 100 250 300 390
wait_for_printed "ellipse 200 320 100 70"
click 580 10                     # Black
timeout 5 xdotool key 5 || fail "cannot press 5"
click 200 320                    # Fills the inside of the ellipse
wait_for_printed "fill 200 320"
timeout 5 xdotool mousemove --window "$window" 620 390 key s || fail "cannot press S"
wait_for_printed "saved painting.png"
[ -f painting.png ] || fail "no painting.png in the working folder"

"$check" out.txt painting.png expected.rgba || fail "painting.png is not the figures drawn"
timeout 20 convert painting.png rgba:- > read.rgba || fail "ImageMagick cannot read painting.png"
cmp -s read.rgba expected.rgba || fail "ImageMagick reads other pixels from painting.png"

# The window shows the picture under the toolbar, with nothing of the tools on it.
expect_running 0.3
screenshot "$window" saved.ppm
picture_area saved.ppm shown.ppm
timeout 20 convert painting.png -crop 640x360+0+40 +repage -alpha off ppm:file.ppm || fail "cannot crop painting.png"
[ "$(compare -metric AE shown.ppm file.ppm null: 2>&1)" = "0" ] || fail "the window does not show the saved picture"

# More drawing changes the window; L brings the saved picture back.
timeout 5 xdotool key 3 || fail "cannot press 3"
drag 20 60 620 380
expect_running 0.3
screenshot "$window" changed.ppm
picture_area changed.ppm changed_area.ppm
[ "$(compare -metric AE changed_area.ppm file.ppm null: 2>&1)" != "0" ] || fail "the rectangle changed nothing"
timeout 5 xdotool mousemove --window "$window" 620 390 key l || fail "cannot press L"
wait_for_printed "loaded painting.png"
expect_running 0.3
screenshot "$window" loaded.ppm
picture_area loaded.ppm loaded_area.ppm
[ "$(compare -metric AE loaded_area.ppm file.ppm null: 2>&1)" = "0" ] || fail "L does not bring the saved picture back"

press Escape
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after Escape, expected 0"
echo "paint: the dragged figures, the fill and the colours saved exactly, shown under the toolbar, loaded back"
