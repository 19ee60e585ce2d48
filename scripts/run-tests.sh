#!/bin/sh
# Sets up, builds and runs the whole test suite headless, then the unit suite on
# the plain paths (build-portable, FRAMEWORK_PORTABLE=ON), the sanitizer,
# fuzzing and sdl12-compat runs and the pages in headless Chromium.
#   scripts/run-tests.sh           everything
#   scripts/run-tests.sh --quick   for daily work: builds the library, demo, tests and examples
#                                  (no benchmarks) and runs the suite but the install test
# JOBS sets the parallel build and test jobs (default: every processor).
set -eu
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/run-tests.sh [--quick]"; exit 2 ;;
esac
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
export SDL_VIDEODRIVER=dummy
if [ "$quick" = true ]; then
  scripts/setup.sh --tests -DFRAMEWORK_BUILD_BENCHMARKS=OFF
  cd build
  ctest --output-on-failure -j "$jobs" -LE install
  exit 0
fi
scripts/setup.sh --tests -DFRAMEWORK_BUILD_BENCHMARKS=ON
cd build
ctest --output-on-failure -j "$jobs"
# The unit suite again on the plain paths, every SSE2 path compiled out.
cmake -S .. -B ../build-portable -DFRAMEWORK_PORTABLE=ON -DFRAMEWORK_BUILD_EXAMPLES=OFF \
  -DFRAMEWORK_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build ../build-portable -j "$jobs" > /dev/null
ctest --test-dir ../build-portable --output-on-failure -j "$jobs" -LE "e2e|install"
../scripts/test-sanitizers.sh  # The suite and the demo again under ASan and UBSan
../scripts/fuzz.sh 60           # Each fuzz target for 60 s
../scripts/test-compat.sh build  # The same suite again on sdl12-compat
../scripts/build-web.sh         # The demo and the examples as web pages
../tests/web/run_web_tests.sh    # Those pages in headless Chromium
