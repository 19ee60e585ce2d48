// Internal to the image routines: opaque, keyed and blended image parts put
// on the target in 8 x 8 tiles, and rows of words eight at a time, with AVX2,
// for processors that have it (simdPathRuns). Not part of the public
// interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_TILES_AVX2_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_TILES_AVX2_H

#include "framework/display/detail/simd.h"

#if FRAMEWORK_USE_SSE2
#include <cstddef>
#include <cstdint>

#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_placement.h"

namespace framework::detail {

// The placed pixels of the column-major image at origin (its first placed
// pixel; columns stride words apart), written as OpaqueWrite, KeyedWrite or
// BlendedWrite do.
void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const BlendedWrite& write);
void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const OpaqueWrite& write);
void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const KeyedWrite& write);

// Puts words[0 .. n - 1] of a row on target[0 .. n - 1] eight at a time, n being count
// less count % 8, and returns n; writes without an eight-word form put none.
std::ptrdiff_t putEightsAvx2(Uint32* target, const std::int32_t* words, std::ptrdiff_t count,
                             const BlendedWrite& write);
std::ptrdiff_t putEightsAvx2(Uint32* target, const std::int32_t* words, std::ptrdiff_t count,
                             const OpaqueWrite& write);
std::ptrdiff_t putEightsAvx2(Uint32* target, const std::int32_t* words, std::ptrdiff_t count,
                             const KeyedWrite& write);
template <typename Write>
std::ptrdiff_t putEightsAvx2(Uint32*, const std::int32_t*, std::ptrdiff_t, const Write&) {
  return 0;
}

}  // namespace framework::detail
#endif

#endif
