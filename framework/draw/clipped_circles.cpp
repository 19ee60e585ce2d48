#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

// drawCircle's walk from (0, r) with p = 3 - 2r keeps, on every step it
// takes, y at the largest value with y^2 + (y - 1)^2 < 2r^2 - 2x^2, and it
// takes the steps x = 0, 1, ... while x <= y. Both can be evaluated at any x,
// so a circle far larger than the screen is drawn from the few steps whose
// points reach the screen instead of walking all of it.
class CircleSteps {
 public:
  explicit CircleSteps(Wide radius) : radius_(radius) {}

  // 2r^2 - 2x^2 for 0 <= x <= r, below 2^63.
  std::uint64_t limit(Wide x) const {
    return 2 * static_cast<std::uint64_t>(radius_ - x) * static_cast<std::uint64_t>(radius_ + x);
  }

  // y^2 + (y - 1)^2 for 0 <= y < 2^31.
  static std::uint64_t term(Wide y) {
    const auto value = static_cast<std::uint64_t>(y);
    return 2 * value * value - 2 * value + 1;
  }

  // The walk's y on step x.
  Wide rowAt(Wide x) const {
    const std::uint64_t bound = limit(x);
    // The root of 2y^2 - 2y + 1 = bound is within one of the answer.
    const double root = (1.0 + std::sqrt(std::max(0.0, 2.0 * static_cast<double>(bound) - 1.0))) / 2.0;
    Wide y = std::min(radius_, static_cast<Wide>(root));
    while (y > 0 && term(y) >= bound) --y;
    while (y < radius_ && term(y + 1) < bound) ++y;
    return y;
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

 private:
  Wide radius_;
};

// One of the eight mirror images of a step's point (x, y): (xc + sx * x,
// yc + sy * y), or with x and y swapped, (xc + sx * y, yc + sy * x).
struct Mirror {
  int sx, sy;
  bool swapped;
};

constexpr Mirror mirrors[] = {{1, 1, false},  {-1, -1, false}, {1, 1, true},  {-1, 1, true},
                              {1, -1, false}, {-1, 1, false},  {1, -1, true}, {-1, -1, true}};

}  // namespace

bool drawCircleClipped(int xc, int yc, int r, RgbColor color) {
  if (!screenReady() || r < 0) return false;
  const Uint32 value = screenPixelValue(color);
  if (r == 0) {
    if (!onScreen(xc, yc)) return false;
    screenWord(xc, yc) = value;
    return true;
  }
  const CircleSteps steps(r);
  const Wide last = steps.lastStep();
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
    Wide y = steps.rowAt(first);
    for (Wide x = first; x <= final; ++x) {
      // Within one octant y falls by at most one per step.
      if (x > first && CircleSteps::term(y) >= steps.limit(x)) --y;
      const Wide px = mirror.swapped ? xc + mirror.sx * y : xc + mirror.sx * x;
      const Wide py = mirror.swapped ? yc + mirror.sy * x : yc + mirror.sy * y;
      if (onScreen(px, py)) {
        screenWord(static_cast<int>(px), static_cast<int>(py)) = value;
        drew = true;
      }
    }
  }
  return drew;
}
