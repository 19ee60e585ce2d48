#!/usr/bin/env bash
# The frame loop in a real window at scale 2: the window is 640x400 and shows
# every screen pixel as a 2x2 block; the pointer is reported on the 320x200
# screen; 20 clicks, middle and right clicks, wheel steps both ways and 20
# quick taps of a key are all counted, however many land in one frame; full
# screen and back keeps the picture; the window's close button ends the
# program with status 0.
#   frame_loop_input_test.sh PROBE CLOSE_SENDER
set -u
probe=$1
close_sender=$2
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

# wait_for_line TEXT: waits up to 10 s for the probe's latest line to be TEXT.
wait_for_line() {
  for _ in $(seq 100); do
    [ "$(tail -n 1 out.txt)" = "$1" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the probe ended early; printed '$(tail -n 3 out.txt)'"
    sleep 0.1
  done
  fail "the probe's last line is '$(tail -n 1 out.txt)', expected '$1'"
}

# wait_for_printed TEXT: waits up to 10 s for the probe to print the line TEXT.
wait_for_printed() {
  for _ in $(seq 100); do
    grep -qxF "$1" out.txt && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the probe ended early; printed '$(tail -n 3 out.txt)'"
    sleep 0.1
  done
  fail "the probe did not print '$1'; its last line is '$(tail -n 1 out.txt)'"
}

start_program out.txt "$probe" input
wait_for_window '^Frame loop probe$'
check_sdl_library
size=$(window_size "$window")
[ "$size" = "640x400" ] || fail "window size $size, expected 640x400"
expect_running 0.5
screenshot "$window" shot.ppm
timeout 20 "$probe" check shot.ppm || fail "the window does not show the screen in 2x2 blocks"

# Window (101, 61) is screen pixel (50, 30).
timeout 5 xdotool mousemove --window "$window" 101 61 || fail "cannot move the pointer"
wait_for_line "left=0 middle=0 right=0 wheel=0 keys=0 down=0 mouse=50,30 read=50,30"

# Clicks 10 ms apart and taps 8 ms apart: often two or more within one frame. (SDL takes a
# key released and pressed again within 2 ms for auto-repeat and drops both, so taps leave
# 4 ms between one release and the next press.)
timeout 20 xdotool click --repeat 20 --delay 10 1 || fail "cannot click"
timeout 20 xdotool click --repeat 4 --delay 10 2 || fail "cannot click the middle button"
timeout 20 xdotool click --repeat 3 --delay 10 3 || fail "cannot click the right button"
timeout 20 xdotool click --repeat 9 --delay 5 4 || fail "cannot turn the wheel away"
timeout 20 xdotool click --repeat 2 --delay 5 5 || fail "cannot turn the wheel back"
timeout 20 xdotool key --delay 8 --repeat 20 --repeat-delay 4 a || fail "cannot tap a key"
wait_for_line "left=20 middle=4 right=3 wheel=7 keys=20 down=0 mouse=50,30 read=50,30"

# F switches to full screen and back; the window then shows the same blocks.
# (The pointer may move relative to the screen meanwhile, so the line asked
# for need not be the last.)
timeout 5 xdotool key f || fail "cannot press F"
wait_for_printed "fullscreen switched=1 now=1 screen=320x200"
timeout 20 import -window root -depth 8 ppm:full.ppm || fail "no screenshot of the full screen"
expect_drawn full.ppm
timeout 5 xdotool key f || fail "cannot press F"
wait_for_printed "fullscreen switched=1 now=0 screen=320x200"
size=$(window_size "$window")
[ "$size" = "640x400" ] || fail "window size $size back from full screen, expected 640x400"
expect_running 0.3
screenshot "$window" back.ppm
# sdl12-compat in Xvfb (no window manager) keeps drawing the window with the
# full screen's layout after the way back, whatever the program presents; an
# unscaled openScreen shows the same. The screen's own pixels are checked by
# the unit tests there; here the picture is checked on the classic library.
if [ -z "${FRAMEWORK_SDL_COMPAT_DIR:-}" ]; then
  timeout 20 "$probe" check back.ppm || fail "the blocks are not the same after full screen"
else
  expect_drawn back.ppm
fi

timeout 5 "$close_sender" "$window" || fail "cannot send the close request"
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after the close request, expected 0"
[ "$(tail -n 1 out.txt)" = "closed" ] || fail "the probe did not see the close request"
echo "frame loop input: 2x2 blocks, pointer on the small screen, every click, step and tap counted"
