#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/draw/clipped_rows.h"
#include "framework/draw/shapes.h"

namespace {

using Unsigned = std::uint64_t;
using Unsigned128 = unsigned __int128;

// The rows of an ellipse with radii rx, ry >= 0. Pixel (cx + dx, cy + dy) is
// inside when (dx / (rx + 1/2))^2 + (dy / (ry + 1/2))^2 <= 1: the curve runs
// through the midpoints half a pixel beyond the radii, so a radius of 0 gives
// a line one pixel wide. In integers, with a = 2rx + 1 and b = 2ry + 1:
//   (2dx)^2 b^2 <= a^2 (b^2 - (2dy)^2),
// both sides below 2^128 for |dx| <= rx and |dy| <= ry of any int radii.
class EllipseRows {
 public:
  EllipseRows(Wide rx, Wide ry)
      : rx_(rx), ry_(ry), aSquared_(square(2 * rx + 1)), bSquared_(square(2 * ry + 1)) {}

  // The half-width of row dy: the largest dx inside, -1 when |dy| > ry.
  Wide halfWidth(Wide dy) const {
    dy = dy < 0 ? -dy : dy;
    if (dy > ry_) return -1;
    const Unsigned rowLimit = bSquared_ - square(2 * dy);
    // An estimate within one or two of the answer, then made exact.
    const double estimate = (static_cast<double>(rx_) + 0.5) *
                            std::sqrt(static_cast<double>(rowLimit) / static_cast<double>(bSquared_));
    Wide dx = std::clamp<Wide>(static_cast<Wide>(estimate), 0, rx_);
    while (dx > 0 && !inside(dx, rowLimit)) --dx;
    while (dx < rx_ && inside(dx + 1, rowLimit)) ++dx;
    return dx;
  }

  // The half-width of row dy, given wider, that of a row nearer the centre:
  // a few steps in from it, or the estimate where the rim falls steeply.
  Wide narrowed(Wide dy, Wide wider) const {
    if (dy > ry_) return -1;
    const Unsigned rowLimit = bSquared_ - square(2 * dy);
    for (int step = 0; step < 4; ++step, --wider)
      if (inside(wider, rowLimit)) return wider;
    return halfWidth(dy);
  }

 private:
  static Unsigned square(Wide value) {
    return static_cast<Unsigned>(value) * static_cast<Unsigned>(value);
  }

  bool inside(Wide dx, Unsigned rowLimit) const {
    return static_cast<Unsigned128>(square(2 * dx)) * bSquared_ <=
           static_cast<Unsigned128>(aSquared_) * rowLimit;
  }

  Wide rx_, ry_;
  Unsigned aSquared_, bSquared_;
};

// The distances from cy, nearest to farthest, of the rows cy - ry to cy + ry
// that lie on the screen; false when there are none. Rows are visited by
// distance, so each half-width follows from the previous one.
bool visibleDistances(Wide cy, Wide ry, Wide* nearest, Wide* farthest, Wide* first, Wide* last) {
  *first = std::max(-ry, -cy);
  *last = std::min(ry, screenHeight - 1 - cy);
  if (*first > *last) return false;
  *nearest = *first <= 0 && *last >= 0 ? 0 : std::min(std::abs(*first), std::abs(*last));
  *farthest = std::max(-*first, *last);
  return true;
}

// Calls drawRow(y, halfWidth, outer) for each row y of the ellipse that lies
// on the screen, with its half-width and that of the row next farther from
// cy (-1 past the rim); true when any call drew. False, calling nothing, for
// a negative radius or no screen.
template <typename DrawRow>
bool visitRows(int cy, int rx, int ry, DrawRow drawRow) {
  if (!screenReady() || rx < 0 || ry < 0) return false;
  Wide nearest, farthest, first, last;
  if (!visibleDistances(cy, ry, &nearest, &farthest, &first, &last)) return false;
  const EllipseRows rows(rx, ry);
  bool drew = false;
  Wide halfWidth = rows.halfWidth(nearest);
  for (Wide d = nearest; d <= farthest; ++d) {
    const Wide outer = rows.narrowed(d + 1, halfWidth);
    if (d >= first && d <= last) drew |= drawRow(cy + d, halfWidth, outer);
    if (d > 0 && -d >= first && -d <= last) drew |= drawRow(cy - d, halfWidth, outer);
    halfWidth = outer;
  }
  return drew;
}

}  // namespace

bool fillEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
  const Uint32 value = screenPixelValue(color);
  return visitRows(cy, rx, ry, [&](Wide y, Wide halfWidth, Wide) {
    return fillRowClipped(static_cast<int>(y), cx - halfWidth, cx + halfWidth, value);
  });
}

bool drawEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
  const Uint32 value = screenPixelValue(color);
  // The outline is the fill's pixels with a neighbour outside it: beyond the
  // narrower of the rows above and below (the outer one), or at either end
  // of the row. That makes it 8-connected and every pixel drawn once.
  return visitRows(cy, rx, ry, [&](Wide y, Wide halfWidth, Wide outer) {
    const Wide inner = std::min(outer, halfWidth - 1);
    if (inner < 0) return fillRowClipped(static_cast<int>(y), cx - halfWidth, cx + halfWidth, value);
    const bool left = fillRowClipped(static_cast<int>(y), cx - halfWidth, cx - inner - 1, value);
    const bool right = fillRowClipped(static_cast<int>(y), cx + inner + 1, cx + halfWidth, value);
    return left || right;
  });
}
