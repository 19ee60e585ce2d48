#!/bin/sh
# Runs the tunnel demo headless: start-up failure, then a run without and one
# with the texture, each ended by SIGINT (which SDL turns into a quit event).
set -u
tunnel=$1
texture=$2
here=$(dirname "$0")
fail() { echo "FAIL: $*"; exit 1; }

out=$(SDL_VIDEODRIVER=no-such-driver "$tunnel" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "unknown video driver: status $status, expected 1"
case "$out" in
  "HelloUnable to init SDL: "*) ;;
  *) fail "unknown video driver: printed '$out'" ;;
esac

"$here/interrupted_runs.sh" "$tunnel" "$texture" || exit 1
echo "tunnel program: 3 runs passed"
