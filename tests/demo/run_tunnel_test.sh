#!/bin/sh
# Runs the tunnel demo headless: start-up failure, a missing texture, and a
# normal run ended by SIGINT (which SDL turns into a quit event).
set -u
tunnel=$1
texture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cd "$work" || fail "no work folder"

out=$(SDL_VIDEODRIVER=no-such-driver "$tunnel" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "unknown video driver: status $status, expected 1"
case "$out" in
  "HelloUnable to init SDL: "*) ;;
  *) fail "unknown video driver: printed '$out'" ;;
esac

run_for_a_while() {
  # A background job starts with SIGINT ignored; give it the default back so
  # that SDL installs its handler, as it does for a program started by hand.
  SDL_VIDEODRIVER=dummy env --default-signal=INT "$tunnel" > out.txt 2>&1 &
  pid=$!
  sleep 2
  kill -INT "$pid"
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "the demo did not end on SIGINT"
  fi
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "status $status after SIGINT, expected 0"
  [ "$(cat out.txt)" = "Hello" ] || fail "printed '$(cat out.txt)', expected 'Hello'"
}

run_for_a_while            # No texture: the fallback pattern
cp "$texture" tex99.bmp
run_for_a_while            # With the texture
echo "tunnel program: 3 runs passed"
