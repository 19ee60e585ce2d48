#include <algorithm>
#include <cstddef>

#include "framework/canvas/canvas.h"
#include "framework/canvas/detail/canvas_words.h"
#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_paths.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_placement.h"

using namespace framework::detail;

namespace {

// Puts the placed words of the canvas on the target with write, row by row,
// four words at a time where SSE2 is there and the image path is not the plain one.
template <typename Write>
void drawPlacedRows(const Canvas& canvas, const Placement& p, const Write& write) {
  const int columns = p.right - p.left;
  const int fourWordColumns = imagePath() == ImagePath::plain ? 0 : columns - columns % 4;
  for (int j = p.top; j < p.bottom; ++j) {
    const std::uint32_t* source = CanvasWords::row(canvas, j) + p.left;
    Uint32* row = screenRow(p.screenTop + j - p.top) + p.screenLeft;
    int i = 0;
#ifdef __SSE2__
    for (; i < fourWordColumns; i += 4)
      write.put4(row + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i)));
#endif
    for (; i < columns; ++i) write.put(row + i, source[i]);
  }
}

}  // namespace

void fillCanvas(Canvas& canvas, RgbColor color, int alpha) {
  const std::uint32_t word = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | imageKeyWord(color);
  std::fill_n(CanvasWords::words(canvas),
              static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()), word);
}

bool drawCanvasPart(const Canvas& canvas, int partX, int partY, int partWidth, int partHeight, int x, int y,
                    ImageBlend blend, RgbColor key) {
  if (&canvas == drawTarget()) return false;
  Placement placement;
  if (!placeImagePart(canvas.width(), canvas.height(), partX, partY, partWidth, partHeight, x, y, &placement))
    return false;
  withImageWrite(blend, key, [&](const auto& write) { drawPlacedRows(canvas, placement, write); });
  return true;
}

bool drawCanvas(const Canvas& canvas, int x, int y, ImageBlend blend, RgbColor key) {
  return drawCanvasPart(canvas, 0, 0, canvas.width(), canvas.height(), x, y, blend, key);
}
