#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz and runs each one
# for a bounded time from its seed corpus in fuzz/corpus/, printing how many
# inputs it executed. Any crash, sanitizer finding, failed property, leak or
# slow input fails the run; the input that caused it is kept in
# build-fuzz/fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]   (per target, default 60)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd -P)
build=$root/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)

# Only the fuzz targets and the framework are built here.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFRAMEWORK_BUILD_FUZZERS=ON -DFRAMEWORK_BUILD_TESTS=OFF -DFRAMEWORK_BUILD_EXAMPLES=OFF \
  -DFRAMEWORK_BUILD_BENCHMARKS=OFF -DFRAMEWORK_BUILD_DEMO=OFF
cmake --build "$build" -j "$jobs"

export SDL_VIDEODRIVER=dummy
artifacts=$build/fuzz/artifacts
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# fuzz_bitmap writes each input to a file there; none outlives the run.
TMPDIR=$work
export TMPDIR

failed=""
for target in bitmap draw values shapes image_decode image_draw; do
  # New inputs go to a scratch folder; the committed seeds stay untouched.
  mkdir "$work/$target"
  log=$work/$target.log
  status=0
  (cd "$work" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$work/$target" "$root/fuzz/corpus/$target") > "$log" 2>&1 || status=$?
  executed=$(sed -n 's/^stat::number_of_executed_units: //p' "$log")
  echo "fuzz_$target: ${executed:-?} inputs executed in $seconds s"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    failed="$failed fuzz_$target"
  fi
done
if [ -n "$failed" ]; then
  echo "Fuzzing failed:$failed (inputs kept in $artifacts)"
  exit 1
fi
echo "Fuzzing: no findings"
