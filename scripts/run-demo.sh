#!/bin/sh
# Sets up, builds and starts the tunnel demo in the folder that holds its texture.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build/demo
exec ./tunnel
