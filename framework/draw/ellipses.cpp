#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;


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

// Calls drawRow(y, halfWidth, outer) for each row y of the ellipse of radii
// rx + 1/2, ry + 1/2 that lies on the screen, with its half-width and that of
// the row next farther from cy (-1 past the rim); true when any call drew.
template <typename DrawRow>
bool visitRows(int cy, int rx, int ry, DrawRow drawRow) {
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

// Radii too long to walk: those rows, found by an inside test row by row, so
// the work follows the visible rows.
bool fillEllipseByRows(int cx, int cy, int rx, int ry, const Pen& pen) {
  return visitRows(cy, rx, ry, [&](Wide y, Wide halfWidth, Wide) {
    return fillRowClipped(static_cast<int>(y), cx - halfWidth, cx + halfWidth, pen);
  });
}

// Their outline: the fill's pixels with a neighbour outside it, beyond the
// narrower of the rows above and below (the outer one) or at either end of
// the row. That makes it 8-connected and every pixel drawn once.
bool drawEllipseByRows(int cx, int cy, int rx, int ry, const Pen& pen) {
  return visitRows(cy, rx, ry, [&](Wide y, Wide halfWidth, Wide outer) {
    const Wide inner = std::min(outer, halfWidth - 1);
    if (inner < 0) return fillRowClipped(static_cast<int>(y), cx - halfWidth, cx + halfWidth, pen);
    const bool left = fillRowClipped(static_cast<int>(y), cx - halfWidth, cx - inner - 1, pen);
    const bool right = fillRowClipped(static_cast<int>(y), cx + inner + 1, cx + halfWidth, pen);
    return left || right;
  });
}

// The midpoint walk of the quadrant x >= 0, y >= 0 from (0, ry) down to y = 0,
// reported row by row: visit(y, from, to) for each y from ry down to 0 with
// the walk's points (from..to, y) of that row. Tests are made on doubled
// coordinates, so the midpoints' halves are integers: the point (u/2, v/2) is
// inside when ry^2 u^2 + rx^2 v^2 < 4 rx^2 ry^2, each product below 2^126.
template <typename Visit>
void walkQuadrant(Wide rx, Wide ry, Visit visitRow) {
  // When ry is small against rx, region 1 reaches row 0 while its slope is
  // still below 1 and stops short of x = rx; row 0 always runs to rx.
  auto visit = [&](Wide y, Wide from, Wide to) { visitRow(y, from, y == 0 ? rx : to); };
  const Unsigned128 rxSquared = static_cast<Unsigned128>(rx) * rx;
  const Unsigned128 rySquared = static_cast<Unsigned128>(ry) * ry;
  const Unsigned128 limit = 4 * rxSquared * rySquared;
  auto level = [&](Wide u, Wide v) {
    const Unsigned128 u128 = static_cast<Unsigned128>(u), v128 = static_cast<Unsigned128>(v);
    return rySquared * (u128 * u128) + rxSquared * (v128 * v128);
  };
  Wide x = 0, y = ry, rowStart = 0;
  // Region 1, while the slope is below 1: x steps, y follows the midpoint (x + 1, y - 1/2).
  while (rySquared * static_cast<Unsigned128>(x) < rxSquared * static_cast<Unsigned128>(y)) {
    if (level(2 * x + 2, 2 * y - 1) >= limit) {
      visit(y, rowStart, x);
      --y;
      rowStart = x + 1;
    }
    ++x;
  }
  visit(y, rowStart, x);
  // Region 2: y steps, x follows the midpoint (x + 1/2, y - 1).
  while (y > 0) {
    if (level(2 * x + 1, 2 * y - 2) <= limit) ++x;
    --y;
    visit(y, x, x);
  }
}

// Walks longer than this (about rx + ry steps) go by rows instead.
constexpr Wide longestWalk = Wide{1} << 22;

bool walkable(int rx, int ry) { return Wide{rx} + ry <= longestWalk; }

// False when none of the rows cy - ry to cy + ry is on the screen: no walk then.
bool rowsReachScreen(Wide cy, Wide ry) { return cy + ry >= 0 && cy - ry < screenHeight; }

// The rows cy - dy and cy + dy (once when dy is 0) that lie on the screen.
template <typename Draw>
bool eachMirroredRow(Wide cy, Wide dy, Draw draw) {
  bool drew = false;
  if (onScreen(0, cy + dy)) drew |= draw(static_cast<int>(cy + dy));
  if (dy > 0 && onScreen(0, cy - dy)) drew |= draw(static_cast<int>(cy - dy));
  return drew;
}

// What both share: the checks, the pen and the ellipses too large to walk;
// then drawRun(y, from, to, pen) for each row of the walk,
// mirrored, where from and to are the walk's outermost offsets on that row.
template <typename ByRows, typename DrawRun>
bool walkEllipse(int cx, int cy, int rx, int ry, RgbColor color, ByRows byRows, DrawRun drawRun) {
  if (!screenReady() || rx < 0 || ry < 0) return false;
  const Pen pen = screenPen(color);
  if (!walkable(rx, ry)) return byRows(cx, cy, rx, ry, pen);
  if (!rowsReachScreen(cy, ry)) return false;
  bool drew = false;
  walkQuadrant(rx, ry, [&](Wide dy, Wide from, Wide to) {
    drew |= eachMirroredRow(cy, dy, [&](int y) { return drawRun(y, from, to, pen); });
  });
  return drew;
}

// The fill's half-width of every screen row, -1 where it has none.
std::vector<Wide> fillHalfWidths(int cy, int rx, int ry) {
  std::vector<Wide> widths(static_cast<std::size_t>(screenHeight), -1);
  auto record = [&](Wide y, Wide halfWidth) {
    if (y >= 0 && y < screenHeight) widths[static_cast<std::size_t>(y)] = halfWidth;
  };
  if (!walkable(rx, ry)) {
    visitRows(cy, rx, ry, [&](Wide y, Wide halfWidth, Wide) {
      record(y, halfWidth);
      return true;
    });
  } else if (rowsReachScreen(cy, ry)) {
    walkQuadrant(rx, ry, [&](Wide dy, Wide, Wide to) {
      record(cy + dy, to);
      record(cy - dy, to);
    });
  }
  return widths;
}

}  // namespace

bool fillEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
  return walkEllipse(cx, cy, rx, ry, color, fillEllipseByRows, [&](int y, Wide, Wide to, const Pen& pen) {
    return fillRowClipped(y, cx - to, cx + to, pen);
  });
}

bool drawEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
  return walkEllipse(cx, cy, rx, ry, color, drawEllipseByRows, [&](int y, Wide from, Wide to, const Pen& pen) {
    // A run through x = 0 is one span, so its middle pixel is drawn once.
    if (from == 0) return fillRowClipped(y, cx - to, cx + to, pen);
    const bool left = fillRowClipped(y, cx - to, cx - from, pen);
    return fillRowClipped(y, cx + from, cx + to, pen) || left;
  });
}

bool drawEllipseRing(int cx, int cy, int rx, int ry, int thickness, RgbColor color) {
  if (!screenReady() || rx < 0 || ry < 0 || thickness <= 0) return false;
  const std::vector<Wide> outer = fillHalfWidths(cy, rx, ry);
  const Wide innerRx = Wide{rx} - thickness, innerRy = Wide{ry} - thickness;
  const std::vector<Wide> inner = innerRx >= 0 && innerRy >= 0
                                      ? fillHalfWidths(cy, static_cast<int>(innerRx), static_cast<int>(innerRy))
                                      : std::vector<Wide>(outer.size(), -1);
  const Pen pen = screenPen(color);
  bool drew = false;
  for (int y = 0; y < screenHeight; ++y) {
    const Wide out = outer[static_cast<std::size_t>(y)], in = inner[static_cast<std::size_t>(y)];
    if (out < 0) continue;
    if (in < 0) {
      drew |= fillRowClipped(y, cx - out, cx + out, pen);
      continue;
    }
    const bool left = fillRowClipped(y, cx - out, cx - in - 1, pen);
    drew |= fillRowClipped(y, cx + in + 1, cx + out, pen) || left;
  }
  return drew;
}
