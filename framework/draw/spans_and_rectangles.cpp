#include <algorithm>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/draw.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

bool drawHorizontalLine(int y, int x1, int x2, RgbColor color) {
  if (x2 < x1) std::swap(x1, x2);
  if (x2 < 0 || x1 > screenWidth - 1 || y < 0 || y > screenHeight - 1) return false;
  return fillRowClipped(y, x1, x2, screenPen(color));
}

bool drawVerticalLine(int x, int y1, int y2, RgbColor color) {
  if (y2 < y1) std::swap(y1, y2);
  if (x < 0 || x > screenWidth - 1 || y2 < 0 || y1 > screenHeight - 1) return false;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, screenHeight - 1);
  penFillColumn(screenPen(color), screenRow(y1) + x, screenRowWords(), y2 - y1 + 1);
  return true;
}

bool fillRect(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!insideScreen(x1, y1) || !insideScreen(x2, y2)) return false;
  // The corners are not reordered. The sizes are taken as SDL's unsigned
  // 16-bit rectangle fields hold them: x2 = x1 - 1 gives width 0 and fills
  // nothing, a corner further left wraps the width to a large value that is
  // cut at the right edge (and the same for the height at the bottom edge).
  const int width = static_cast<Uint16>(x2 - x1 + 1);
  const int height = static_cast<Uint16>(y2 - y1 + 1);
  const int right = std::min(x1 + width, screenWidth) - 1;
  const int bottom = std::min(y1 + height, screenHeight) - 1;
  if (x1 <= right && y1 <= bottom)
    penFillRows(screenPen(color), screenRow(y1) + x1, screenRowWords(), right - x1 + 1, bottom - y1 + 1);
  return true;
}

bool fillRectClipped(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!screenReady()) return false;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 < 0 || x1 >= screenWidth || y2 < 0 || y1 >= screenHeight) return false;
  const int top = std::max(y1, 0), bottom = std::min(y2, screenHeight - 1);
  const int left = std::max(x1, 0), right = std::min(x2, screenWidth - 1);
  penFillRows(screenPen(color), screenRow(top) + left, screenRowWords(), right - left + 1, bottom - top + 1);
  return true;
}

bool drawRect(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!screenReady()) return false;
  const Wide left = std::min(x1, x2), right = std::max(x1, x2);
  const Wide top = std::min(y1, y2), bottom = std::max(y1, y2);
  const Pen pen = screenPen(color);
  bool drew = false;
  for (const Wide y : {top, bottom}) {
    if (y >= 0 && y < screenHeight) drew |= fillRowClipped(static_cast<int>(y), left, right, pen);
    if (bottom == top) break;
  }
  // The sides between the two rows, each column once.
  for (Wide y = std::max<Wide>(top + 1, 0); y <= std::min<Wide>(bottom - 1, screenHeight - 1); ++y) {
    for (const Wide x : {left, right}) {
      if (x >= 0 && x < screenWidth) {
        penPut(pen, &screenWord(static_cast<int>(x), static_cast<int>(y)));
        drew = true;
      }
      if (right == left) break;
    }
  }
  return drew;
}
