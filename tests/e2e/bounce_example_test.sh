#!/usr/bin/env bash
# The bounce example in a real window: 640x400 for its 320x200 screen at
# scale 2, a title screen that takes the player's name as typed (Backspace
# included) and starts on Return, a picture made of 2x2 blocks that moves from frame to frame, still
# running after clicks, wheel steps and keys, and ending with status 0 on
# Escape and on the window's close button.
#   bounce_example_test.sh BOUNCE CLOSE_SENDER
set -u
bounce=$1
close_sender=$2
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

# expect_blocks FILE: every 2x2 block of the screenshot is one colour: sampling
# one pixel per block and enlarging it again gives the same picture.
expect_blocks() {
  local differing
  timeout 20 convert "$1" -sample 50% -sample 200% "blocks-$1" || fail "cannot resample $1"
  differing=$(timeout 20 compare -metric AE "$1" "blocks-$1" null: 2>&1)
  [ "$differing" = "0" ] || fail "$differing pixels of $1 are not in 2x2 blocks"
}

# wait_for_printed TEXT: waits up to 10 s for bounce to print the line TEXT.
wait_for_printed() {
  for _ in $(seq 100); do
    grep -qxF -- "$1" out.txt && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "bounce ended early; printed '$(tail -n 3 out.txt)'"
    sleep 0.1
  done
  fail "bounce did not print '$1'; it printed '$(tail -n 3 out.txt)'"
}

start_program out.txt "$bounce"
wait_for_window '^Bounce$'
check_sdl_library
size=$(window_size "$window")
[ "$size" = "640x400" ] || fail "window size $size, expected 640x400"
point_at "$window"
expect_running 0.3
screenshot "$window" title.ppm
expect_drawn title.ppm
timeout 20 xdotool type --delay 20 -- "Ada Lx" || fail "cannot type the name"
timeout 5 xdotool key BackSpace || fail "cannot press Backspace"
timeout 20 xdotool type --delay 20 -- "ovelace 7" || fail "cannot type the name"
timeout 5 xdotool key Return || fail "cannot press Return"
wait_for_printed "player: Ada Lovelace"
expect_running 0.3
screenshot "$window" first.ppm
expect_drawn first.ppm
expect_blocks first.ppm
expect_running 0.3
screenshot "$window" second.ppm
[ "$(compare -metric AE first.ppm second.ppm null: 2>&1)" != "0" ] || fail "nothing moves"

point_at "$window"
timeout 10 xdotool click --repeat 3 --delay 50 1 click 3 click 2 click 4 click 5 ||
  fail "cannot click"
timeout 10 xdotool key space Left Right space || fail "cannot press keys"
expect_running 0.5
screenshot "$window" after.ppm
expect_blocks after.ppm
press Escape
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after Escape, expected 0"

start_program out.txt "$bounce"
wait_for_window '^Bounce$'
expect_running 0.5
timeout 5 "$close_sender" "$window" || fail "cannot send the close request"
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after the close request, expected 0"
echo "bounce: the name as typed, 2x2 blocks that move, ends on Escape and on the close button with status 0"
