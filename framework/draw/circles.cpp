#include <cstddef>
#include <cstdint>

#include "framework/display/detail/surface.h"
#include "framework/draw/draw.h"
#include "framework/draw/detail/midpoint_walk.h"

using namespace framework::detail;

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

  // Every point of a circle that fits lies on the screen, where setPixel
  // wraps nothing: so the colour is mapped once and the words stored
  // directly, exactly the words setPixel would store.
  const Uint32 value = screenPixelValue(color);
  auto plot = [&](int px, int py) { screenWord(px, py) = value; };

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
  return true;
}
