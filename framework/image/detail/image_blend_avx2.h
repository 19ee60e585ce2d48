// Internal to the image routines: the blend of a 4 x 4 tile of image words
// over the screen with AVX2, for processors that have it (imagePathRuns).
// Not part of the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_BLEND_AVX2_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_BLEND_AVX2_H

#include "framework/display/detail/simd.h"

#if FRAMEWORK_USE_SSE2
#include <SDL.h>

#include "framework/display/detail/transpose.h"

namespace framework::detail {

// (s * a + d * (255 - a) + 127) / 255 per channel of tile.row[k] over the
// four words at rows[k], k = 0 to 3, with fixed in the top byte; alpha 0
// leaves a word as it was.
void blendTileAvx2(Uint32* const* rows, const WordRows& tile, Uint32 fixed);

}  // namespace framework::detail
#endif

#endif
