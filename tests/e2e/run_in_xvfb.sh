#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a free display number, so
# tests can run side by side. Exits with the command's status.
#   run_in_xvfb.sh COMMAND [ARGS...]
set -u
work=$(mktemp -d)
# -displayfd: the server takes the first free display and writes its number
# on file descriptor 3 once it accepts connections. -noreset: without it the
# server resets when its last client leaves (here the check below), and a
# program connecting during the reset is turned away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
stop_xvfb() {
  kill "$xvfb" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop_xvfb EXIT

for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "FAIL: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb announced no display within 10 s"; exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
timeout 10 xdpyinfo >/dev/null || { echo "FAIL: display $DISPLAY does not answer"; exit 1; }

"$@"
