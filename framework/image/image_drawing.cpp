#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/surface.h"
#include "framework/display/detail/transpose.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/image.h"

using namespace framework::detail;

namespace {

// What of an image one call draws: image columns left to right - 1 and rows
// top to bottom - 1, image pixel (left, top) landing on screen pixel
// (screenLeft, screenTop).
struct Placement {
  int left, right, top, bottom;
  int screenLeft, screenTop;
};

// Cuts the part to the image, then to the screen; false when nothing is left.
// Image pixel (u, v) lands on (u - partX + x, v - partY + y), so a part that
// reaches past the image keeps its pixels where the whole part would put
// them. The sums are taken in 64 bits: none of them can overflow there.
bool place(const std::int32_t* pixels, int width, int height, int partX, int partY, int partWidth,
           int partHeight, int x, int y, Placement* placement) {
  if (!hasDrawTarget() || pixels == nullptr || width <= 0 || height <= 0 ||
      partWidth <= 0 || partHeight <= 0)
    return false;
  using Wide = std::int64_t;
  auto cut = [](Wide partStart, Wide partSize, Wide imageSize, Wide shift, Wide screenSize,
                int* first, int* last, int* screenFirst) {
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
  return cut(partX, partWidth, width, Wide(x) - partX, screenWidth, &placement->left,
             &placement->right, &placement->screenLeft) &&
         cut(partY, partHeight, height, Wide(y) - partY, screenHeight, &placement->top,
             &placement->bottom, &placement->screenTop);
}

// Puts the placed pixels on the target with write. The image is column-major
// and the screen row-major: with SSE2, 4 x 4 tiles of the image are read as
// four column runs and transposed into four row runs; what the tiles leave at
// the right and bottom goes pixel by pixel.
template <typename Write>
void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const Write& write) {
  const int columns = p.right - p.left;
  const int rows = p.bottom - p.top;
  const std::ptrdiff_t stride = height;
  const std::int32_t* origin = pixels + p.left * stride + p.top;
  auto word = [&](int i, int j) { return static_cast<Uint32>(origin[i * stride + j]); };
  int tiledRows = 0;
#ifdef __SSE2__
  const int tiledColumns = columns - columns % 4;
  tiledRows = rows - rows % 4;
  for (int j = 0; j < tiledRows; j += 4) {
    Uint32* row[4];
    for (int k = 0; k < 4; ++k) row[k] = screenRow(p.screenTop + j + k) + p.screenLeft;
    const std::int32_t* column = origin + j;
    for (int i = 0; i < tiledColumns; i += 4, column += 4 * stride) {
      const WordRows tile = transposeColumns(column, stride);
      for (int k = 0; k < 4; ++k) write.put4(row[k] + i, tile.row[k]);
    }
    for (int i = tiledColumns; i < columns; ++i)
      for (int k = 0; k < 4; ++k) write.put(row[k] + i, word(i, j + k));
  }
#endif
  for (int j = tiledRows; j < rows; ++j) {
    Uint32* row = screenRow(p.screenTop + j) + p.screenLeft;
    for (int i = 0; i < columns; ++i) write.put(row + i, word(i, j));
  }
}

}  // namespace

bool drawImagePart(const std::int32_t* pixels, int width, int height, int partX, int partY,
                   int partWidth, int partHeight, int x, int y, ImageBlend blend, RgbColor key) {
  Placement placement;
  if (!place(pixels, width, height, partX, partY, partWidth, partHeight, x, y, &placement))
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
