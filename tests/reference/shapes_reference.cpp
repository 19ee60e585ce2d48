#include "shapes_reference.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/display/detail/coordinates.h"

namespace {

using framework::detail::Wide;
using Huge = __int128;

// Edge function of a -> b at p: positive inside a triangle whose vertices
// run clockwise as seen on a screen with y pointing down.
Huge edgeValue(Wide ax, Wide ay, Wide bx, Wide by, Wide px, Wide py) {
  return static_cast<Huge>(bx - ax) * (py - ay) - static_cast<Huge>(by - ay) * (px - ax);
}

// With the vertices ordered so that the inside is positive: a point on edge
// a -> b counts when the edge is a left edge (going up) or a top edge
// (horizontal, going right, the inside below it).
bool topLeft(Wide ax, Wide ay, Wide bx, Wide by) { return by < ay || (by == ay && bx > ax); }

bool insideEllipse(Wide dx, Wide dy, Wide rx, Wide ry) {
  if (rx < 0 || ry < 0) return false;
  dx = std::llabs(dx);
  dy = std::llabs(dy);
  if (dx > rx || dy > ry) return false;
  using Unsigned = unsigned __int128;
  const Unsigned a = static_cast<Unsigned>(2 * rx + 1);
  const Unsigned b = static_cast<Unsigned>(2 * ry + 1);
  const Unsigned u = static_cast<Unsigned>(2 * dx);
  const Unsigned v = static_cast<Unsigned>(2 * dy);
  // u^2 b^2 + v^2 a^2 <= a^2 b^2, without the sum that could pass 2^128.
  return u * u * (b * b) <= a * a * (b * b - v * v);
}

}  // namespace

ReferenceGrid::ReferenceGrid(int width, int height, std::int64_t left, std::int64_t top)
    : width_(width),
      height_(height),
      left_(left),
      top_(top),
      cells_(static_cast<std::size_t>(width) * height, 0) {}

void ReferenceGrid::plot(std::int64_t x, std::int64_t y) {
  if (x < left_ || y < top_ || x - left_ >= width_ || y - top_ >= height_) return;
  cells_[static_cast<std::size_t>(y - top_) * width_ + (x - left_)] = 1;
}

bool ReferenceGrid::at(std::int64_t x, std::int64_t y) const {
  if (x < left_ || y < top_ || x - left_ >= width_ || y - top_ >= height_) return false;
  return cells_[static_cast<std::size_t>(y - top_) * width_ + (x - left_)] != 0;
}

std::vector<std::pair<int, int>> ReferenceGrid::plotted() const {
  std::vector<std::pair<int, int>> pixels;
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y)
      if (cells_[static_cast<std::size_t>(y) * width_ + x])
        pixels.emplace_back(static_cast<int>(left_ + x), static_cast<int>(top_ + y));
  return pixels;
}

void referenceFillTriangle(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int x3, int y3) {
  const Huge area = edgeValue(x1, y1, x2, y2, x3, y3);
  if (area == 0) return;
  if (area < 0) {
    std::swap(x2, x3);
    std::swap(y2, y3);
  }
  const Wide xs[3] = {x1, x2, x3};
  const Wide ys[3] = {y1, y2, y3};
  for (int gy = 0; gy < grid.height(); ++gy) {
    for (int gx = 0; gx < grid.width(); ++gx) {
      const Wide px = grid.left() + gx;
      const Wide py = grid.top() + gy;
      bool inside = true;
      for (int e = 0; e < 3 && inside; ++e) {
        const int n = (e + 1) % 3;
        const Huge value = edgeValue(xs[e], ys[e], xs[n], ys[n], px, py);
        inside = value > 0 || (value == 0 && topLeft(xs[e], ys[e], xs[n], ys[n]));
      }
      if (inside) grid.plot(px, py);
    }
  }
}

void referenceFillPolygon(ReferenceGrid& grid, const int* xs, const int* ys, int count) {
  if (count < 3) return;
  for (int gy = 0; gy < grid.height(); ++gy) {
    for (int gx = 0; gx < grid.width(); ++gx) {
      const Wide px = grid.left() + gx;
      const Wide py = grid.top() + gy;
      // The ray to the right from (px + e, py + e^2) meets an edge when the
      // edge spans py + e^2 (top row <= py < bottom row) and crosses row py
      // strictly right of px: a crossing at px itself lies left of px + e.
      int crossings = 0;
      for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        Wide ax = xs[i], ay = ys[i], bx = xs[j], by = ys[j];
        if (ay == by) continue;
        if (ay > by) {
          std::swap(ax, bx);
          std::swap(ay, by);
        }
        if (py < ay || py >= by) continue;
        // ax + (bx - ax)(py - ay) / (by - ay) > px
        if (static_cast<Huge>(bx - ax) * (py - ay) > static_cast<Huge>(px - ax) * (by - ay))
          ++crossings;
      }
      if (crossings % 2 == 1) grid.plot(px, py);
    }
  }
}

void referenceLineWalk(ReferenceGrid& grid, int x1, int y1, int x2, int y2) {
  const Wide dx = std::llabs(static_cast<Wide>(x2) - x1);
  const Wide dy = std::llabs(static_cast<Wide>(y2) - y1);
  Wide x = x1;
  Wide y = y1;
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  Wide* mainCoordinate = dx >= dy ? &x : &y;
  Wide* errorCoordinate = dx >= dy ? &y : &x;
  const int mainStep = dx >= dy ? sx : sy;
  const int errorStep = dx >= dy ? sy : sx;
  const Wide den = dx >= dy ? dx : dy;
  const Wide add = dx >= dy ? dy : dx;
  Wide num = den / 2;
  for (Wide i = 0; i < den + 1; ++i) {
    grid.plot(x, y);
    num = num + add;
    if (num >= den) {
      num = num - den;
      *errorCoordinate += errorStep;
    }
    *mainCoordinate += mainStep;
  }
}

void referenceLine(ReferenceGrid& grid, int x1, int y1, int x2, int y2) {
  const Wide dx = std::llabs(static_cast<Wide>(x2) - x1);
  const Wide dy = std::llabs(static_cast<Wide>(y2) - y1);
  const bool xMajor = dx >= dy;
  const Wide den = xMajor ? dx : dy;
  const Wide add = xMajor ? dy : dx;
  const Wide mainStart = xMajor ? x1 : y1;
  const Wide minorStart = xMajor ? y1 : x1;
  const int mainSign = (xMajor ? x2 >= x1 : y2 >= y1) ? 1 : -1;
  const int minorSign = (xMajor ? y2 >= y1 : x2 >= x1) ? 1 : -1;
  const Wide windowStart = xMajor ? grid.left() : grid.top();
  const Wide windowSize = xMajor ? grid.width() : grid.height();
  // After i steps the minor coordinate has stepped floor((den / 2 + i add) / den) times.
  for (Wide m = windowStart; m < windowStart + windowSize; ++m) {
    const Wide i = (m - mainStart) * mainSign;
    if (i < 0 || i > den) continue;
    const Huge error = static_cast<Huge>(den / 2) + static_cast<Huge>(i) * add;
    const Wide minorSteps = den == 0 ? 0 : static_cast<Wide>(error / den);
    const Wide minor = minorStart + minorSign * minorSteps;
    if (xMajor) {
      grid.plot(m, minor);
    } else {
      grid.plot(minor, m);
    }
  }
}

void referenceCircle(ReferenceGrid& grid, int xc, int yc, int r) {
  Wide x = 0;
  Wide y = r;
  Wide p = 3 - 2 * static_cast<Wide>(r);
  while (x <= y) {
    const Wide points[8][2] = {{xc + x, yc + y}, {xc - x, yc - y}, {xc + y, yc + x},
                               {xc - y, yc + x}, {xc + x, yc - y}, {xc - x, yc + y},
                               {xc + y, yc - x}, {xc - y, yc - x}};
    for (const auto& point : points) grid.plot(point[0], point[1]);
    if (p < 0) {
      p += 4 * x + 6;
    } else {
      p += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
}

namespace {

// The midpoint walk, stepped literally: every quadrant point (x, y) from
// (0, ry) to y = 0, deciding on the midpoint (x + 1, y - 1/2) while the slope
// is below 1 and on (x + 1/2, y - 1) after, in doubled coordinates; then row 0
// on to (rx, 0).
std::vector<std::pair<Wide, Wide>> ellipseWalk(Wide rx, Wide ry) {
  using Signed = __int128;
  const Signed a = Signed{rx} * rx, b = Signed{ry} * ry;
  auto f = [&](Signed u, Signed v) { return b * u * u + a * v * v - 4 * a * b; };
  std::vector<std::pair<Wide, Wide>> points;
  Wide x = 0, y = ry;
  points.emplace_back(x, y);
  while (b * x < a * y) {
    if (f(2 * x + 2, 2 * y - 1) >= 0) --y;
    ++x;
    points.emplace_back(x, y);
  }
  while (y > 0) {
    if (f(2 * x + 1, 2 * y - 2) <= 0) ++x;
    --y;
    points.emplace_back(x, y);
  }
  // Row 0 runs out to rx, where the walk above stops short of it.
  while (x < rx) points.emplace_back(++x, 0);
  return points;
}

}  // namespace

void referenceDrawEllipseWalk(ReferenceGrid& grid, int cx, int cy, int rx, int ry) {
  if (rx < 0 || ry < 0) return;
  for (const auto& [x, y] : ellipseWalk(rx, ry))
    for (const Wide sx : {Wide{-1}, Wide{1}})
      for (const Wide sy : {Wide{-1}, Wide{1}}) grid.plot(cx + sx * x, cy + sy * y);
}

void referenceFillEllipseWalk(ReferenceGrid& grid, int cx, int cy, int rx, int ry) {
  if (rx < 0 || ry < 0) return;
  std::vector<Wide> halfWidth(static_cast<std::size_t>(ry) + 1, -1);
  for (const auto& [x, y] : ellipseWalk(rx, ry)) halfWidth[y] = std::max(halfWidth[y], x);
  // Only the part of each row inside the grid's window: rows reach millions of pixels.
  const Wide top = std::max<Wide>(Wide{cy} - ry, grid.top());
  const Wide bottom = std::min<Wide>(Wide{cy} + ry, grid.top() + grid.height() - 1);
  for (Wide y = top; y <= bottom; ++y) {
    const Wide w = halfWidth[std::llabs(y - cy)];
    const Wide right = std::min<Wide>(Wide{cx} + w, grid.left() + grid.width() - 1);
    for (Wide x = std::max<Wide>(Wide{cx} - w, grid.left()); x <= right; ++x) grid.plot(x, y);
  }
}

void referenceFillEllipse(ReferenceGrid& grid, int cx, int cy, int rx, int ry) {
  for (int gy = 0; gy < grid.height(); ++gy)
    for (int gx = 0; gx < grid.width(); ++gx)
      if (insideEllipse(grid.left() + gx - cx, grid.top() + gy - cy, rx, ry))
        grid.plot(grid.left() + gx, grid.top() + gy);
}

void referenceDrawEllipse(ReferenceGrid& grid, int cx, int cy, int rx, int ry) {
  for (int gy = 0; gy < grid.height(); ++gy) {
    for (int gx = 0; gx < grid.width(); ++gx) {
      const Wide dx = grid.left() + gx - cx;
      const Wide dy = grid.top() + gy - cy;
      if (!insideEllipse(dx, dy, rx, ry)) continue;
      if (!insideEllipse(dx - 1, dy, rx, ry) || !insideEllipse(dx + 1, dy, rx, ry) ||
          !insideEllipse(dx, dy - 1, rx, ry) || !insideEllipse(dx, dy + 1, rx, ry))
        grid.plot(grid.left() + gx, grid.top() + gy);
    }
  }
}

int referenceFloodFill(std::vector<std::uint32_t>& words, int width, int height, int x, int y,
                       std::uint32_t value) {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::uint32_t old = words[static_cast<std::size_t>(y) * width + x];
  if (old == value) return 0;
  std::vector<std::pair<int, int>> queue{{x, y}};
  words[static_cast<std::size_t>(y) * width + x] = value;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const auto [px, py] = queue[next];
    const int neighbours[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
    for (const auto& n : neighbours) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
      std::uint32_t& word = words[static_cast<std::size_t>(n[1]) * width + n[0]];
      if (word != old) continue;
      word = value;
      queue.push_back({n[0], n[1]});
    }
  }
  return static_cast<int>(queue.size());
}
