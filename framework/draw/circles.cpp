#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "framework/draw/detail/circle_walk.h"
#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/draw.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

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
  const CircleRows rows(r);
  if (pen.opaque()) return walkMirrorsClipped(xc, yc, rows, allMirrors, [&](Uint32* word) { *word = pen.value; });
  BlendOnce once;
  const bool drew = walkMirrorsClipped(xc, yc, rows, allMirrors, [&](Uint32* word) { once.put(word); });
  once.blend(pen);
  return drew;
}
