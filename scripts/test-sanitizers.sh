#!/bin/sh
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan, runs the whole test suite there (all but the end-to-end tests a
# second time on sdl12-compat), then runs the tunnel demo
# headless for a few seconds, once beside its texture and once without it,
# and ends it with SIGINT. Any sanitizer finding fails the run.
#   scripts/test-sanitizers.sh [SECONDS]   (how long each demo run lasts, default 3)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-3}
build=build-asan
jobs=$(nproc 2>/dev/null || echo 2)

sanitizers="-fsanitize=address,undefined"
# The benchmarks hold no tests, so they are not built here.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRAMEWORK_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$build" -j "$jobs"

# Every finding ends the program with status 86, which no test expects (the
# death tests expect 1), and leaks are reported at exit; lsan.supp names the
# leaks of third-party libraries that are let pass.
ASAN_OPTIONS="halt_on_error=1:exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
UBSAN_OPTIONS="halt_on_error=1:exitcode=86:print_stacktrace=1"
LSAN_OPTIONS="suppressions=$(pwd -P)/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
export SDL_VIDEODRIVER=dummy

# Left out:
# - the start-up failure tests that limit the address space to 256 MB so that
#   the video mode cannot be set, and AddressSanitizer needs terabytes of it
#   for its shadow memory, so they die before the framework runs (the demo
#   test still meets a failing video driver under the sanitizers);
# - install_consumer, whose pkg-config step links the installed, instrumented
#   library with a plain compiler command that leaves out the sanitizer runtime.
GTEST_FILTER="-OpenScreenDeathTest.ReportsAnUnknownVideoDriver:OpenScreenDeathTest.ReportsAVideoModeThatCannotBeSet:OpenScaledScreenDeathTest.ReportsAVideoModeThatCannotBeSet"
export GTEST_FILTER
(cd "$build" && ctest --output-on-failure -j "$jobs" -LE e2e -E '^install_consumer$')
# The same tests on sdl12-compat, SDL 1.2's interface over SDL2, in place of the classic library.
scripts/test-compat.sh "$build" -LE e2e -E '^install_consumer$'
# The end-to-end tests open real X windows. The leak that libX11 makes there
# is only recognised with full allocation stacks, which the fast unwinder
# cannot take through libX11; they slow every allocation, so only these tests
# take them.
(cd "$build" && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
  ctest --output-on-failure -j "$jobs" -L e2e)
unset GTEST_FILTER

# Each run ends with SIGINT and must print the greeting and nothing else.
tests/demo/interrupted_runs.sh "$build/demo/tunnel" "$build/demo/tex99.bmp" "$seconds"
echo "Sanitizers: test suite and demo runs clean"
