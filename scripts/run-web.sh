#!/bin/sh
# Serves the pages of scripts/build-web.sh from ./build-web on this machine only and prints
# the address; Ctrl-C stops it.
#   scripts/run-web.sh          on port 8080
#   scripts/run-web.sh PORT     on another port (0: any free one)
set -eu
cd "$(dirname "$0")/.."
if [ ! -f build-web/tunnel.html ]; then
  echo "No pages yet: run scripts/build-web.sh first."
  exit 1
fi
exec /usr/bin/python3 -u tests/web/serve.py build-web "${1:-8080}"
