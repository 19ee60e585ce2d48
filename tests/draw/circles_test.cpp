/*
 * Checks that drawCircle draws the whole outline or nothing, and that its result tells which.
 * Hand-written cases pin the edges of the screen and of the int range, then random circles are
 * compared with a reference drawn on a separate canvas. Both tests compare the full set of lit
 * pixels, so a stray pixel fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "drawing.h"

namespace {

PixelSet shifted(const PixelSet& pixels, int dx, int dy) {
  PixelSet moved;
  for (const Pixel& pixel : pixels) moved.insert({pixel.first + dx, pixel.second + dy});
  return moved;
}

const PixelSet radiusThreeAt100 = {
    {100, 97}, {100, 103}, {97, 100}, {103, 100}, {99, 97}, {101, 97}, {99, 103}, {101, 103},
    {97, 99},  {97, 101},  {103, 99}, {103, 101}, {98, 98}, {102, 98}, {98, 102}, {102, 102}};

struct CircleCase {
  int xc, yc, r;
  bool result;
  PixelSet pixels;
};

TEST(Circle, DrawsOnlyWhenItFitsWhollyOnTheScreen) {
  // A circle fits when xc - r, xc + r, yc - r and yc + r all lie on the screen. Centre (636, 396)
  // with radius 3 just reaches (639, 399), while radius 200 at (200, 200) needs row 400, one too
  // many. With INT_MAX as radius, 320 + r no longer fits in an int, yet the answer must still be
  // false.
  const CircleCase cases[] = {
      {100, 100, 3, true, radiusThreeAt100},
      {3, 100, 3, true, shifted(radiusThreeAt100, -97, 0)},
      {636, 396, 3, true, shifted(radiusThreeAt100, 536, 296)},
      {2, 100, 3, false, {}},
      {100, 397, 3, false, {}},
      {637, 100, 3, false, {}},
      {100, 2, 3, false, {}},
      {100, 100, 0, true, {{100, 100}}},
      {0, 0, 0, true, {{0, 0}}},
      {639, 399, 0, true, {{639, 399}}},
      {200, 200, 200, false, {}},
      // A negative radius walks no step.
      {320, 200, -1, true, {}},
      {320, 200, -1000, true, {}},
      {320, 200, INT_MIN, true, {}},
      {INT_MIN, INT_MIN, INT_MIN, true, {}},
      {320, 200, INT_MAX, false, {}},
      {INT_MAX, 200, 5, false, {}},
      {INT_MIN, 200, 5, false, {}},
      {INT_MAX, INT_MAX, INT_MAX, false, {}},
  };
  for (const CircleCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return drawCircle(c.xc, c.yc, c.r, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.xc << ", " << c.yc << " radius " << c.r;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.xc << ", " << c.yc << " radius " << c.r;
  }
}

TEST(Circle, MatchesTheReferenceForAnyCentreAndRadius) {
  std::mt19937 random(44);
  for (int i = 0; i < 500; ++i) {
    // One circle in five takes its values from anyCoordinate; the others stay near the screen,
    // where fitting and not fitting both occur.
    const bool extreme = i % 5 == 0;
    const int xc = extreme ? anyCoordinate(random) : between(random, -10, 650);
    const int yc = extreme ? anyCoordinate(random) : between(random, -10, 410);
    const int r = extreme ? anyCoordinate(random) : between(random, -3, 210);
    ReferenceCanvas expected = screenCanvas();
    const bool expectedResult = referenceCircle(expected, xc, yc, r);
    const Drawing drawn = drawOnClearScreen([&] { return drawCircle(xc, yc, r, inkColor()); });
    ASSERT_EQ(drawn.result, expectedResult) << xc << ", " << yc << " radius " << r;
    ASSERT_EQ(drawn.pixels, canvasPixels(expected)) << xc << ", " << yc << " radius " << r;
  }
}

}  // namespace
