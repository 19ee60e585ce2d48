/*
 * Holds the program-wide choice of SIMD path, starting with the widest one this processor runs. A
 * request for a path that cannot run is refused and the current choice stays.
 */
#include "framework/image/detail/image_paths.h"

#include "framework/display/detail/simd.h"

namespace framework::detail {
namespace {

ImagePath widestPath() {
  if (imagePathRuns(ImagePath::avx2)) return ImagePath::avx2;
  if (imagePathRuns(ImagePath::sse2)) return ImagePath::sse2;
  return ImagePath::plain;
}

ImagePath chosenPath = widestPath();

}  // namespace

bool imagePathRuns(ImagePath path) {
  switch (path) {
    case ImagePath::plain:
      return true;
#if FRAMEWORK_USE_SSE2
    case ImagePath::sse2:
      return true;
    case ImagePath::avx2:
      return __builtin_cpu_supports("avx2");
#endif
    // In a build without SSE2, both SIMD paths land here.
    default:
      return false;
  }
}

ImagePath imagePath() { return chosenPath; }

bool setImagePath(ImagePath path) {
  if (!imagePathRuns(path)) return false;
  chosenPath = path;
  return true;
}

}  // namespace framework::detail
