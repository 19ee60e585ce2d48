#include <cstdint>

#include "framework/display/display.h"
#include "framework/draw/draw.h"

bool drawCircle(int xc, int yc, int r, RgbColor color) {
  // The fit test is done in 64 bits so that no centre and radius can
  // overflow it; a circle that passes it has a radius of at most half the
  // screen, so the walk below stays well inside the int range.
  const std::int64_t centreX = xc;
  const std::int64_t centreY = yc;
  const std::int64_t radius = r;
  if (centreX - radius < 0 || centreX + radius >= screenWidth || centreY - radius < 0 ||
      centreY + radius >= screenHeight)
    return false;
  if (r < 0) return true;  // A negative radius walks no step and plots nothing

  int x = 0;
  int y = r;
  int p = 3 - 2 * r;
  while (x <= y) {
    setPixel(xc + x, yc + y, color);
    setPixel(xc - x, yc - y, color);
    setPixel(xc + y, yc + x, color);
    setPixel(xc - y, yc + x, color);
    // At x = 0 these four would repeat the four above.
    if (x > 0) {
      setPixel(xc + x, yc - y, color);
      setPixel(xc - x, yc + y, color);
      setPixel(xc + y, yc - x, color);
      setPixel(xc - y, yc - x, color);
    }
    // Both updates use x and y as they were before this step.
    if (p < 0) {
      p += 4 * x + 6;
    } else {
      p += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  return true;
}
