/*
 * Checks drawLine on a 640 by 400 screen, first against pixel sets written out by hand and then
 * against referenceLine for seeded random end points. The tests draw in ink through
 * drawOnClearScreen, which hands back the call's result and the pixels it left, and both are
 * compared. A line with an end point off the screen is refused, not clipped: it must return false
 * and leave no pixel.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>

#include "drawing.h"

namespace {

struct LineCase {
  int x1, y1, x2, y2;
  bool result;
  PixelSet pixels;
};

// A tie between two pixels goes to the one nearer the end point, so direction matters. From (0, 0)
// to (2, 1) the line is at y = 0.5 when x = 1 and takes (1, 1); drawn back from (2, 1) it takes
// (1, 0).
TEST(Line, DrawsTheDirectionDependentPixelSet) {
  const LineCase cases[] = {
      {0, 0, 4, 2, true, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {0, 0, 2, 1, true, {{0, 0}, {1, 1}, {2, 1}}},
      {2, 1, 0, 0, true, {{2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 1, 3, true, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {1, 3, 0, 0, true, {{1, 3}, {1, 2}, {0, 1}, {0, 0}}},
      {5, 5, 5, 5, true, {{5, 5}}},
      {10, 20, 7, 17, true, {{10, 20}, {9, 19}, {8, 18}, {7, 17}}},
      {0, 399, 639, 399, true, rowPixels(399, 0, 639)},
      {639, 399, 639, 0, true, columnPixels(639, 0, 399)},
  };
  for (const LineCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return drawLine(c.x1, c.y1, c.x2, c.y2, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

// The nearest bad values are -1, 640 and 400. The rows with INT_MIN and INT_MAX have differences
// such as INT_MIN - INT_MAX that do not fit in an int.
TEST(Line, DrawsNothingWhenAnEndPointIsOffScreen) {
  const LineCase cases[] = {
      {-1, 0, 5, 5, false, {}},
      {0, -1, 5, 5, false, {}},
      {5, 5, 640, 0, false, {}},
      {5, 5, 0, 400, false, {}},
      {640, 399, 0, 0, false, {}},
      {0, 0, INT_MAX, 0, false, {}},
      {INT_MIN, INT_MIN, 0, 0, false, {}},
      {INT_MAX, INT_MAX, INT_MIN, INT_MIN, false, {}},
  };
  for (const LineCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return drawLine(c.x1, c.y1, c.x2, c.y2, inkColor()); });
    EXPECT_FALSE(drawn.result) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    EXPECT_EQ(drawn.pixels, PixelSet()) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

TEST(Line, MatchesTheReferenceInEveryDirection) {
  std::mt19937 random(42);
  for (int i = 0; i < 600; ++i) {
    // Mostly on the screen, with short lines for the rounding near the ends
    // and a few end points just off it.
    const int reach = i % 3 == 0 ? 6 : 700;
    const int x1 = between(random, -1, 640);
    const int y1 = between(random, -1, 400);
    // Two rounds in each hundred take an end point of any size; the others stay within reach of
    // the first point, from -701 to 1340 at most.
    const int x2 = i % 50 == 0 ? anyCoordinate(random) : x1 + between(random, -reach, reach);
    const int y2 = i % 50 == 0 ? anyCoordinate(random) : y1 + between(random, -reach, reach);
    ReferenceCanvas expected = screenCanvas();
    const bool expectedResult = referenceLine(expected, x1, y1, x2, y2);
    const Drawing drawn = drawOnClearScreen([&] { return drawLine(x1, y1, x2, y2, inkColor()); });
    ASSERT_EQ(drawn.result, expectedResult) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
    ASSERT_EQ(drawn.pixels, canvasPixels(expected)) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
}

}  // namespace
