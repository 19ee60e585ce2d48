// Reading back what a test drew: whole pixel sets instead of single pixels.
#ifndef TESTS_SUPPORT_PIXELS_H
#define TESTS_SUPPORT_PIXELS_H

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "framework/framework.h"

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

// Clears the whole screen to black (raw value 0).
void clearToBlack();
// Every pixel of the screen whose raw value is not 0, as (x, y) pairs.
PixelSet litPixels();
// The raw 32-bit word at (x, y), read straight from the surface.
std::uint32_t rawPixel(int x, int y);
// The pixels of row y from x1 to x2 inclusive.
PixelSet rowPixels(int y, int x1, int x2);
// The pixels of column x from y1 to y2 inclusive.
PixelSet columnPixels(int x, int y1, int y2);

// Clears the screen, runs draw, and returns the pixels it lit.
template <typename Draw>
PixelSet drawnBy(Draw draw) {
  clearToBlack();
  draw();
  return litPixels();
}

#endif
