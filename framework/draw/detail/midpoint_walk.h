// Internal to the drawing room: the midpoint walk that drawCircle and drawDisk
// share, from (0, r) with p = 3 - 2r while x <= y.
#ifndef FRAMEWORK_DRAW_DETAIL_MIDPOINT_WALK_H
#define FRAMEWORK_DRAW_DETAIL_MIDPOINT_WALK_H

namespace framework::detail {

// One step of the walk. Both updates use x and y as they were before it.
template <typename Int>
inline void midpointStep(Int& x, Int& y, Int& p) {
  if (p < 0) {
    p += 4 * x + 6;
  } else {
    p += 4 * (x - y) + 10;
    --y;
  }
  ++x;
}

}  // namespace framework::detail

#endif
