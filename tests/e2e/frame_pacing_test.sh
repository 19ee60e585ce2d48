#!/usr/bin/env bash
# The frame rate in a real window: 300 frames at 60 per second take 5.0 s
# within 2 %, and the process sleeps most of that time (CPU time under a
# quarter of the wall time). Prints the measured times.
#
# On sdl12-compat the SDL2 renderer underneath draws each presented frame on
# threads of its own (in Xvfb, without a GPU, in software): about 6 ms of CPU
# per 640x400 frame, for an unscaled screen as much as for a scaled one. There
# the bound applies to the program's own thread, the one that waits.
#   frame_pacing_test.sh PROBE
set -u
probe=$1
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

start_program out.txt "$probe" pace
wait_for_exit 30
[ "$exit_status" -eq 0 ] || fail "status $exit_status, expected 0: $(cat out.txt.err)"
line=$(cat out.txt)
echo "measured: $line"
read -r wall cpu thread < <(echo "$line" |
  sed -n 's/.*wall=\([0-9.]*\) cpu=\([0-9.]*\) thread=\([0-9.]*\).*/\1 \2 \3/p')
[ -n "${thread:-}" ] || fail "no times in '$line'"
if [ -n "${FRAMEWORK_SDL_COMPAT_DIR:-}" ]; then
  cpu=$thread
fi
awk -v w="$wall" 'BEGIN { exit !(w >= 4.9 && w <= 5.1) }' ||
  fail "300 frames took $wall s, expected 5.0 s within 2 %"
awk -v w="$wall" -v c="$cpu" 'BEGIN { exit !(c < w / 4) }' ||
  fail "CPU time $cpu s is not under a quarter of the wall time $wall s"
echo "frame pacing: 300 frames in $wall s, CPU $cpu s"
