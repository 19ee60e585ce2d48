// Internal to the image routines: a run of image words, gathered into a row, put on a row
// of the target with one of the writes of image_pixels.h. Not part of the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_ROWS_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_ROWS_H

#include <SDL.h>

#include <cstdint>

#include "framework/display/detail/simd.h"
#include "framework/display/detail/simd_paths.h"
#include "framework/image/detail/image_tiles_avx2.h"

namespace framework::detail {

// Puts words[0 .. count - 1] on target[0 .. count - 1] with write, eight at a time on the
// AVX2 path, four at a time where SSE2 is there.
template <typename Write>
void putImageRow(Uint32* target, const std::int32_t* words, int count, const Write& write) {
  int i = 0;
#if FRAMEWORK_USE_SSE2
  const SimdPath path = simdPath();
  if (path == SimdPath::avx2) i = static_cast<int>(putEightsAvx2(target, words, count, write));
  for (; path != SimdPath::plain && i + 4 <= count; i += 4)
    write.put4(target + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i)));
#endif
  for (; i < count; ++i) write.put(target + i, static_cast<Uint32>(words[i]));
}

}  // namespace framework::detail

#endif
