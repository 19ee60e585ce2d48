#include <cstddef>
#include <cstdlib>

#include "framework/display/detail/surface.h"
#include "framework/draw/draw.h"
#include "framework/draw/detail/line_walk.h"

using namespace framework::detail;

bool drawLine(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!insideScreen(x1, y1) || !insideScreen(x2, y2)) return false;
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;

  // Every point lies on the screen, where plotting through setPixel wraps
  // nothing; so the walk moves through the surface instead and maps the
  // colour once, writing exactly the words setPixel would.
  const std::ptrdiff_t stepX = sx;
  const std::ptrdiff_t stepY = screenRowWords() * sy;
  const bool xMajor = dx >= dy;  // Ties go to x
  const int den = xMajor ? dx : dy;
  LineWalk walk;
  walk.pixel = &screenWord(x1, y1);
  walk.pixels = den + 1;
  walk.num = den / 2;
  walk.den = den;
  walk.add = xMajor ? dy : dx;
  walk.mainStep = xMajor ? stepX : stepY;
  walk.errorStep = xMajor ? stepY : stepX;
  walk.xMajor = xMajor;
  walkLine(walk, screenPixelValue(color));
  return true;
}
