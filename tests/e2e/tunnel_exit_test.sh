#!/usr/bin/env bash
# The tunnel demo in a real window ends with status 0 on each way out, and
# not before: after pointer motion and an ordinary key it keeps running.
#   tunnel_exit_test.sh TUNNEL TEXTURE click|arrow|close [CLOSE_SENDER]
set -u
tunnel=$1
texture=$2
how=$3
close_sender=${4:-}
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"
cp "$texture" tex99.bmp || fail "no texture at $texture"

start_program out.txt "$tunnel"
wait_for_window '^Tunnel Effect$'
check_sdl_library
point_at "$window"
expect_running 1

case "$how" in
  click)
    timeout 5 xdotool click 1 || fail "cannot click"
    ;;
  arrow)
    timeout 5 xdotool key a || fail "cannot press a key"
    expect_running 0.5
    timeout 5 xdotool key Left || fail "cannot press an arrow key"
    ;;
  close)
    timeout 5 "$close_sender" "$window" || fail "cannot send the close request"
    ;;
  *)
    fail "unknown way out '$how'"
    ;;
esac

wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "status $exit_status after '$how', expected 0"
[ "$(cat out.txt)" = "Hello" ] || fail "printed '$(cat out.txt)', expected 'Hello'"
echo "tunnel ends on '$how' with status 0"
