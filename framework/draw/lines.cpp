#include <cstddef>
#include <cstdlib>

#include "framework/display/surface.h"
#include "framework/draw/draw.h"

bool drawLine(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!insideScreen(x1, y1) || !insideScreen(x2, y2)) return false;
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;

  // Every point lies on the screen, where plotting through setPixel wraps
  // nothing; so the walk moves a pointer through the surface instead and
  // maps the colour once, writing exactly the words setPixel would.
  const std::ptrdiff_t stepX = sx;
  const std::ptrdiff_t stepY = screenRowWords() * sy;
  const bool xMajor = dx >= dy;  // Ties go to x
  const std::ptrdiff_t mainStep = xMajor ? stepX : stepY;
  const std::ptrdiff_t errorStep = xMajor ? stepY : stepX;
  const int den = xMajor ? dx : dy;
  const int add = xMajor ? dy : dx;
  const int count = den;
  int num = den / 2;

  const Uint32 value = screenPixelValue(color);
  Uint32* pixel = &screenWord(x1, y1);
  for (int i = 0; i <= count; ++i) {
    *pixel = value;
    num += add;
    // Greater or equal: the minor coordinate steps as soon as the error reaches den.
    if (num >= den) {
      num -= den;
      pixel += errorStep;
    }
    pixel += mainStep;
  }
  return true;
}
