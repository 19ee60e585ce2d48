/*
 * Decides outlines, thick lines, rounded rectangles and ellipse rings for grid pixels in 64 and
 * 128-bit integers, so extreme int coordinates do not overflow. Most shapes are a yes-or-no test
 * that plotWhere applies across the grid's window. Rounded corners instead follow the stepped
 * circle walk, through diskRows when filled and point by point when outlined, and the ring is the
 * difference of two filled ellipses. Corners may come in either order, as boxOf sorts them.
 */
#include "wide_shapes_reference.h"

#include <algorithm>
#include <map>
#include <utility>

#include "framework/display/detail/coordinates.h"

using framework::detail::Wide;

namespace {

using Huge = __int128;

// Every grid pixel (x, y) for which inside(x, y) holds.
template <typename Inside>
void plotWhere(ReferenceGrid& grid, Inside inside) {
  for (int gy = 0; gy < grid.height(); ++gy)
    for (int gx = 0; gx < grid.width(); ++gx)
      if (inside(grid.left() + gx, grid.top() + gy)) grid.plot(grid.left() + gx, grid.top() + gy);
}

// The edges are inclusive, so a box is right - left + 1 pixels wide.
struct Box {
  Wide left, top, right, bottom;
};

Box boxOf(int x1, int y1, int x2, int y2) {
  return {std::min<Wide>(x1, x2), std::min<Wide>(y1, y2), std::max<Wide>(x1, x2), std::max<Wide>(y1, y2)};
}

// Limits the radius to half the shorter side: a box of 10 x 6 pixels allows at most 3, and a
// negative radius becomes 0.
Wide clampedRadius(const Box& box, int radius) {
  return std::clamp<Wide>(radius, 0, std::min(box.right - box.left + 1, box.bottom - box.top + 1) / 2);
}

// drawDisk's walk stepped literally: the half-width of each row offset 0 to r.
std::map<Wide, Wide> diskRows(Wide r) {
  // For r = 3 the steps (0, 3), (1, 3), (2, 2) give the half-widths 3, 3, 2, 0 for the offsets 0
  // to 3. Row 3 keeps 0 although x reaches 1 there, because the second step has the same y.
  std::map<Wide, Wide> rows;
  auto widen = [&rows](Wide row, Wide halfWidth) {
    const Wide d = row < 0 ? -row : row;
    auto [at, fresh] = rows.try_emplace(d, halfWidth);
    if (!fresh) at->second = std::max(at->second, halfWidth);
  };
  // A row at offset y is drawn at the first step with that y only; rows at
  // offset x when x differs from y.
  Wide x = 0, y = r, p = 3 - 2 * r, previousY = -1;
  while (x <= y) {
    if (y != previousY) widen(y, x);
    if (x != y) widen(x, y);
    previousY = y;
    if (p < 0) {
      p += 4 * x + 6;
    } else {
      p += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  return rows;
}

}  // namespace

void referenceDrawRect(ReferenceGrid& grid, int x1, int y1, int x2, int y2) {
  const Box box = boxOf(x1, y1, x2, y2);
  plotWhere(grid, [&](Wide x, Wide y) {
    const bool in = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
    return in && (x == box.left || x == box.right || y == box.top || y == box.bottom);
  });
}

// Plots the pixels at most width / 2 from the segment, compared as squares to stay exact: a
// horizontal line of width 3 covers offsets up to 1 (4 <= 9, but 16 > 9), so three rows.
void referenceThickLine(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int width) {
  const Huge dx = Huge{x2} - x1, dy = Huge{y2} - y1;
  const Huge length = dx * dx + dy * dy;
  const Huge limit = Huge{width} * width;  // 4 d^2 <= width^2
  plotWhere(grid, [&](Wide x, Wide y) {
    const Huge u = Huge{x} - x1, v = Huge{y} - y1;
    const Huge along = u * dx + v * dy;
    // Before the start the distance to the end point counts, which makes a round cap. Equal end
    // points always end here, giving a disk and never reaching the division-free test below with
    // length 0.
    if (along <= 0) return 4 * (u * u + v * v) <= limit;
    if (along >= length) {
      const Huge s = Huge{x} - x2, t = Huge{y} - y2;
      return 4 * (s * s + t * t) <= limit;
    }
    // 4 cross^2 <= width^2 L, where a cross of 2^63 or more is always too far.
    Huge cross = u * dy - v * dx;
    if (cross < 0) cross = -cross;
    // Below 2^63, 4 * cross^2 stays under 2^128; the right side is at most 2^62 times 2^65, which
    // fits as well.
    if (cross >= (Huge{1} << 63)) return false;
    using Unsigned = unsigned __int128;
    return static_cast<Unsigned>(4) * static_cast<Unsigned>(cross) * static_cast<Unsigned>(cross) <=
           static_cast<Unsigned>(limit) * static_cast<Unsigned>(length);
  });
}

void referenceFillRoundedRect(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int radius) {
  const Box box = boxOf(x1, y1, x2, y2);
  const Wide r = clampedRadius(box, radius);
  const std::map<Wide, Wide> rows = diskRows(r);
  // When the radius is half of an even side the centres cross by one: 10 columns from 0 with r = 5
  // put them at 5 and 4. The middle band is then empty and the corner quarters overlap to cover
  // the box.
  const Wide centres[2][2] = {{box.left + r, box.right - r}, {box.top + r, box.bottom - r}};
  plotWhere(grid, [&](Wide x, Wide y) {
    if (x < box.left || x > box.right || y < box.top || y > box.bottom) return false;
    if (x >= centres[0][0] && x <= centres[0][1]) return true;
    if (y >= centres[1][0] && y <= centres[1][1]) return true;
    // In a corner: within that corner's quarter of the disk.
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        const Wide cx = centres[0][i], cy = centres[1][j];
        const bool quadrant = (i == 0 ? x <= cx : x >= cx) && (j == 0 ? y <= cy : y >= cy);
        const Wide d = y > cy ? y - cy : cy - y;
        // diskRows has an entry for each offset from 0 to r, so at() finds one here.
        if (quadrant && d <= r && (x > cx ? x - cx : cx - x) <= rows.at(d)) return true;
      }
    return false;
  });
}

void referenceDrawRoundedRect(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int radius) {
  const Box box = boxOf(x1, y1, x2, y2);
  const Wide r = clampedRadius(box, radius);
  const Wide left = box.left + r, right = box.right - r, top = box.top + r, bottom = box.bottom - r;
  plotWhere(grid, [&](Wide x, Wide y) {
    const bool rows = (y == box.top || y == box.bottom) && x >= left && x <= right;
    const bool columns = (x == box.left || x == box.right) && y >= top && y <= bottom;
    return rows || columns;
  });
  // drawCircle's eight mirror points of each step, kept where they lie in the corner's quadrant.
  for (const int sx : {-1, 1})
    for (const int sy : {-1, 1}) {
      const Wide cx = sx < 0 ? left : right, cy = sy < 0 ? top : bottom;
      Wide x = 0, y = r, p = 3 - 2 * r;
      while (x <= y) {
        const Wide points[8][2] = {{x, y}, {-x, -y}, {y, x}, {-y, x}, {x, -y}, {-x, y}, {y, -x}, {-y, -x}};
        // An offset of 0 belongs to both sides, so the arcs meet the straight edges, and radius 0
        // still plots the corner pixel.
        for (const auto& point : points)
          if (point[0] * sx >= 0 && point[1] * sy >= 0) grid.plot(cx + point[0], cy + point[1]);
        if (p < 0) {
          p += 4 * x + 6;
        } else {
          p += 4 * (x - y) + 10;
          --y;
        }
        ++x;
      }
    }
}

void referenceEllipseRing(ReferenceGrid& grid, int cx, int cy, int rx, int ry, int thickness) {
  if (rx < 0 || ry < 0 || thickness <= 0) return;
  ReferenceGrid outer(grid.width(), grid.height(), grid.left(), grid.top());
  ReferenceGrid inner(grid.width(), grid.height(), grid.left(), grid.top());
  referenceFillEllipseWalk(outer, cx, cy, rx, ry);
  // With either inner radius negative there is no hole and the whole ellipse is plotted. A radius
  // of exactly 0 still cuts: radii 5 and 3 with thickness 3 lose the five pixels from -2 to 2 in
  // the middle row.
  if (Wide{rx} - thickness >= 0 && Wide{ry} - thickness >= 0)
    referenceFillEllipseWalk(inner, cx, cy, rx - thickness, ry - thickness);
  for (const auto& [x, y] : outer.plotted())
    if (!inner.at(x, y)) grid.plot(x, y);
}
