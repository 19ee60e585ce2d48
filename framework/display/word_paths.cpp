/*
 * Keeps one shared choice of word path, starting at the widest the processor runs; setWordPath
 * replaces it only after wordPathRuns accepts the new one.
 */
#include "framework/display/detail/word_paths.h"

#include "framework/display/detail/simd.h"

namespace framework::detail {
namespace {

WordPath widestPath() {
  if (wordPathRuns(WordPath::avx2)) return WordPath::avx2;
  if (wordPathRuns(WordPath::sse2)) return WordPath::sse2;
  return WordPath::plain;
}

WordPath chosenPath = widestPath();

}  // namespace

bool wordPathRuns(WordPath path) {
  switch (path) {
    case WordPath::plain:
      return true;
#if FRAMEWORK_USE_SSE2
    case WordPath::sse2:
      return true;
    case WordPath::avx2:
      return __builtin_cpu_supports("avx2");
#endif
    // A path left out of the build lands here, so it is refused, not chosen.
    default:
      return false;
  }
}

WordPath wordPath() { return chosenPath; }

bool setWordPath(WordPath path) {
  if (!wordPathRuns(path)) return false;
  chosenPath = path;
  return true;
}

}  // namespace framework::detail
