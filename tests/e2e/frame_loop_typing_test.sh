#!/usr/bin/env bash
# Typed text and the order of events in a real window: 200 characters typed
# 5 ms apart (letters of both cases, digits, spaces, punctuation; no two
# neighbours on one key, since SDL takes a release and a press of one key
# within about 2 ms for a repeat and drops both) come back exactly through
# typedText, frame by frame; two clicks within one frame come out of
# inputEvents as down, up, down, up.
#   frame_loop_typing_test.sh PROBE
set -u
probe=$1
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

# wait_for_printed TEXT: waits up to 20 s for the probe to print the line TEXT.
wait_for_printed() {
  for _ in $(seq 200); do
    grep -qxF -- "$1" out.txt && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the probe ended early; printed '$(tail -n 3 out.txt)'"
    sleep 0.1
  done
  fail "the probe did not print '$1'; its last line is '$(tail -n 1 out.txt)'"
}

text='Pack my box with five dozen liquor jugs, 1928 times! Jived fox nymph grabs quick waltz; How vexingly daft zebras jump? 3/4 + 5 = 6.75 (Sphinx of black quartz: judge my vow) 42 wizards quickly jinxed t'
[ ${#text} -eq 200 ] || fail "the text has ${#text} characters, not 200"

start_program out.txt "$probe" type
wait_for_window '^Frame loop typing$'
check_sdl_library
point_at "$window"
timeout 60 xdotool type --delay 5 -- "$text" || fail "cannot type"
wait_for_printed "typed=$text"

timeout 5 xdotool key Tab || fail "cannot press Tab"
wait_for_printed "stalling"
timeout 5 xdotool click --repeat 2 --delay 20 1 || fail "cannot click"
wait_for_printed "buttons=down,up,down,up"

timeout 5 xdotool key Escape || fail "cannot press Escape"
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after Escape, expected 0"
echo "frame loop typing: 200 characters read back exactly, two clicks in one frame in order"
