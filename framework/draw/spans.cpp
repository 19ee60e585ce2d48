/*
 * Writes horizontal and vertical runs straight into screen memory, after ordering their ends and
 * clamping them to the screen.
 */
#include <algorithm>

#include "framework/display/detail/surface.h"
#include "framework/draw/draw.h"

using namespace framework::detail;

bool drawHorizontalLine(int y, int x1, int x2, RgbColor color) {
  if (x2 < x1) std::swap(x1, x2);
  // Rejection precedes clamping: x1 = -9, x2 = -4 would otherwise become 0 to -4, a reversed range
  // for std::fill.
  if (x2 < 0 || x1 > screenWidth - 1 || y < 0 || y > screenHeight - 1) return false;
  if (x1 < 0) x1 = 0;
  if (x2 >= screenWidth) x2 = screenWidth - 1;
  Uint32* row = screenRow(y);
  std::fill(row + x1, row + x2 + 1, screenPixelValue(color));
  return true;
}

bool drawVerticalLine(int x, int y1, int y2, RgbColor color) {
  if (y2 < y1) std::swap(y1, y2);
  if (x < 0 || x > screenWidth - 1 || y2 < 0 || y1 > screenHeight - 1) return false;
  if (y1 < 0) y1 = 0;
  if (y2 >= screenHeight) y2 = screenHeight - 1;
  const Uint32 value = screenPixelValue(color);
  for (int y = y1; y <= y2; ++y) screenRow(y)[x] = value;
  return true;
}
