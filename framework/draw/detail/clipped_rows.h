// Internal to the drawing room: what the clipping shapes share. Coordinates
// travel as 64-bit values (Wide) until clamped here.
#ifndef FRAMEWORK_DRAW_DETAIL_CLIPPED_ROWS_H
#define FRAMEWORK_DRAW_DETAIL_CLIPPED_ROWS_H

#include <algorithm>

#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/pen.h"
#include "framework/display/detail/surface.h"

namespace framework::detail {

// True when there is a target with pixels to draw on.
inline bool screenReady() {
  return hasDrawTarget() && screenWidth > 0 && screenHeight > 0;
}

// The pen over row y (on the screen) from `from` to `to`, both included, cut
// to the screen; true when at least one pixel was written.
inline bool fillRowClipped(int y, Wide from, Wide to, const Pen& pen) {
  from = std::max<Wide>(from, 0);
  to = std::min<Wide>(to, screenWidth - 1);
  if (from > to) return false;
  penFill(pen, screenRow(y) + from, to - from + 1);
  return true;
}

}  // namespace framework::detail

#endif
