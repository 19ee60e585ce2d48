#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz and runs each one
# from its seed corpus in fuzz/corpus/<name>/, printing how many inputs it
# executed and how fast. Any crash, sanitizer finding, failed property, leak
# or slow input fails the run; the input that caused it is kept in
# build-fuzz/fuzz/artifacts/. The targets are those that fuzz/CMakeLists.txt
# lists.
#   scripts/fuzz.sh [SECONDS]                  one worker per target for SECONDS (default 60)
#   scripts/fuzz.sh --long [WORKERS] [INPUTS]  WORKERS processes per target (default 6)
#                                              until INPUTS in all (default 10000000)
set -eu
cd "$(dirname "$0")/.."
long=false
if [ "${1:-}" = "--long" ]; then
  long=true
  workers=${2:-6}
  inputs=${3:-10000000}
else
  seconds=${1:-60}
fi
root=$(pwd -P)
build=$root/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

# Only the fuzz targets and the framework are built here.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFRAMEWORK_BUILD_FUZZERS=ON -DFRAMEWORK_BUILD_TESTS=OFF -DFRAMEWORK_BUILD_EXAMPLES=OFF \
  -DFRAMEWORK_BUILD_BENCHMARKS=OFF -DFRAMEWORK_BUILD_DEMO=OFF > /dev/null
cmake --build "$build" -j "$jobs" > /dev/null

export SDL_VIDEODRIVER=dummy
artifacts=$build/fuzz/artifacts
mkdir -p "$artifacts"
# In memory where the system offers it: a target that writes a file per
# input would otherwise wait on the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work=$(mktemp -d /dev/shm/fuzz.XXXXXX)
else
  work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT
# Targets that need a file write it there; none outlives the run.
TMPDIR=$work
export TMPDIR

# The sum of one field of libFuzzer's final statistics over the logs given.
stat_sum() {
  field=$1
  shift
  cat "$@" | sed -n "s/^stat::$field: //p" | awk '{ s += $1 } END { print s + 0 }'
}

failed=""
for target in $(cat "$build/fuzz/targets.txt"); do
  # New inputs go to a scratch folder; the committed seeds stay untouched.
  mkdir -p "$work/$target" "$root/fuzz/corpus/$target"
  logs=$work/$target-logs
  mkdir "$logs"
  status=0
  start=$(date +%s)
  if $long; then
    (cd "$logs" && "$build/fuzz/fuzz_$target" -jobs="$workers" -workers="$workers" \
      -runs=$(( (inputs + workers - 1) / workers )) -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
      "$work/$target" "$root/fuzz/corpus/$target") > "$logs/main.log" 2>&1 || status=$?
  else
    (cd "$logs" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
      "$work/$target" "$root/fuzz/corpus/$target") > "$logs/fuzz-0.log" 2>&1 || status=$?
  fi
  elapsed=$(( $(date +%s) - start ))
  [ "$elapsed" -gt 0 ] || elapsed=1
  executed=$(stat_sum number_of_executed_units "$logs"/fuzz-*.log)
  # Each worker's own speed, as libFuzzer measured it.
  rates=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$logs"/fuzz-*.log | tr '\n' ' ')
  echo "fuzz_$target: $executed inputs in $elapsed s, $(( executed / elapsed )) inputs/s" \
    "(per worker: ${rates% })"
  if [ "$status" -ne 0 ] || grep -q -e '^==[0-9]*==ERROR' -e 'property failed' \
      -e 'runtime error' "$logs"/*.log; then
    for log in "$logs"/*.log; do tail -n 60 "$log"; done
    failed="$failed fuzz_$target"
  fi
done
if [ -n "$failed" ]; then
  echo "Fuzzing failed:$failed (inputs kept in $artifacts)"
  exit 1
fi
echo "Fuzzing: no findings"
