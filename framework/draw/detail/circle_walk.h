// Internal to the drawing room: the midpoint walk that circles and disks
// share, from (0, r) with p = 3 - 2r while x <= y, stepped or evaluated at
// any step.
#ifndef FRAMEWORK_DRAW_DETAIL_CIRCLE_WALK_H
#define FRAMEWORK_DRAW_DETAIL_CIRCLE_WALK_H

#include <algorithm>
#include <cmath>
#include <cstddef>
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

  // The walk's last step: the largest x with x <= rowAt(x).
  Wide lastStep() const {
    Wide taken = 0;
    Wide beyond = radius_ + 1;
    while (beyond - taken > 1) {
      const Wide middle = taken + (beyond - taken) / 2;
      if (middle <= rowAt(middle)) {
        taken = middle;
      } else {
        beyond = middle;
      }
    }
    return taken;
  }

  // The half-width of drawDisk's row d from the centre, 0 <= d <= r, given
  // last = lastStep(): a step x = d below its y draws the row y wide;
  // otherwise the row is first drawn, as wide as x, at the first step
  // whose y falls to d.
  Wide diskHalfWidth(Wide d, Wide last) const {
    if (d <= last && d < rowAt(d)) return rowAt(d);
    Wide low = 0, high = std::min(d, last);  // rowAt(high) <= d
    while (low < high) {
      const Wide middle = low + (high - low) / 2;
      if (rowAt(middle) <= d) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  Wide radius() const { return radius_; }

 private:
  Wide radius_;
};

// One of the eight mirror images of a step's point (x, y): (xc + sx * x,
// yc + sy * y), or with x and y swapped, (xc + sx * y, yc + sy * x).
struct Mirror {
  int sx, sy;
  bool swapped;
};

constexpr Mirror allMirrors[] = {{1, 1, false},  {-1, -1, false}, {1, 1, true},  {-1, 1, true},
                              {1, -1, false}, {-1, 1, false},  {1, -1, true}, {-1, -1, true}};

// drawCircleClipped's walk (radius 1 or more) in the given mirror images:
// plot(word) for each of their on-screen points; true when there was one.
template <std::size_t count, typename Plot>
bool walkMirrorsClipped(Wide xc, Wide yc, const CircleRows& rows, const Mirror (&mirrors)[count], Plot plot) {
  const Wide last = rows.lastStep();
  bool drew = false;
  for (const Mirror& mirror : mirrors) {
    // The steps whose coordinate driven by x lies on the screen, at most a
    // screen's width or height of them; the other coordinate is checked per step.
    const Wide centre = mirror.swapped ? yc : xc;
    const int sign = mirror.swapped ? mirror.sy : mirror.sx;
    const int size = mirror.swapped ? screenHeight : screenWidth;
    Wide first = sign > 0 ? -centre : centre - (size - 1);
    Wide final = sign > 0 ? size - 1 - centre : centre;
    first = std::max<Wide>(first, 0);
    final = std::min(final, last);
    if (first > final) continue;
    Wide y = rows.rowAt(first);
    for (Wide x = first; x <= final; ++x) {
      // Within one octant y falls by at most one per step.
      if (x > first && CircleRows::term(y) >= rows.limit(x)) --y;
      const Wide px = mirror.swapped ? xc + mirror.sx * y : xc + mirror.sx * x;
      const Wide py = mirror.swapped ? yc + mirror.sy * x : yc + mirror.sy * y;
      if (onScreen(px, py)) {
        plot(&screenWord(static_cast<int>(px), static_cast<int>(py)));
        drew = true;
      }
    }
  }
  return drew;
}

}  // namespace framework::detail

#endif
