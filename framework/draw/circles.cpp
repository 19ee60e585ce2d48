#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "framework/draw/detail/circle_walk.h"
#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/draw.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

// The walk's last step: the largest x with x <= rowAt(x).
Wide lastStep(const CircleRows& rows) {
  Wide taken = 0;
  Wide beyond = rows.radius() + 1;
  while (beyond - taken > 1) {
    const Wide middle = taken + (beyond - taken) / 2;
    if (middle <= rows.rowAt(middle)) {
      taken = middle;
    } else {
      beyond = middle;
    }
  }
  return taken;
}

// One of the eight mirror images of a step's point (x, y): (xc + sx * x,
// yc + sy * y), or with x and y swapped, (xc + sx * y, yc + sy * x).
struct Mirror {
  int sx, sy;
  bool swapped;
};

constexpr Mirror mirrors[] = {{1, 1, false},  {-1, -1, false}, {1, 1, true},  {-1, 1, true},
                              {1, -1, false}, {-1, 1, false},  {1, -1, true}, {-1, -1, true}};

// drawCircle's walk: plot(x, y) for its eight mirror points of every step.
template <typename Plot>
void walkCircle(int xc, int yc, int r, Plot plot) {
  int x = 0;
  int y = r;
  int p = 3 - 2 * r;
  while (x <= y) {
    plot(xc + x, yc + y);
    plot(xc - x, yc - y);
    plot(xc + y, yc + x);
    plot(xc - y, yc + x);
    // At x = 0 these four would repeat the four above.
    if (x > 0) {
      plot(xc + x, yc - y);
      plot(xc - x, yc + y);
      plot(xc + y, yc - x);
      plot(xc - y, yc - x);
    }
    midpointStep(x, y, p);
  }
}

// drawCircleClipped's walk for r >= 1: plot(word) for each of its on-screen
// points; true when there was one.
template <typename Plot>
bool walkCircleClipped(int xc, int yc, int r, Plot plot) {
  const CircleRows rows(r);
  const Wide last = lastStep(rows);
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

}  // namespace

bool drawCircle(int xc, int yc, int r, RgbColor color) {
  // The fit test is done in 64 bits so that no centre and radius can
  // overflow it; a circle that passes it has a radius of at most half the
  // screen, so the walk below stays well inside the int range.
  const Wide centreX = xc;
  const Wide centreY = yc;
  const Wide radius = r;
  if (centreX - radius < 0 || centreX + radius >= screenWidth || centreY - radius < 0 ||
      centreY + radius >= screenHeight)
    return false;
  if (r < 0) return true;  // A negative radius walks no step and plots nothing

  // Every point of a circle that fits lies on the screen, where setPixel
  // wraps nothing: so the colour is mapped once and the words stored
  // directly, exactly the words setPixel would store.
  const Pen pen = screenPen(color);
  if (pen.opaque()) {
    walkCircle(xc, yc, r, [&](int px, int py) { screenWord(px, py) = pen.value; });
    return true;
  }
  BlendOnce once;
  walkCircle(xc, yc, r, [&](int px, int py) { once.put(&screenWord(px, py)); });
  once.blend(pen);
  return true;
}

bool drawCircleClipped(int xc, int yc, int r, RgbColor color) {
  if (!screenReady() || r < 0) return false;
  const Pen pen = screenPen(color);
  if (r == 0) {
    if (!onScreen(xc, yc)) return false;
    penPut(pen, &screenWord(xc, yc));
    return true;
  }
  if (pen.opaque()) return walkCircleClipped(xc, yc, r, [&](Uint32* word) { *word = pen.value; });
  BlendOnce once;
  const bool drew = walkCircleClipped(xc, yc, r, [&](Uint32* word) { once.put(word); });
  once.blend(pen);
  return drew;
}
