/*
 * Picks the widest vector path the processor can run at start-up; simdPath hands it to code such
 * as blendCommonWords, and setSimdPath replaces it only with a path that simdPathRuns accepts.
 */
#include "framework/display/detail/simd_paths.h"

#include "framework/display/detail/simd.h"

namespace framework::detail {
namespace {

SimdPath widestPath() {
  SimdPath widest = SimdPath::plain;
  // The last runnable path wins, so allSimdPaths has to go from narrow to wide.
  for (SimdPath path : allSimdPaths)
    if (simdPathRuns(path)) widest = path;
  return widest;
}

SimdPath chosenPath = widestPath();

}  // namespace

bool simdPathRuns(SimdPath path) {
  switch (path) {
    case SimdPath::plain:
      return true;
#if FRAMEWORK_USE_SSE2
    case SimdPath::sse2:
      return true;
    case SimdPath::avx2:
      return __builtin_cpu_supports("avx2");
#endif
    default:
      return false;
  }
}

SimdPath simdPath() { return chosenPath; }

bool setSimdPath(SimdPath path) {
  if (!simdPathRuns(path)) return false;
  chosenPath = path;
  return true;
}

}  // namespace framework::detail
