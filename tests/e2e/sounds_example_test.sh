#!/usr/bin/env bash
# The sounds example in a real window, its mixer on SDL's disk driver: it draws, keys, a
# click and M make the output file hold sound, and Escape ends it with status 0.
#   sounds_example_test.sh SOUNDS EXAMPLE_FOLDER   (the folder holds pop.wav and music.wav)
set -u
program=$1
folder=$2
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"
cp "$folder/pop.wav" "$folder/music.wav" . || fail "no example sounds in $folder"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/output.raw SDL_DISKAUDIODELAY=10

# sounding: the output holds a sample other than 0.
sounding() { [ -s output.raw ] && od -An -v -tx1 output.raw | grep -q '[1-9a-f]'; }
wait_for_sound() {
  for _ in $(seq 300); do
    sounding && return 0
    sleep 0.1
  done
  fail "no sound in the output within 30 s after $1"
}

start_program out.txt "$program"
wait_for_window '^Sounds$'
check_sdl_library
expect_running 0.5
screenshot "$window" shot.ppm
expect_drawn shot.ppm
sounding && fail "sound before any key"

point_at "$window"
press 1
wait_for_sound "key 1"
timeout 10 xdotool click 1 key l key m || fail "cannot click or press keys"
expect_running 0.5
press Escape
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after Escape, expected 0"
# SDL's disk driver (classic or SDL2's) announces itself on standard error; nothing else may
# appear there.
if grep -v -i -e 'disk writer' -e 'disk i/o' -e 'writing to' out.txt.err | grep -q .; then fail "errors: $(cat out.txt.err)"; fi
echo "sounds: draws, sounds on keys and ends on Escape"
