#!/usr/bin/env bash
# An example program in a real window: it starts, draws a picture that is not
# a blank screen, and ends on Escape through endProgram (status 1).
#   example_test.sh PROGRAM CAPTION
set -u
program=$1
caption=$2
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

start_program out.txt "$program"
wait_for_window "^$caption\$"
check_sdl_library
size=$(window_size "$window")
[ "$size" = "640x400" ] || fail "window size $size, expected 640x400"
expect_running 1
screenshot "$window" shot.ppm
expect_drawn shot.ppm

point_at "$window"
press Escape
wait_for_exit 10
[ "$exit_status" -eq 1 ] || fail "status $exit_status after Escape, expected 1"
echo "$(basename "$program"): draws and ends on Escape"
