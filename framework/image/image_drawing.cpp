#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/transpose.h"
#include "framework/display/detail/simd_paths.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_placement.h"
#include "framework/image/detail/tile_walk.h"
#include "framework/image/detail/image_tiles_avx2.h"
#include "framework/image/image.h"

using namespace framework::detail;

bool framework::detail::placeImagePart(int width, int height, int partX, int partY, int partWidth, int partHeight,
                                       int x, int y, Placement* placement) {
  if (!hasDrawTarget() || width <= 0 || height <= 0 || partWidth <= 0 || partHeight <= 0) return false;
  // The sums are taken in 64 bits: none of them can overflow there.
  auto cut = [](Wide partStart, Wide partSize, Wide imageSize, Wide shift, Wide screenSize, int* first, int* last,
                int* screenFirst) {
    Wide from = partStart > 0 ? partStart : 0;
    Wide to = partStart + partSize < imageSize ? partStart + partSize : imageSize;
    if (from < -shift) from = -shift;
    if (to > screenSize - shift) to = screenSize - shift;
    if (from >= to) return false;
    *first = static_cast<int>(from);
    *last = static_cast<int>(to);
    *screenFirst = static_cast<int>(from + shift);
    return true;
  };
  return cut(partX, partWidth, width, Wide(x) - partX, screenWidth, &placement->left, &placement->right,
             &placement->screenLeft) &&
         cut(partY, partHeight, height, Wide(y) - partY, screenHeight, &placement->top, &placement->bottom,
             &placement->screenTop);
}

namespace {

// Puts the placed pixels, pixel by pixel.
template <typename Write>
void drawPixels(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const Write& write) {
  const int columns = p.right - p.left;
  for (int j = 0; j < p.bottom - p.top; ++j) {
    Uint32* row = screenRow(p.screenTop + j) + p.screenLeft;
    for (int i = 0; i < columns; ++i) write.put(row + i, static_cast<Uint32>(origin[i * stride + j]));
  }
}

#if FRAMEWORK_USE_SSE2
// 4 x 4 tiles (each written with the write's put4 on its four rows) in bands
// of 16 rows: each column's cache line is read once whatever the image's
// height (in bands of 4, columns a power of two apart share a few cache sets
// and are read four times).
struct Sse2Tiles {
  static constexpr int size = 4;
  static constexpr int bandRows = 16;
  template <typename Write>
  static void put(const Write& write, const std::int32_t* column, std::ptrdiff_t stride, Uint32* const* rows, int x) {
    const WordRows tile = transposeColumns(column, stride);
    for (int k = 0; k < 4; ++k) write.put4(rows[k] + x, tile.row[k]);
  }
};
#endif

// Puts the placed pixels on the target with write, on the path simdPath
// picks: the image is column-major and the target row-major, so the SIMD
// paths read tiles as column runs and turn them into rows.
template <typename Write>
void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const Write& write) {
  const std::ptrdiff_t stride = height;
  const std::int32_t* origin = pixels + p.left * stride + p.top;
#if FRAMEWORK_USE_SSE2
  if (simdPath() != SimdPath::plain) return drawTiled<Sse2Tiles>(origin, stride, p, write);
#endif
  drawPixels(origin, stride, p, write);
}

// Opaque, keyed and blended words, in 8 x 8 tiles on the AVX2 path.
template <typename Write>
void drawPlacedWide(const std::int32_t* pixels, int height, const Placement& p, const Write& write) {
#if FRAMEWORK_USE_SSE2
  const std::ptrdiff_t stride = height;
  const std::int32_t* origin = pixels + p.left * stride + p.top;
  if (simdPath() == SimdPath::avx2) return drawTilesAvx2(origin, stride, p, write);
#endif
  drawPlaced<Write>(pixels, height, p, write);
}

void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const OpaqueWrite& write) {
  drawPlacedWide(pixels, height, p, write);
}

void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const KeyedWrite& write) {
  drawPlacedWide(pixels, height, p, write);
}

void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const BlendedWrite& write) {
  drawPlacedWide(pixels, height, p, write);
}

}  // namespace

bool drawImagePart(const std::int32_t* pixels, int width, int height, int partX, int partY,
                   int partWidth, int partHeight, int x, int y, ImageBlend blend, RgbColor key) {
  Placement placement;
  if (pixels == nullptr || !placeImagePart(width, height, partX, partY, partWidth, partHeight, x, y, &placement))
    return false;
  withImageWrite(blend, key, [&](const auto& write) { drawPlaced(pixels, height, placement, write); });
  return true;
}

bool drawImage(const std::int32_t* pixels, int width, int height, int x, int y) {
  return drawImagePart(pixels, width, height, 0, 0, width, height, x, y, ImageBlend::opaque, RgbColor());
}

bool drawImageKeyed(const std::int32_t* pixels, int width, int height, int x, int y, RgbColor key) {
  return drawImagePart(pixels, width, height, 0, 0, width, height, x, y, ImageBlend::keyed, key);
}

bool drawImageBlended(const std::int32_t* pixels, int width, int height, int x, int y) {
  return drawImagePart(pixels, width, height, 0, 0, width, height, x, y, ImageBlend::alpha, RgbColor());
}
