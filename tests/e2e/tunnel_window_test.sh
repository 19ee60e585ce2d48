#!/usr/bin/env bash
# The tunnel demo in a real window: its caption, size and greeting, and a
# screenshot that shows the tables' texels under an "fps: N" counter.
#   tunnel_window_test.sh TUNNEL TEXTURE FRAME_CHECK
set -u
tunnel=$1
texture=$2
frame_check=$3
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"
cp "$texture" tex99.bmp || fail "no texture at $texture"

start_program out.txt "$tunnel"
wait_for_window '^Tunnel Effect$'
check_sdl_library
name=$(timeout 5 xdotool getwindowname "$window")
[ "$name" = "Tunnel Effect" ] || fail "caption '$name', expected 'Tunnel Effect'"
size=$(window_size "$window")
[ "$size" = "640x400" ] || fail "window size $size, expected 640x400"

# The counter first shows after one second of frames.
expect_running 2
screenshot "$window" shot.ppm
timeout 60 "$frame_check" shot.ppm tex99.bmp ||
  fail "the screenshot is not a tunnel frame with its counter"

[ "$(cat out.txt)" = "Hello" ] || fail "printed '$(cat out.txt)', expected 'Hello'"
echo "tunnel window: caption, size, greeting, frame and counter passed"
