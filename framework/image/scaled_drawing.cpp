#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_rows.h"
#include "framework/image/image_transform.h"

using namespace framework::detail;

namespace {

using Wide = std::int64_t;

// The destination indices first .. last - 1 of a stretch along one axis that the screen
// shows: index + offset must lie in 0 .. screenSize - 1. False when none does.
bool visibleRange(Wide count, Wide offset, Wide screenSize, Wide* first, Wide* last) {
  *first = offset < 0 ? -offset : 0;
  *last = screenSize - offset < count ? screenSize - offset : count;
  return *first < *last;
}

// The image index that destination indices first .. first + n - 1 show along one axis of
// size image pixels stretched over count: floor((2m + 1) * size / (2 * count)) for m the index,
// or count - 1 - index when mirrored. Stepped in integers, quotient and remainder, so every
// index is exactly the formula's; no product exceeds 2^63.
std::vector<Wide> sourceIndices(Wide size, Wide count, bool mirrored, Wide first, Wide n) {
  std::vector<Wide> indices(static_cast<std::size_t>(n));
  const Wide denominator = 2 * count;
  const Wide start = mirrored ? count - 1 - first : first;
  const Wide numerator = (2 * start + 1) * size;
  Wide quotient = numerator / denominator, remainder = numerator % denominator;
  const Wide stepQuotient = 2 * size / denominator, stepRemainder = 2 * size % denominator;
  for (Wide& index : indices) {
    index = quotient;
    if (mirrored) {
      quotient -= stepQuotient;
      remainder -= stepRemainder;
      if (remainder < 0) {
        remainder += denominator;
        --quotient;
      }
    } else {
      quotient += stepQuotient;
      remainder += stepRemainder;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++quotient;
      }
    }
  }
  return indices;
}

}  // namespace

bool drawImageScaled(const std::int32_t* pixels, int width, int height, int x, int y, int drawWidth,
                     int drawHeight, ImageBlend blend, RgbColor key) {
  if (!hasDrawTarget() || pixels == nullptr || width <= 0 || height <= 0 || drawWidth == 0 ||
      drawHeight == 0)
    return false;
  const Wide across = drawWidth < 0 ? -Wide(drawWidth) : drawWidth;
  const Wide down = drawHeight < 0 ? -Wide(drawHeight) : drawHeight;
  Wide left, right, top, bottom;
  if (!visibleRange(across, x, screenWidth, &left, &right) || !visibleRange(down, y, screenHeight, &top, &bottom))
    return false;
  const int columns = static_cast<int>(right - left);
  std::vector<Wide> columnStarts = sourceIndices(width, across, drawWidth < 0, left, columns);
  for (Wide& start : columnStarts) start *= height;
  const std::vector<Wide> rows = sourceIndices(height, down, drawHeight < 0, top, bottom - top);
  // A row of image words as the screen row shows them, gathered again only when the image
  // row changes.
  std::vector<std::int32_t> row(static_cast<std::size_t>(columns));
  const int screenLeft = static_cast<int>(x + left);
  withImageWrite(blend, key, [&](const auto& write) {
    Wide gathered = -1;
    for (Wide j = top; j < bottom; ++j) {
      const Wide imageRow = rows[static_cast<std::size_t>(j - top)];
      if (imageRow != gathered) {
        for (int i = 0; i < columns; ++i)
          row[static_cast<std::size_t>(i)] = pixels[columnStarts[static_cast<std::size_t>(i)] + imageRow];
        gathered = imageRow;
      }
      putImageRow(screenRow(static_cast<int>(y + j)) + screenLeft, row.data(), columns, write);
    }
  });
  return true;
}

bool drawImageScaled(const Image& image, int x, int y, int drawWidth, int drawHeight, ImageBlend blend,
                     RgbColor key) {
  return !image.empty() &&
         drawImageScaled(image.pixels.data(), image.width, image.height, x, y, drawWidth, drawHeight, blend, key);
}
