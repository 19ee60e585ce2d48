/*
 * Checks drawHorizontalLine and drawVerticalLine, which take the fixed row or column first and
 * then the two ends of the span. Unlike a refused line, a span with ends off the screen is cut to
 * fit, and the ends may come in either order. The result is false when the fixed coordinate is off
 * the screen or no part of the span is on it. Tables cover the borders, and a seeded test compares
 * both calls with their references.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <utility>

#include "drawing.h"

namespace {

// In the horizontal test fixed is y and the ends are x; in the vertical test it is the other way
// round. The pixels are always (x, y), so row 7 from 3 to 3 is {3, 7}.
struct SpanCase {
  int fixed, from, to;
  bool result;
  PixelSet pixels;
};

// The ends are put in order and then clamped: 700 and -20 become -20 to 700 and then 0 to 639. A
// span from -20 to -1 must be refused, not clamped to a pixel at column 0, whereas -1 to 0 keeps
// that one pixel.
TEST(HorizontalLine, SwapsClampsAndRefusesRowsOffScreen) {
  const SpanCase cases[] = {
      {5, 700, -20, true, rowPixels(5, 0, 639)},
      {5, 10, 20, true, rowPixels(5, 10, 20)},
      {5, 20, 10, true, rowPixels(5, 10, 20)},
      {7, 3, 3, true, {{3, 7}}},
      {0, -1, 0, true, {{0, 0}}},
      {399, 639, 700, true, {{639, 399}}},
      {200, INT_MIN, INT_MAX, true, rowPixels(200, 0, 639)},
      {200, INT_MAX, INT_MIN, true, rowPixels(200, 0, 639)},
      {400, 0, 10, false, {}},
      {-1, 0, 10, false, {}},
      {0, 640, 700, false, {}},
      {0, -20, -1, false, {}},
      {0, -1, -20, false, {}},
      {INT_MIN, 0, 639, false, {}},
      {INT_MAX, 0, 639, false, {}},
  };
  for (const SpanCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return drawHorizontalLine(c.fixed, c.from, c.to, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.fixed << ", " << c.from << ", " << c.to;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.fixed << ", " << c.from << ", " << c.to;
  }
}

// The limits here are 639 for the column and 399 for the ends, so 450 and 390 give rows 390 to
// 399, and 400 to 500 gives nothing.
TEST(VerticalLine, SwapsClampsAndRefusesColumnsOffScreen) {
  const SpanCase cases[] = {
      {0, -5, 5, true, columnPixels(0, 0, 5)},
      {639, 390, 450, true, columnPixels(639, 390, 399)},
      {639, 450, 390, true, columnPixels(639, 390, 399)},
      {5, 450, -3, true, columnPixels(5, 0, 399)},
      {17, 9, 9, true, {{17, 9}}},
      {320, INT_MAX, INT_MIN, true, columnPixels(320, 0, 399)},
      {640, 0, 10, false, {}},
      {-1, 0, 10, false, {}},
      {5, 400, 500, false, {}},
      {5, -10, -1, false, {}},
      {INT_MIN, 0, 399, false, {}},
      {INT_MAX, 0, 399, false, {}},
  };
  for (const SpanCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return drawVerticalLine(c.fixed, c.from, c.to, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.fixed << ", " << c.from << ", " << c.to;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.fixed << ", " << c.from << ", " << c.to;
  }
}

TEST(Spans, MatchTheReferenceForCoordinatesOfEveryScale) {
  std::mt19937 random(41);
  for (int i = 0; i < 400; ++i) {
    // Together with the choice of direction below, i modulo 4 runs through four kinds: 0 is a row
    // near the screen, 1 a row of any size, 2 a column near the screen and 3 a column of any size.
    // Rows from 400 to 640 are near but must still be refused.
    const int fixed = i % 2 ? anyCoordinate(random) : between(random, -2, 640);
    const int from = anyCoordinate(random);
    const int to = anyCoordinate(random);
    ReferenceCanvas expected = screenCanvas();
    const bool horizontal = i % 4 < 2;
    const bool expectedResult = horizontal ? referenceHorizontalLine(expected, fixed, from, to)
                                           : referenceVerticalLine(expected, fixed, from, to);
    const Drawing drawn = drawOnClearScreen([&] {
      return horizontal ? drawHorizontalLine(fixed, from, to, inkColor())
                        : drawVerticalLine(fixed, from, to, inkColor());
    });
    ASSERT_EQ(drawn.result, expectedResult)
        << (horizontal ? "row " : "column ") << fixed << ", " << from << ", " << to;
    ASSERT_EQ(drawn.pixels, canvasPixels(expected))
        << (horizontal ? "row " : "column ") << fixed << ", " << from << ", " << to;
  }
}

}  // namespace
