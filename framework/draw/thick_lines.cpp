#include <algorithm>
#include <cstdlib>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

using Signed = __int128;
using Unsigned = unsigned __int128;

// The segment from a to b and a width: pixel p is inside when its distance
// to the segment is at most width / 2, that is 4 d^2 <= width^2, in exact
// integers. Past the ends d is the distance to the nearer end; between them
// d^2 = cross^2 / L with L = |b - a|^2 and cross = (p - a) x (b - a).
class Capsule {
 public:
  Capsule(Wide ax, Wide ay, Wide bx, Wide by, Wide width)
      : ax_(ax), ay_(ay), bx_(bx), by_(by), dx_(bx - ax), dy_(by - ay),
        length_(static_cast<Signed>(dx_) * dx_ + static_cast<Signed>(dy_) * dy_),
        widthSquared_(static_cast<Signed>(width) * width) {}

  bool inside(Wide x, Wide y) const {
    const Signed along = static_cast<Signed>(x - ax_) * dx_ + static_cast<Signed>(y - ay_) * dy_;
    if (along <= 0) return nearEnd(x - ax_, y - ay_);
    if (along >= length_) return nearEnd(x - bx_, y - by_);
    // |cross| < 2^67, so 2 |cross| below 2^64 is needed for its square to fit.
    Signed cross = static_cast<Signed>(x - ax_) * dy_ - static_cast<Signed>(y - ay_) * dx_;
    if (cross < 0) cross = -cross;
    if (cross >= (Signed{1} << 63)) return false;
    const Unsigned doubled = static_cast<Unsigned>(2 * cross);
    return doubled * doubled <= static_cast<Unsigned>(widthSquared_) * static_cast<Unsigned>(length_);
  }

 private:
  bool nearEnd(Wide u, Wide v) const {
    return 4 * (static_cast<Signed>(u) * u + static_cast<Signed>(v) * v) <= widthSquared_;
  }

  Wide ax_, ay_, bx_, by_, dx_, dy_;
  Signed length_, widthSquared_;
};

// Where on row y, between left and right, the capsule's distance is least,
// to within a pixel: where the segment crosses the row, or below the x of
// its end nearest the row; a flat segment's nearest point to the middle.
Wide nearestColumn(int x1, int y1, int x2, int y2, Wide y, Wide left, Wide right) {
  double x;
  if (y1 == y2) {
    x = std::clamp(static_cast<double>(left + right) / 2, static_cast<double>(std::min(x1, x2)),
                   static_cast<double>(std::max(x1, x2)));
  } else if (y >= std::min(y1, y2) && y <= std::max(y1, y2)) {
    x = x1 + static_cast<double>(y - y1) * (static_cast<double>(x2) - x1) / (static_cast<double>(y2) - y1);
  } else {
    x = std::abs(y - y1) < std::abs(y - y2) ? x1 : x2;
  }
  return static_cast<Wide>(std::clamp(x, static_cast<double>(left), static_cast<double>(right)));
}

}  // namespace

bool drawThickLine(int x1, int y1, int x2, int y2, int width, RgbColor color) {
  if (width <= 1) return drawLineClipped(x1, y1, x2, y2, color);
  if (!screenReady()) return false;
  const Capsule capsule(x1, y1, x2, y2, width);
  const Wide reach = width / 2 + 1;
  const Wide left = std::max<Wide>(std::min(x1, x2) - reach, 0);
  const Wide right = std::min<Wide>(std::max(x1, x2) + reach, screenWidth - 1);
  const Wide top = std::max<Wide>(std::min(y1, y2) - reach, 0);
  const Wide bottom = std::min<Wide>(std::max(y1, y2) + reach, screenHeight - 1);
  const Pen pen = screenPen(color);
  bool drew = false;
  for (Wide y = top; y <= bottom; ++y) {
    // The capsule is convex: the distance along a row is least within a pixel
    // of nearestColumn, and the row's pixels inside are one run around it.
    const Wide near = nearestColumn(x1, y1, x2, y2, y, left, right);
    Wide inside = near - 2;
    while (inside <= near + 2 && !(inside >= left && inside <= right && capsule.inside(inside, y))) ++inside;
    if (inside > near + 2) continue;
    Wide from = left, to = inside;  // The first pixel inside lies in from..to
    while (from < to) {
      const Wide middle = from + (to - from) / 2;
      if (capsule.inside(middle, y)) {
        to = middle;
      } else {
        from = middle + 1;
      }
    }
    Wide last = inside, beyond = right + 1;  // The last pixel inside lies in last..beyond - 1
    while (beyond - last > 1) {
      const Wide middle = last + (beyond - last) / 2;
      if (capsule.inside(middle, y)) {
        last = middle;
      } else {
        beyond = middle;
      }
    }
    drew |= fillRowClipped(static_cast<int>(y), from, last, pen);
  }
  return drew;
}
