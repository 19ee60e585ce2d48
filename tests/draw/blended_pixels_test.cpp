/*
 * Checks blending of one pixel at partial, zero and full weight, and that positions off the screen
 * leave it untouched.
 */
#include <gtest/gtest.h>

#include <climits>

#include "drawing.h"

namespace {

TEST(SetPixelBlended, MixesTheColourOverTheScreenPixel) {
  clearToBlack();
  fillRect(10, 10, 12, 10, RgbColor(100, 0, 200));
  setPixelBlended(10, 10, RgbColor(0, 255, 0), 128);
  setPixelBlended(11, 10, RgbColor(0, 255, 0), 0);
  setPixelBlended(12, 10, inkColor(), 255);
  // Weight 128 of 255 leaves 127 for the old pixel: red 100 * 127 / 255 = 49.8 gives 50, blue 200
  // * 127 / 255 = 99.6 gives 100.
  EXPECT_EQ(getPixel(10, 10), RgbColor(50, 128, 100));
  EXPECT_EQ(getPixel(11, 10), RgbColor(100, 0, 200));
  EXPECT_EQ(rawPixel(12, 10), screenPixelValue(inkColor()));
}

TEST(SetPixelBlended, IgnoresPositionsOffTheScreen) {
  const int positions[][2] = {{-1, 0}, {0, -1}, {640, 0}, {0, 400}, {INT_MIN, INT_MAX}, {INT_MAX, 5}};
  for (const auto& p : positions) {
    const Drawing drawn = drawOnClearScreen([&] {
      setPixelBlended(p[0], p[1], inkColor(), 255);
      return true;
    });
    EXPECT_EQ(drawn.pixels, PixelSet()) << p[0] << ", " << p[1];
  }
}

}  // namespace
