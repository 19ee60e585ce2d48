/*
 * Turns the screen and reference canvases into pixel sets that can be compared directly, and
 * supplies the ink and the random numbers for the drawing tests. The screen has to be black before
 * a test draws, since a leftover word that is neither 0 nor the ink's fails the readback.
 */
#include "drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "../support/channels.h"
#include "framework/display/detail/surface.h"

RgbColor inkColor() { return rgb(300, 12, 333); }

PixelSet inkPixels() {
  const std::uint32_t ink = SDL_MapRGB(screenSurface->format, 44, 12, 77);
  std::vector<Pixel> found;
  int strayWords = 0;
  // Row by row through memory, then sorted so that every insertion goes to the end of the set.
  for (int y = 0; y < screenHeight; ++y) {
    const std::uint32_t* row = framework::detail::screenRow(y);
    for (int x = 0; x < screenWidth; ++x) {
      if (row[x] == ink) {
        found.push_back({x, y});
      } else if (row[x] != 0) {
        // Counted here and checked once after the scan, so a badly wrong screen gives one failure
        // rather than thousands.
        ++strayWords;
      }
    }
  }
  EXPECT_EQ(strayWords, 0) << "pixels hold a word that is neither black nor the ink";
  std::sort(found.begin(), found.end());
  PixelSet pixels;
  for (const Pixel& p : found) pixels.insert(pixels.end(), p);
  return pixels;
}

ReferenceCanvas screenCanvas() { return ReferenceCanvas(screenWidth, screenHeight); }

PixelSet canvasPixels(const ReferenceCanvas& canvas) {
  PixelSet pixels;
  // Columns outside and rows inside follow the set's own order, so the hint at the end fits.
  for (int x = 0; x < canvas.width(); ++x)
    for (int y = 0; y < canvas.height(); ++y)
      if (canvas.word(x, y) != 0) pixels.insert(pixels.end(), {x, y});
  return pixels;
}

int between(std::mt19937& random, int low, int high) {
  // Requires low <= high.
  return std::uniform_int_distribution<int>(low, high)(random);
}

int anyCoordinate(std::mt19937& random) {
  switch (between(random, 0, 3)) {
    case 0:
      return between(random, -60, 700);
    case 1:
      return between(random, -200000, 200000);
    case 2:
      return between(random, INT_MIN, INT_MAX);
    default:
      // Moves inwards from either end by at most 5, so it cannot overflow.
      return between(random, 0, 1) ? INT_MIN + between(random, 0, 5)
                                   : INT_MAX - between(random, 0, 5);
  }
}
