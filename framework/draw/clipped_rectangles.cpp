/*
 * Fills the on-screen part of a rectangle between two opposite corners, both included and in
 * either order.
 */
#include <algorithm>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

bool fillRectClipped(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!screenReady()) return false;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 < 0 || x1 >= screenWidth || y2 < 0 || y1 >= screenHeight) return false;
  // Rows are cut here, columns in fillRowClipped; the test above leaves at least one row.
  const int top = std::max(y1, 0);
  const int bottom = std::min(y2, screenHeight - 1);
  const Uint32 value = screenPixelValue(color);
  for (int y = top; y <= bottom; ++y) fillRowClipped(y, x1, x2, value);
  return true;
}
