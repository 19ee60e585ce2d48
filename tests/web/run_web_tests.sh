#!/bin/sh
# The browser tests: serves build-web/ with scripts/run-web.sh, starts headless Chromium and
# runs tests/web/web_test.py against it, every step with a time limit. Needs the pages
# (scripts/build-web.sh) and the native tunnel_frame_check (the test build in ./build).
#   tests/web/run_web_tests.sh [native build folder]
# Writes the tunnel's frames per second in the browser to <build>/web/browser-fps.txt.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
frame_check="$build/tests/e2e/tunnel_frame_check"
texture="$build/demo/tex99.bmp"
for needed in "$root/build-web/tunnel.html" "$frame_check" "$texture"; do
  if [ ! -e "$needed" ]; then echo "missing $needed: build the pages and the tests first"; exit 1; fi
done
browser=$(command -v chromium || true)
if [ -z "$browser" ]; then echo "no chromium on PATH: scripts/setup.sh --web installs it"; exit 1; fi

work=$(mktemp -d)
results="$build/web"
mkdir -p "$results"
server=""
chrome=""
cleanup() {
  if [ -n "$chrome" ]; then kill "$chrome" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  # Chromium's helper processes may still write into the profile for a moment.
  rm -rf "$work" 2>/dev/null || { sleep 2; rm -rf "$work" 2>/dev/null; } || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_until() {
  tries=0
  until eval "$1"; do
    tries=$((tries + 1))
    if [ "$tries" -ge "$2" ]; then return 1; fi
    sleep 0.1
  done
}

"$root/scripts/run-web.sh" 0 >"$work/server.log" 2>&1 &
server=$!
if ! wait_until 'grep -q "^Serving" "$work/server.log"' 300; then
  echo "the page server did not start:"; cat "$work/server.log"; exit 1
fi
base=$(sed -n 's|^Serving .* at \(http://[^ ]*/\) .*|\1|p' "$work/server.log")
echo "pages at $base"

sandbox=""
if [ "$(id -u)" -eq 0 ]; then sandbox="--no-sandbox"; fi
# shellcheck disable=SC2086
"$browser" --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync $sandbox --user-data-dir="$work/profile" \
  --remote-debugging-port=0 --window-size=800,600 about:blank >"$work/chromium.log" 2>&1 &
chrome=$!
if ! wait_until '[ -s "$work/profile/DevToolsActivePort" ]' 600; then
  echo "Chromium did not open its DevTools port:"; tail -20 "$work/chromium.log"; exit 1
fi
port=$(head -n 1 "$work/profile/DevToolsActivePort")

status=0
WEB_PAGES="$root/build-web" timeout 600 /usr/bin/python3 "$root/tests/web/web_test.py" \
  "$port" "$base" "$frame_check" "$texture" "$work" || status=$?
if [ -f "$work/browser-fps.txt" ]; then cp "$work/browser-fps.txt" "$results/browser-fps.txt"; fi
if [ "$status" -ne 0 ]; then echo "browser tests FAILED"; exit 1; fi
echo "browser tests passed"
