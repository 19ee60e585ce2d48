// Internal to the drawing room: the midpoint walk that circles and disks
// share, from (0, r) with p = 3 - 2r while x <= y, stepped or evaluated at
// any step.
#ifndef FRAMEWORK_DRAW_DETAIL_CIRCLE_WALK_H
#define FRAMEWORK_DRAW_DETAIL_CIRCLE_WALK_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/draw/detail/clipped_rows.h"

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

// The walk keeps p = 2(x + 1)^2 + y^2 + (y - 1)^2 - 2r^2 and, on every step
// it takes, y at the largest value with y^2 + (y - 1)^2 < 2r^2 - 2x^2. Both
// can be evaluated at any x, so a figure far larger than the screen is drawn
// from the few steps that reach the screen instead of walking all of it.
class CircleRows {
 public:
  explicit CircleRows(Wide radius) : radius_(radius) {}

  // 2r^2 - 2x^2 for 0 <= x <= r, below 2^63.
  std::uint64_t limit(Wide x) const {
    return 2 * static_cast<std::uint64_t>(radius_ - x) * static_cast<std::uint64_t>(radius_ + x);
  }

  // y^2 + (y - 1)^2 for 0 <= y <= 2^31, at most 2^63.
  static std::uint64_t term(Wide y) {
    const auto value = static_cast<std::uint64_t>(y);
    return 2 * value * value - 2 * value + 1;
  }

  // The walk's y on step x; 0 when no row is left.
  Wide rowAt(Wide x) const {
    const std::uint64_t bound = limit(x);
    // The root of 2y^2 - 2y + 1 = bound is within one of the answer.
    const double root = (1.0 + std::sqrt(std::max(0.0, 2.0 * static_cast<double>(bound) - 1.0))) / 2.0;
    Wide y = std::min(radius_, static_cast<Wide>(root));
    while (y > 0 && term(y) >= bound) --y;
    while (y < radius_ && term(y + 1) < bound) ++y;
    return y;
  }

  // The decision value at x with row offset y; small, though its terms are not.
  Wide decisionAt(Wide x, Wide y) const {
    return static_cast<Wide>(term(y)) - static_cast<Wide>(limit(x)) + 4 * x + 2;
  }

  Wide radius() const { return radius_; }

 private:
  Wide radius_;
};

}  // namespace framework::detail

#endif
