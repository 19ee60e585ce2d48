#include <algorithm>
#include <cmath>
#include <cstdint>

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

// The rows of the screen that the ellipse's rows cy - ry to cy + ry reach, as
// offsets from cy; false when there are none.
bool visibleRows(Wide cy, Wide ry, Wide* first, Wide* last) {
  *first = std::max(-ry, -cy);
  *last = std::min(ry, screenHeight - 1 - cy);
  return *first <= *last;
}

}  // namespace

bool fillEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
  if (!screenReady() || rx < 0 || ry < 0) return false;
  const EllipseRows rows(rx, ry);
  Wide first, last;
  if (!visibleRows(cy, ry, &first, &last)) return false;
  const Uint32 value = screenPixelValue(color);
  bool drew = false;
  for (Wide dy = first; dy <= last; ++dy) {
    const Wide halfWidth = rows.halfWidth(dy);
    drew |= fillRowClipped(static_cast<int>(cy + dy), cx - halfWidth, cx + halfWidth, value);
  }
  return drew;
}

bool drawEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
  if (!screenReady() || rx < 0 || ry < 0) return false;
  const EllipseRows rows(rx, ry);
  Wide first, last;
  if (!visibleRows(cy, ry, &first, &last)) return false;
  const Uint32 value = screenPixelValue(color);
  bool drew = false;
  for (Wide dy = first; dy <= last; ++dy) {
    // The outline is the fill's pixels with a neighbour outside it: beyond
    // the narrower of the rows above and below (the outer one), or at either
    // end of the row. That makes it 8-connected and every pixel once.
    const int y = static_cast<int>(cy + dy);
    const Wide outer = dy < 0 ? dy - 1 : dy + 1;
    const Wide halfWidth = rows.halfWidth(dy);
    const Wide inner = std::min(rows.halfWidth(outer), halfWidth - 1);
    if (inner < 0) {
      drew |= fillRowClipped(y, cx - halfWidth, cx + halfWidth, value);
    } else {
      drew |= fillRowClipped(y, cx - halfWidth, cx - inner - 1, value);
      drew |= fillRowClipped(y, cx + inner + 1, cx + halfWidth, value);
    }
  }
  return drew;
}
