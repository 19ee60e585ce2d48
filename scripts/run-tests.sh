#!/bin/sh
# Sets up, builds and runs the whole test suite headless, then the sanitizer,
# fuzzing and sdl12-compat runs and the pages in headless Chromium.
#   scripts/run-tests.sh           everything
#   scripts/run-tests.sh --quick   the unit and end-to-end suite only, for daily work
set -eu
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/run-tests.sh [--quick]"; exit 2 ;;
esac
scripts/setup.sh --tests
export SDL_VIDEODRIVER=dummy
cd build
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
if [ "$quick" = true ]; then exit 0; fi
../scripts/test-sanitizers.sh  # The suite and the demo again under ASan and UBSan
../scripts/fuzz.sh 60           # Each fuzz target for 60 s
../scripts/test-compat.sh build  # The same suite again on sdl12-compat
../scripts/build-web.sh         # The demo and the examples as web pages
../tests/web/run_web_tests.sh    # Those pages in headless Chromium
