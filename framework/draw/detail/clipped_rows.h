// Internal to the drawing room: what the clipping shapes share. Coordinates of
// a figure given in ints reach well beyond the int range once differences and
// products are taken, so they travel as 64-bit values until clamped here.
#ifndef FRAMEWORK_DRAW_DETAIL_CLIPPED_ROWS_H
#define FRAMEWORK_DRAW_DETAIL_CLIPPED_ROWS_H

#include <algorithm>
#include <cstdint>

#include "framework/display/detail/surface.h"

namespace framework::detail {

using Wide = std::int64_t;

// True when there is a target with pixels to draw on.
inline bool screenReady() {
  return hasDrawTarget() && screenWidth > 0 && screenHeight > 0;
}

// True when (x, y) lies on the screen, for any 64-bit coordinates.
inline bool onScreen(Wide x, Wide y) {
  return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
}

// Stores value into row y (on the screen) from `from` to `to`, both included,
// cut to the screen; true when at least one pixel was written.
inline bool fillRowClipped(int y, Wide from, Wide to, Uint32 value) {
  from = std::max<Wide>(from, 0);
  to = std::min<Wide>(to, screenWidth - 1);
  if (from > to) return false;
  Uint32* row = screenRow(y);
  std::fill(row + from, row + to + 1, value);
  return true;
}

// drawLineClipped with the colour already mapped to its word, for the
// outlines that draw several lines in one colour; the screen must be ready.
bool drawLineClippedWord(int x1, int y1, int x2, int y2, Uint32 value);

}  // namespace framework::detail

#endif
