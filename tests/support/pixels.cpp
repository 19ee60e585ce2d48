/*
 * Clears the screen and gathers pixels into ordered sets; litPixels reads each word through
 * rawPixel, so any nonzero bit counts as lit, whichever channel holds it.
 */
#include "pixels.h"

#include "framework/display/detail/surface.h"

using namespace framework::detail;

void clearToBlack() { SDL_FillRect(screenSurface, nullptr, 0); }

std::uint32_t rawPixel(int x, int y) { return screenWord(x, y); }

PixelSet litPixels() {
  PixelSet lit;
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x)
      if (rawPixel(x, y) != 0) lit.insert({x, y});
  return lit;
}

PixelSet rowPixels(int y, int x1, int x2) {
  PixelSet pixels;
  // An x2 below x1 gives an empty set.
  for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
  return pixels;
}

PixelSet columnPixels(int x, int y1, int y2) {
  PixelSet pixels;
  for (int y = y1; y <= y2; ++y) pixels.insert({x, y});
  return pixels;
}
