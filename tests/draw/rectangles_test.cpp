/*
 * Checks fillRect and fillRectClipped, whose rules differ. fillRect refuses a corner off the
 * screen and treats the second corner as the end of a size, so swapped corners do not give the
 * same rectangle. fillRectClipped accepts corners in either order and fills whatever part is
 * visible. Expected pixels come from hand-written blocks and from referenceFillRect, and one test
 * repeats both forms on the SIMD paths that can be selected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "drawing.h"
#include "framework/display/detail/simd_paths.h"

namespace {

// The bounds are inclusive, and a right below left or a bottom below top gives an empty set. The
// end position passed to insert is only a hint for speed.
PixelSet block(int left, int top, int right, int bottom) {
  PixelSet pixels;
  for (int x = left; x <= right; ++x)
    for (int y = top; y <= bottom; ++y) pixels.insert(pixels.end(), {x, y});
  return pixels;
}

struct RectCase {
  int x1, y1, x2, y2;
  bool result;
  PixelSet pixels;
};

// The width is x2 - x1 + 1 kept in sixteen bits. From 10 to 9 it is 0 and nothing is filled, yet
// the result is still true. From 10 to 5 it is -4, which wraps to 65532 and is cut at column 639.
// From (639, 399) to (0, 0) both sizes wrap, but only the corner pixel is left before the screen
// ends.
TEST(FillRect, FillsBetweenTheCornersAsSixteenBitSizes) {
  const RectCase cases[] = {
      {0, 0, 639, 399, true, block(0, 0, 639, 399)},
      {5, 5, 7, 8, true, block(5, 5, 7, 8)},
      {9, 9, 9, 9, true, {{9, 9}}},
      // A corner one left of (above) the other: a size of 0 fills nothing.
      {10, 0, 9, 0, true, {}},
      {10, 10, 10, 9, true, {}},
      // Further left (above): the size wraps and the fill runs to the edge.
      {10, 0, 5, 0, true, rowPixels(0, 10, 639)},
      {0, 10, 0, 5, true, columnPixels(0, 10, 399)},
      {100, 100, 50, 50, true, block(100, 100, 639, 399)},
      {639, 399, 0, 0, true, {{639, 399}}},
  };
  for (const RectCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return fillRect(c.x1, c.y1, c.x2, c.y2, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

// One bad coordinate in either corner is enough for a refusal, even where the rectangle would
// overlap the screen, as from (-1, 0) to (5, 5).
TEST(FillRect, FillsNothingWhenACornerIsOffScreen) {
  struct Corners {
    int x1, y1, x2, y2;
  };
  const Corners cases[] = {
      {-1, 0, 5, 5},  {0, -1, 5, 5},      {0, 0, 640, 5},           {0, 0, 5, 400},
      {640, 0, 5, 5}, {INT_MIN, 0, 5, 5}, {0, 0, INT_MAX, INT_MAX}, {INT_MAX, INT_MIN, 0, 0},
  };
  for (const Corners& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return fillRect(c.x1, c.y1, c.x2, c.y2, inkColor()); });
    EXPECT_FALSE(drawn.result) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    EXPECT_EQ(drawn.pixels, PixelSet()) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

TEST(FillRect, MatchesTheReferenceForAnyCorners) {
  std::mt19937 random(43);
  for (int i = 0; i < 150; ++i) {
    // Every tenth round may use coordinates of any size. The others reach just one pixel past the
    // screen, so filled and refused rectangles both turn up.
    const bool extreme = i % 10 == 0;
    const int x1 = extreme ? anyCoordinate(random) : between(random, -1, 640);
    const int y1 = extreme ? anyCoordinate(random) : between(random, -1, 400);
    const int x2 = extreme ? anyCoordinate(random) : between(random, -1, 640);
    const int y2 = extreme ? anyCoordinate(random) : between(random, -1, 400);
    ReferenceCanvas expected = screenCanvas();
    const bool expectedResult = referenceFillRect(expected, x1, y1, x2, y2);
    const Drawing drawn = drawOnClearScreen([&] { return fillRect(x1, y1, x2, y2, inkColor()); });
    ASSERT_EQ(drawn.result, expectedResult) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
    ASSERT_EQ(drawn.pixels, canvasPixels(expected)) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
}

TEST(FillRect, BothFormsMatchTheirReferencesOnEverySimdPath) {
  using framework::detail::SimdPath;
  // The chosen path outlives this test, so it is kept here and put back at the end.
  const SimdPath before = framework::detail::simdPath();
  for (SimdPath path : framework::detail::allSimdPaths) {
    // A path that cannot be selected is skipped, not counted as a failure.
    if (!framework::detail::setSimdPath(path)) continue;
    // Seeding inside the loop gives every path the same 60 rectangles.
    std::mt19937 random(47);
    for (int i = 0; i < 60; ++i) {
      const int x1 = between(random, -50, 690), y1 = between(random, -50, 450);
      const int x2 = between(random, -50, 690), y2 = between(random, -50, 450);
      ReferenceCanvas expected = screenCanvas();
      const bool expectedResult = referenceFillRect(expected, x1, y1, x2, y2);
      const Drawing drawn = drawOnClearScreen([&] { return fillRect(x1, y1, x2, y2, inkColor()); });
      ASSERT_EQ(drawn.result, expectedResult) << static_cast<int>(path) << ": " << x1 << ", " << y1;
      ASSERT_EQ(drawn.pixels, canvasPixels(expected)) << static_cast<int>(path) << ": " << x1 << ", " << y1;
      // The expected clipped rectangle has its corners sorted first and is then cut to the screen.
      // Columns 30 and -20 become 0 to 30, while 690 and 650 become 650 to 639, an empty range, so
      // nothing is visible and the result must be false.
      const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), 639);
      const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), 399);
      const bool visible = left <= right && top <= bottom;
      const Drawing clipped = drawOnClearScreen([&] { return fillRectClipped(x1, y1, x2, y2, inkColor()); });
      ASSERT_EQ(clipped.result, visible) << static_cast<int>(path) << ": " << x1 << ", " << y1;
      ASSERT_EQ(clipped.pixels, visible ? block(left, top, right, bottom) : PixelSet())
          << static_cast<int>(path) << ": " << x1 << ", " << y1;
    }
  }
  ASSERT_TRUE(framework::detail::setSimdPath(before));
}

}  // namespace
