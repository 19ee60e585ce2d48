#!/bin/sh
# Runs the tunnel demo headless twice, in a folder without its texture (the
# fallback pattern) and in one beside it, and ends each run with SIGINT, which
# SDL turns into a quit request. Passes when both runs exit with status 0,
# having printed the greeting and nothing else.
#   interrupted_runs.sh TUNNEL TEXTURE [SECONDS]   (how long each run lasts, default 2)
set -u
tunnel=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")  # Runs from other folders
texture=$2
seconds=${3:-2}
limit=20  # Seconds a run may take to end after SIGINT
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: demo $*"; exit 1; }

run_in() {
  cd "$work/$1" || fail "$1: no folder"
  # A background job starts with SIGINT ignored; give it the default back so
  # that SDL installs its handler, as it does for a program started by hand.
  SDL_VIDEODRIVER=dummy env --default-signal=INT "$tunnel" > out.txt 2> err.txt &
  pid=$!
  sleep "$seconds"
  kill -INT "$pid"
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt "$limit" ]; do
    sleep 1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "$1: still running $limit s after SIGINT"
  fi
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$1: status $status after SIGINT, expected 0"
  [ "$(cat out.txt)" = "Hello" ] || fail "$1: printed '$(cat out.txt)', expected 'Hello'"
  if [ -s err.txt ]; then
    cat err.txt
    fail "$1: wrote to stderr"
  fi
}

mkdir "$work/without-texture" "$work/with-texture"
cp "$texture" "$work/with-texture/tex99.bmp" || fail "no texture at $texture"
run_in without-texture
run_in with-texture
