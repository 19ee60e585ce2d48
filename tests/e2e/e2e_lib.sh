# shellcheck shell=bash
# Shared steps of the end-to-end tests; sourced by the test scripts, which run
# under run_in_xvfb.sh. Every wait here is bounded.

# A failed test keeps its work folder (output, screenshots) for a look.
failed=""
fail() {
  echo "FAIL: $*"
  failed=yes
  exit 1
}

program_pid=""
stop_program() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill -KILL "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
}

work=$(mktemp -d)
leave() {
  stop_program
  if [ -n "$failed" ]; then echo "files kept in $work"; else rm -rf "$work"; fi
}
trap leave EXIT

# start_program OUTPUT_FILE COMMAND [ARGS...]: runs it in a real window, in the
# background, with its standard output in OUTPUT_FILE and its errors beside it.
start_program() {
  local output=$1
  shift
  SDL_VIDEODRIVER=x11 "$@" >"$output" 2>"$output.err" </dev/null &
  program_pid=$!
}

# wait_for_window NAME_REGEX: sets window to the id of the program's top-level window.
window=""
wait_for_window() {
  for _ in $(seq 100); do
    window=$(timeout 2 xdotool search --maxdepth 1 --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing a window"
    sleep 0.1
  done
  fail "no window named '$1' within 10 s"
}

# When the suite runs against another SDL build, the program must really use it.
check_sdl_library() {
  [ -n "${FRAMEWORK_SDL_COMPAT_DIR:-}" ] || return 0
  local library
  library=$(grep -o '/[^ ]*/libSDL-1\.2\.so[^ ]*' "/proc/$program_pid/maps" | head -n 1)
  case "$library" in
    "$FRAMEWORK_SDL_COMPAT_DIR"/*) ;;
    *) fail "the program runs with '$library', not the library in $FRAMEWORK_SDL_COMPAT_DIR" ;;
  esac
}

# window_size ID: prints WIDTHxHEIGHT.
window_size() {
  timeout 5 xwininfo -id "$1" |
    awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}

# screenshot ID FILE: the window's pixels as a binary 8-bit PPM.
screenshot() {
  timeout 20 import -window "$1" -depth 8 "ppm:$2" || fail "no screenshot of window $1"
}

# point_at ID: puts the pointer on the window, which gives it the keyboard
# (there is no window manager, so the focus follows the pointer).
point_at() {
  timeout 5 xdotool mousemove --window "$1" 320 200 || fail "cannot move the pointer"
}

# expect_running SECONDS: the program must still run after that long.
expect_running() {
  sleep "$1"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
}

# wait_for_exit SECONDS: waits for the program to end; sets exit_status.
exit_status=""
wait_for_exit() {
  local tenths=$(($1 * 10))
  for _ in $(seq "$tenths"); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    stop_program
    fail "the program did not end within $1 s"
  fi
  wait "$program_pid"
  # shellcheck disable=SC2034  # Read by the test scripts.
  exit_status=$?
}

# press KEY: holds the key for a moment, as a person would; the framework
# reads held keys from the key state, so a tap too short to be polled is lost.
press() {
  timeout 5 xdotool keydown "$1" || fail "cannot press $1"
  sleep 0.15
  timeout 5 xdotool keyup "$1" || fail "cannot release $1"
  sleep 0.1
}

# type_text TEXT: types it key by key, each held for 100 ms.
type_text() {
  timeout 60 xdotool type --delay 200 -- "$1" || fail "cannot type '$1'"
}

# expect_drawn FILE: the screenshot must show more than one flat colour: at
# least 100 pixels differ from its most common colour.
expect_drawn() {
  local total most
  read -r total most < <(timeout 20 convert "$1" -format %c histogram:info:- |
    awk '{ n = $1 + 0; total += n; if (n > most) most = n } END { print total + 0, most + 0 }')
  [ "${total:-0}" -gt 0 ] || fail "cannot read the screenshot's colours"
  [ $((total - most)) -ge 100 ] ||
    fail "the screen is blank: $((total - most)) pixels off its main colour"
}
