#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/transpose.h"
#include "framework/image/detail/image_blend_avx2.h"
#include "framework/image/detail/image_paths.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_placement.h"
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

// Puts the rows of the placed pixels from firstRow on, pixel by pixel.
template <typename Write>
void drawPixels(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const Write& write,
                int firstRow) {
  const int columns = p.right - p.left;
  for (int j = firstRow; j < p.bottom - p.top; ++j) {
    Uint32* row = screenRow(p.screenTop + j) + p.screenLeft;
    for (int i = 0; i < columns; ++i) write.put(row + i, static_cast<Uint32>(origin[i * stride + j]));
  }
}

#if FRAMEWORK_USE_SSE2
// A tile's column runs are read 16 rows at a time: the 64 bytes of a cache
// line, each read once whatever the image's height (in 4-row bands, columns
// a power of two apart share a few cache sets and are read four times).
constexpr int bandRows = 16;

// The write's put4 on each of the four rows of a tile.
template <typename Write>
auto putFours(const Write& write) {
  return [&write](Uint32* const* rows, const WordRows& tile) {
    for (int k = 0; k < 4; ++k) write.put4(rows[k], tile.row[k]);
  };
}

// Puts the placed pixels on the target: the image is column-major and the
// screen row-major, so 4 x 4 tiles of the image are read as four column runs
// and transposed into four row runs (putTile writes one), in bands of
// bandRows rows and then of 4; what the tiles leave goes pixel by pixel.
template <typename Write, typename PutTile>
void drawTiles(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const Write& write,
               const PutTile& putTile) {
  const int columns = p.right - p.left;
  const int rows = p.bottom - p.top;
  const int tiledColumns = columns - columns % 4;
  auto band = [&](int top, int height) {
    Uint32* row[bandRows];
    for (int k = 0; k < height; ++k) row[k] = screenRow(p.screenTop + top + k) + p.screenLeft;
    const std::int32_t* column = origin + top;
    for (int i = 0; i < tiledColumns; i += 4, column += 4 * stride)
      for (int q = 0; q < height; q += 4) {
        Uint32* const tileRows[4] = {row[q] + i, row[q + 1] + i, row[q + 2] + i, row[q + 3] + i};
        putTile(tileRows, transposeColumns(column + q, stride));
      }
    for (int i = tiledColumns; i < columns; ++i)
      for (int k = 0; k < height; ++k) write.put(row[k] + i, static_cast<Uint32>(origin[i * stride + top + k]));
  };
  int top = 0;
  for (; top + bandRows <= rows; top += bandRows) band(top, bandRows);
  for (; top + 4 <= rows; top += 4) band(top, 4);
  drawPixels(origin, stride, p, write, top);
}
#endif

// Puts the placed pixels on the target with write, on the path imagePath picks.
template <typename Write>
void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const Write& write) {
  const std::ptrdiff_t stride = height;
  const std::int32_t* origin = pixels + p.left * stride + p.top;
#if FRAMEWORK_USE_SSE2
  if (imagePath() != ImagePath::plain) return drawTiles(origin, stride, p, write, putFours(write));
#endif
  drawPixels(origin, stride, p, write, 0);
}

// The screen's blend, whose tiles take AVX2 on that path.
void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const BlendedWrite& write) {
#if FRAMEWORK_USE_SSE2
  if (imagePath() == ImagePath::avx2) {
    const std::ptrdiff_t stride = height;
    const Uint32 fixed = write.fixed;
    return drawTiles(pixels + p.left * stride + p.top, stride, p, write,
                     [fixed](Uint32* const* rows, const WordRows& tile) { blendTileAvx2(rows, tile, fixed); });
  }
#endif
  drawPlaced<BlendedWrite>(pixels, height, p, write);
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
