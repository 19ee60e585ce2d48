#!/usr/bin/env bash
# The input example typed at with a real keyboard: the name and the number
# come out on standard output exactly, and Escape at a prompt ends the
# program with status 1 before anything is printed.
#   input_example_test.sh INPUT
set -u
input=$1
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

# wait_for_lines FILE COUNT: waits up to 10 s for the program to print that many lines.
wait_for_lines() {
  for _ in $(seq 100); do
    [ "$(wc -l <"$1")" -ge "$2" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended early; printed '$(cat "$1")'"
    sleep 0.1
  done
  fail "printed '$(cat "$1")' within 10 s, expected $2 lines"
}

start_program answers.txt "$input"
wait_for_window '^Input$'
check_sdl_library
point_at "$window"
expect_running 0.5
# Shifted keys, a space, punctuation and a correction with Backspace.
type_text 'Grace Hopper-1906!x'
press BackSpace
press Return
type_text '-12.5'
press Return
wait_for_lines answers.txt 2
expected='name=Grace Hopper-1906!
number=-12.5'
[ "$(cat answers.txt)" = "$expected" ] ||
  fail "printed '$(cat answers.txt)', expected '$expected'"
expect_running 0.2
press Escape
wait_for_exit 10
[ "$exit_status" -eq 1 ] || fail "status $exit_status after Escape, expected 1"

start_program early.txt "$input"
wait_for_window '^Input$'
point_at "$window"
expect_running 0.5
type_text 'Ada'
press Escape
wait_for_exit 10
[ "$exit_status" -eq 1 ] || fail "status $exit_status after Escape at the prompt, expected 1"
[ ! -s early.txt ] || fail "printed '$(cat early.txt)' after Escape at the prompt, expected nothing"
echo "input example: typed answers printed exactly, Escape ends with status 1"
