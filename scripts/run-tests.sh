#!/bin/sh
# Sets up, builds and runs the whole test suite headless.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
export SDL_VIDEODRIVER=dummy
cd build
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
../scripts/test-sanitizers.sh  # The suite and the demo again under ASan and UBSan
../scripts/fuzz.sh 60           # Each fuzz target for 60 s
../scripts/test-compat.sh build  # The same suite again on sdl12-compat
