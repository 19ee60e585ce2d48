// Internal to the image routines: opaque, keyed and blended image parts put
// on the target in 8 x 8 tiles with AVX2, for processors that have it
// (simdPathRuns). Not part of the public interface.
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

}  // namespace framework::detail
#endif

#endif
