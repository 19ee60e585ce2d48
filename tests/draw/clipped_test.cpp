#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "drawing.h"

namespace {

struct LineCase {
  int x1, y1, x2, y2;
  bool result;
  PixelSet pixels;
};

TEST(DrawLineClipped, DrawsTheOnScreenPixelsOfTheWholeWalk) {
  const LineCase cases[] = {
      // The walk steps down at x = 0; the walk of the segment cut at x = 0
      // would step at x = 1 instead.
      {-1, 0, 3, 1, true, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}},
      {3, 1, -1, 0, true, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {-2, 0, 2, 2, true, {{0, 1}, {1, 2}, {2, 2}}},
      {637, 398, 642, 401, true, {{637, 398}, {638, 399}, {639, 399}}},
      {5, 5, 5, 5, true, {{5, 5}}},
      {-100, 200, 700, 200, true, rowPixels(200, 0, 639)},
      {320, INT_MIN, 320, INT_MAX, true, columnPixels(320, 0, 399)},
      // Never reaching the screen.
      {-1, -1, -1, -1, false, {}},
      {-10, 5, 5, -10, false, {}},
      {INT_MIN, INT_MIN, INT_MAX, INT_MIN, false, {}},
      {INT_MAX, 0, INT_MAX, 399, false, {}},
  };
  for (const LineCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return drawLineClipped(c.x1, c.y1, c.x2, c.y2, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

TEST(DrawLineClipped, DrawsWhatDrawLineDrawsWhereDrawLineDraws) {
  std::mt19937 random(160);
  for (int i = 0; i < 300; ++i) {
    const int x1 = between(random, 0, 639), y1 = between(random, 0, 399);
    const int x2 = between(random, 0, 639), y2 = between(random, 0, 399);
    const Drawing strict = drawOnClearScreen([&] { return drawLine(x1, y1, x2, y2, inkColor()); });
    const Drawing clipped = drawOnClearScreen([&] { return drawLineClipped(x1, y1, x2, y2, inkColor()); });
    ASSERT_TRUE(clipped.result);
    ASSERT_EQ(clipped.pixels, strict.pixels) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
}

// An end point near the screen, far off it, or near the int limits.
int lineEnd(std::mt19937& random, int size) {
  switch (between(random, 0, 2)) {
    case 0:
      return between(random, -50, size + 50);
    case 1:
      return anyCoordinate(random);
    default:
      return between(random, 0, 1) ? INT_MIN + between(random, 0, 3) : INT_MAX - between(random, 0, 3);
  }
}

TEST(DrawLineClipped, MatchesTheWalkForEndPointsAnywhere) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(1601);
  int drawnLines = 0;
  for (int i = 0; i < 3000; ++i) {
    int x1 = lineEnd(random, screenWidth), y1 = lineEnd(random, screenHeight);
    int x2 = lineEnd(random, screenWidth), y2 = lineEnd(random, screenHeight);
    // Aim some lines through the screen: through a point on it, out to the far end.
    if (i % 2 == 0) {
      const long long px = between(random, 0, 639), py = between(random, 0, 399);
      x2 = static_cast<int>(std::clamp<long long>(2 * px - x1, INT_MIN, INT_MAX));
      y2 = static_cast<int>(std::clamp<long long>(2 * py - y1, INT_MIN, INT_MAX));
    }
    const PixelSet expected = referencePixels([&](ReferenceGrid& grid) { referenceLine(grid, x1, y1, x2, y2); });
    const Drawing drawn = drawOnClearScreen([&] { return drawLineClipped(x1, y1, x2, y2, inkColor()); });
    ASSERT_EQ(drawn.pixels, expected) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
    ASSERT_EQ(drawn.result, !expected.empty());
    drawnLines += drawn.result;
  }
  EXPECT_GT(drawnLines, 1000);
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

TEST(DrawLineClipped, ShortLinesAcrossTheCornersMatchTheWalk) {
  // Every short line between points around the top-left and bottom-right
  // corners: where the walk enters and leaves the screen is exact to the step.
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  for (int corner = 0; corner < 2; ++corner) {
    auto place = [corner](int offset, int size) { return corner == 0 ? offset : size - 1 - offset; };
    for (int a = -3; a <= 1; ++a)
      for (int b = -3; b <= 1; ++b)
        for (int c = -2; c <= 4; ++c)
          for (int d = -2; d <= 4; ++d) {
            const int x1 = place(a, screenWidth), y1 = place(b, screenHeight);
            const int x2 = place(c, screenWidth), y2 = place(d, screenHeight);
            const PixelSet expected =
                referencePixels([&](ReferenceGrid& grid) { referenceLineWalk(grid, x1, y1, x2, y2); });
            const Drawing drawn = drawOnClearScreen([&] { return drawLineClipped(x1, y1, x2, y2, inkColor()); });
            ASSERT_EQ(drawn.pixels, expected) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
            ASSERT_EQ(drawn.result, !expected.empty());
          }
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

// Flat walks are stored a row at a time, whole = den / add words a row or one
// more, and the others by two walkers, from the start and from the middle.
// The slopes put num on den exactly at the end of rows (add divides den),
// rows of four words (the shortest stored a row at a time) and of three, and
// odd and even lengths; each runs in all eight directions, wholly on the
// screen and from a few steps off an edge, so that the screen cuts into a row.
TEST(DrawLineClipped, RowsAndHalvesOfTheWalkMatchTheSteppedWalk) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  struct Slope {
    int den, add;
  };
  const Slope slopes[] = {{0, 0},    {1, 0},     {1, 1},    {2, 1},     {3, 1},     {8, 2},
                          {12, 3},   {12, 4},    {15, 4},   {16, 4},    {17, 4},    {39, 13},
                          {99, 25},  {100, 25},  {101, 25}, {120, 40},  {121, 40},  {200, 1},
                          {201, 199}, {300, 150}, {301, 150}, {1000, 250}, {1001, 3}, {999, 998}};
  for (const Slope& slope : slopes)
    for (int transposed = 0; transposed < 2; ++transposed)
      for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
          for (int offScreen = 0; offScreen <= 5; ++offScreen) {
            const int dx = transposed ? slope.add : slope.den;
            const int dy = transposed ? slope.den : slope.add;
            // Centred on the minor axis; on the major axis centred, or
            // starting offScreen steps beyond the edge it moves away from.
            int x1 = screenWidth / 2 - sx * (dx / 2), y1 = screenHeight / 2 - sy * (dy / 2);
            if (offScreen > 0 && !transposed) x1 = sx > 0 ? -offScreen : screenWidth - 1 + offScreen;
            if (offScreen > 0 && transposed) y1 = sy > 0 ? -offScreen : screenHeight - 1 + offScreen;
            const int x2 = x1 + sx * dx, y2 = y1 + sy * dy;
            const PixelSet expected =
                referencePixels([&](ReferenceGrid& grid) { referenceLineWalk(grid, x1, y1, x2, y2); });
            const Drawing clipped = drawOnClearScreen([&] { return drawLineClipped(x1, y1, x2, y2, inkColor()); });
            ASSERT_EQ(clipped.pixels, expected) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
            ASSERT_EQ(clipped.result, !expected.empty());
            if (insideScreen(x1, y1) && insideScreen(x2, y2)) {
              const Drawing strict = drawOnClearScreen([&] { return drawLine(x1, y1, x2, y2, inkColor()); });
              ASSERT_EQ(strict.pixels, expected) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
            }
          }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

// The reference above evaluates the walk at each column or row; here that
// evaluation is held against the walk stepped literally, on a window of a
// virtual screen that lies where the walk runs, near the int limits too.
TEST(DrawLineClipped, TheEvaluatedWalkIsTheSteppedWalk) {
  std::mt19937 random(1610);
  for (int i = 0; i < 80; ++i) {
    const long long reach = i % 4 == 0 ? 1 << 22 : 3000;
    const int x1 = i % 2 ? INT_MAX - between(random, 0, 3) : INT_MIN + between(random, 0, 3);
    const int y1 = i % 3 ? INT_MIN + between(random, 0, 3) : between(random, -1000, 1000);
    const int x2 = static_cast<int>(x1 + (i % 2 ? -1 : 1) * between(random, 0, static_cast<int>(reach)));
    const int y2 = static_cast<int>(y1 + between(random, 0, static_cast<int>(reach)));
    // Windows at both ends and one in the middle of the walk.
    const long long centres[3][2] = {{x1, y1}, {x2, y2}, {(0LL + x1 + x2) / 2, (0LL + y1 + y2) / 2}};
    for (const auto& centre : centres) {
      ReferenceGrid stepped(700, 500, centre[0] - 350, centre[1] - 250);
      ReferenceGrid evaluated(700, 500, centre[0] - 350, centre[1] - 250);
      referenceLineWalk(stepped, x1, y1, x2, y2);
      referenceLine(evaluated, x1, y1, x2, y2);
      ASSERT_EQ(evaluated.plotted(), stepped.plotted()) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
      ASSERT_FALSE(stepped.plotted().empty());
    }
  }
}

struct RectCase {
  int x1, y1, x2, y2;
  bool result;
  PixelSet pixels;
};

PixelSet box(int left, int top, int right, int bottom) {
  PixelSet pixels;
  for (int y = top; y <= bottom; ++y) {
    const PixelSet row = rowPixels(y, left, right);
    pixels.insert(row.begin(), row.end());
  }
  return pixels;
}

TEST(FillRectClipped, FillsTheRectangleBetweenTwoCornersCutToTheScreen) {
  const RectCase cases[] = {
      {2, 3, 4, 5, true, box(2, 3, 4, 5)},
      {4, 5, 2, 3, true, box(2, 3, 4, 5)},
      {4, 3, 2, 5, true, box(2, 3, 4, 5)},
      {7, 7, 7, 7, true, {{7, 7}}},
      {600, 350, 700, 450, true, box(600, 350, 639, 399)},
      {-5, -5, 1, 2, true, box(0, 0, 1, 2)},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, true, box(0, 0, 639, 399)},
      {INT_MAX, INT_MAX, INT_MIN, 398, true, box(0, 398, 639, 399)},
      {-5, -5, -1, 100, false, {}},
      {640, 0, 700, 10, false, {}},
      {0, 400, 10, INT_MAX, false, {}},
  };
  for (const RectCase& c : cases) {
    const Drawing drawn =
        drawOnClearScreen([&] { return fillRectClipped(c.x1, c.y1, c.x2, c.y2, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
  }
}

struct CircleCase {
  int xc, yc, r;
  bool result;
  PixelSet pixels;
};

TEST(DrawCircleClipped, DrawsTheOnScreenPointsOfTheWholeCircle) {
  const CircleCase cases[] = {
      // drawCircle(100, 100, 3) shifted so that its left column (97, 99..101) is off screen.
      {2, 100, 3, true,
       {{2, 97}, {2, 103}, {5, 100}, {1, 97}, {3, 97}, {1, 103}, {3, 103}, {5, 99}, {5, 101},
        {0, 98}, {4, 98}, {0, 102}, {4, 102}}},
      {-4, 100, 3, false, {}},
      {5, 5, 0, true, {{5, 5}}},
      {-1, 5, 0, false, {}},
      {5, 5, -1, false, {}},
      // Radius INT_MAX: within sqrt(r) of the leftmost point the circle keeps to its column.
      {INT_MAX, 200, INT_MAX, true, columnPixels(0, 0, 399)},
      {320, INT_MAX, INT_MAX, true, rowPixels(0, 0, 639)},
      {320, 200, INT_MAX, false, {}},
  };
  for (const CircleCase& c : cases) {
    const Drawing drawn = drawOnClearScreen([&] { return drawCircleClipped(c.xc, c.yc, c.r, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.xc << ", " << c.yc << " radius " << c.r;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.xc << ", " << c.yc << " radius " << c.r;
  }
}

TEST(DrawCircleClipped, MatchesTheSteppedWalkOfTheWholeCircle) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(1660);
  for (int i = 0; i < 120; ++i) {
    const int scales[] = {10, 300, 5000, 3000000};
    const int r = between(random, 0, scales[i % 4]);
    // Centres whose circle runs through or near the screen.
    const double angle = std::uniform_real_distribution<double>(0, 6.283185307179586)(random);
    const int xc = static_cast<int>(between(random, -20, 660) + r * std::cos(angle));
    const int yc = static_cast<int>(between(random, -20, 420) + r * std::sin(angle));
    const PixelSet expected = referencePixels([&](ReferenceGrid& grid) { referenceCircle(grid, xc, yc, r); });
    const Drawing drawn = drawOnClearScreen([&] { return drawCircleClipped(xc, yc, r, inkColor()); });
    ASSERT_EQ(drawn.pixels, expected) << xc << ", " << yc << " radius " << r;
    ASSERT_EQ(drawn.result, !expected.empty()) << xc << ", " << yc << " radius " << r;
    if (drawCircle(xc, yc, r, inkColor())) {
      const Drawing strict = drawOnClearScreen([&] { return drawCircle(xc, yc, r, inkColor()); });
      ASSERT_EQ(strict.pixels, drawn.pixels) << xc << ", " << yc << " radius " << r;
    }
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

TEST(NewRoutines, DrawNothingBeforeTheScreenIsOpen) {
  SDL_Surface* const screen = screenSurface;
  screenSurface = nullptr;
  const int xs[] = {0, 10, 0};
  const int ys[] = {0, 0, 10};
  const RgbColor ink = inkColor();
  EXPECT_FALSE(fillTriangle(0, 0, 10, 0, 0, 10, ink));
  EXPECT_FALSE(drawTriangle(0, 0, 10, 0, 0, 10, ink));
  EXPECT_FALSE(fillPolygon(xs, ys, 3, ink));
  EXPECT_FALSE(drawPolygon(xs, ys, 3, ink));
  EXPECT_FALSE(drawEllipse(5, 5, 3, 2, ink));
  EXPECT_FALSE(fillEllipse(5, 5, 3, 2, ink));
  EXPECT_EQ(floodFill(5, 5, ink), 0);
  EXPECT_FALSE(drawLineClipped(0, 0, 5, 5, ink));
  EXPECT_FALSE(fillRectClipped(0, 0, 5, 5, ink));
  EXPECT_FALSE(drawCircleClipped(5, 5, 3, ink));
  setPixelBlended(5, 5, ink, 128);
  screenSurface = screen;
  EXPECT_EQ(drawOnClearScreen([] { return true; }).pixels, PixelSet());
}

}  // namespace
