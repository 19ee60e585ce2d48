#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"
#include "framework/display/detail/coordinates.h"

namespace {

using framework::detail::Wide;

// The lit run of each row, by row; fails the test when a row has a gap.
std::map<int, std::pair<int, int>> rowRuns(const PixelSet& pixels) {
  std::vector<int> first(screenHeight, INT_MAX), last(screenHeight, INT_MIN),
      count(screenHeight, 0);
  for (const auto& [x, y] : pixels) {
    first[y] = std::min(first[y], x);
    last[y] = std::max(last[y], x);
    ++count[y];
  }
  std::map<int, std::pair<int, int>> runs;
  for (int y = 0; y < screenHeight; ++y) {
    if (count[y] == 0) continue;
    EXPECT_EQ(count[y], last[y] - first[y] + 1) << "row " << y << " has a gap";
    runs[y] = {first[y], last[y]};
  }
  return runs;
}

PixelSet shiftedOntoScreen(const PixelSet& pixels, int dx, int dy) {
  PixelSet moved;
  for (const Pixel& pixel : pixels) {
    const int x = pixel.first + dx, y = pixel.second + dy;
    if (insideScreen(x, y)) moved.insert({x, y});
  }
  return moved;
}

struct DiskCase {
  int xc, yc, r;
  bool result;
  PixelSet pixels;
};

PixelSet rows(std::initializer_list<std::pair<int, std::pair<int, int>>> runs) {
  PixelSet pixels;
  for (const auto& [row, run] : runs)
    for (int x = run.first; x <= run.second; ++x) pixels.insert({x, row});
  return pixels;
}

PixelSet wholeScreen() {
  PixelSet pixels;
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 400; ++y) pixels.insert(pixels.end(), {x, y});
  return pixels;
}

TEST(Disk, FillsRowsNarrowerTowardsTopAndBottom) {
  const DiskCase cases[] = {
      {100, 100, 0, true, {{100, 100}}},
      {100, 100, 1, true, rows({{99, {100, 100}}, {100, {99, 101}}, {101, {100, 100}}})},
      {100, 100, 3, true,
       rows({{97, {100, 100}},
             {98, {98, 102}},
             {99, {97, 103}},
             {100, {97, 103}},
             {101, {97, 103}},
             {102, {98, 102}},
             {103, {100, 100}}})},
      {-5, 100, 5, true, columnPixels(0, 98, 102)},
      {-6, 100, 5, false, {}},
      {645, 100, 5, false, {}},
      {100, -6, 5, false, {}},
      {100, 406, 5, false, {}},
      // A negative radius walks no step; the bounding box test still decides the result.
      {320, 200, -1, true, {}},
      {320, 200, -1000, false, {}},
      {320, 200, INT_MIN, false, {}},
  };
  for (const DiskCase& c : cases) {
    const Drawing drawn = drawOnClearScreen([&] { return drawDisk(c.xc, c.yc, c.r, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.xc << ", " << c.yc << " radius " << c.r;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.xc << ", " << c.yc << " radius " << c.r;
  }
}

TEST(Disk, KeepsTheRowsOfTheFirstStepAtEachHeight) {
  const Drawing drawn = drawOnClearScreen([] { return drawDisk(300, 200, 10, inkColor()); });
  EXPECT_TRUE(drawn.result);
  const auto runs = rowRuns(drawn.pixels);
  ASSERT_EQ(runs.size(), 21u);
  EXPECT_EQ(runs.at(190), std::make_pair(300, 300));
  EXPECT_EQ(runs.at(210), std::make_pair(300, 300));
  // The outline of radius 10 reaches 295 to 305 on these rows.
  EXPECT_EQ(runs.at(191), std::make_pair(296, 304));
  EXPECT_EQ(runs.at(209), std::make_pair(296, 304));
  for (int row = 197; row <= 203; ++row) EXPECT_EQ(runs.at(row), std::make_pair(290, 310));
}

TEST(Disk, ClipsToTheScreenWithoutChangingItsShape) {
  struct Placement {
    int xc, yc, r;
  };
  const Placement placements[] = {{0, 0, 5},       {-5, 100, 5},  {639, 399, 7},   {645, 200, 7},
                                  {320, -7, 7},    {320, 406, 7}, {-100, 50, 150}, {700, 380, 150},
                                  {320, 200, 199}, {10, 390, 123}};
  for (const Placement& p : placements) {
    // The same disk drawn wholly on the screen, then moved into place and cut.
    const int homeX = 320, homeY = 200;
    const Drawing whole =
        drawOnClearScreen([&] { return drawDisk(homeX, homeY, p.r, inkColor()); });
    const Drawing clipped =
        drawOnClearScreen([&] { return drawDisk(p.xc, p.yc, p.r, inkColor()); });
    EXPECT_TRUE(clipped.result) << p.xc << ", " << p.yc << " radius " << p.r;
    EXPECT_EQ(clipped.pixels, shiftedOntoScreen(whole.pixels, p.xc - homeX, p.yc - homeY))
        << p.xc << ", " << p.yc << " radius " << p.r;
  }
}

TEST(Disk, HandlesRadiiAtTheEndOfTheIntRange) {
  const DiskCase cases[] = {
      {320, 200, INT_MAX, true, wholeScreen()},
      {INT_MIN, INT_MIN, INT_MAX, false, {}},
      {INT_MIN, 200, INT_MAX, false, {}},
      // The bounding box touches the screen from far away.
      {INT_MIN + 1, 200, INT_MAX, true, columnPixels(0, 0, 399)},
      {INT_MAX, 200, INT_MAX - 639, true, columnPixels(639, 0, 399)},
      {320, INT_MIN + 1, INT_MAX, true, {{320, 0}}},
      {320, INT_MAX, INT_MAX - 399, true, {{320, 399}}},
      // The box covers the screen corner, the disk does not reach it.
      {INT_MAX, INT_MAX, INT_MAX, true, {}},
      {INT_MIN + 1, INT_MIN + 1, INT_MAX, true, {}},
  };
  for (const DiskCase& c : cases) {
    const Drawing drawn = drawOnClearScreen([&] { return drawDisk(c.xc, c.yc, c.r, inkColor()); });
    EXPECT_EQ(drawn.result, c.result) << c.xc << ", " << c.yc << " radius " << c.r;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.xc << ", " << c.yc << " radius " << c.r;
  }
}

// A centre at distance r + offset from a random screen point, so that the
// rim of the disk crosses the screen; clamped into the int range.
std::pair<int, int> centreWithRimOnScreen(std::mt19937& random, int r, int offset) {
  const double angle = std::uniform_real_distribution<double>(0, 2 * M_PI)(random);
  const double distance = static_cast<double>(r) + offset;
  const double x = between(random, 0, 639) - distance * std::cos(angle);
  const double y = between(random, 0, 399) - distance * std::sin(angle);
  const auto toInt = [](double v) {
    return static_cast<int>(
        std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  };
  return {toInt(x), toInt(y)};
}

TEST(Disk, MatchesTheReferenceForAnyCentreAndRadius) {
  std::mt19937 random(45);
  for (int i = 0; i < 200; ++i) {
    int xc, yc, r;
    if (i % 10 == 0) {
      // Large disks whose rim crosses the screen: the walk jumps over the
      // steps that draw nothing, and must land where walking would.
      r = between(random, 1000, 1 << 18);
      std::tie(xc, yc) = centreWithRimOnScreen(random, r, between(random, -400, 20));
    } else if (i % 10 == 1) {
      // Any centre, with a radius whose full walk the reference can afford.
      xc = anyCoordinate(random);
      yc = anyCoordinate(random);
      r = between(random, 0, 1) ? between(random, INT_MIN, 1 << 18) : between(random, -5, 5);
    } else {
      xc = between(random, -150, 790);
      yc = between(random, -150, 550);
      r = i % 10 == 2 ? between(random, 120, 260) : between(random, -3, 120);
    }
    ReferenceCanvas expected = screenCanvas();
    const bool expectedResult = referenceDisk(expected, xc, yc, r);
    const Drawing drawn = drawOnClearScreen([&] { return drawDisk(xc, yc, r, inkColor()); });
    ASSERT_EQ(drawn.result, expectedResult) << xc << ", " << yc << " radius " << r;
    ASSERT_EQ(drawn.pixels, canvasPixels(expected)) << xc << ", " << yc << " radius " << r;
  }
}

// Half-widths the walk gives, from its invariants: the rows yc +- v keep the
// x of the first step at which y = v, the rows yc +- u the y at x = u.
long double rimHalfWidth(Wide r, Wide v) {
  if (v == r) return 0;
  return std::ceil(std::sqrt(static_cast<long double>((r - v) * (r + v)) - v - 0.5L));
}
long double sideHalfWidth(Wide r, Wide u) {
  return std::floor(0.5L + std::sqrt(static_cast<long double>((r - u) * (r + u)) - 0.25L));
}

TEST(Disk, HugeDisksFollowTheCircleRowByRow) {
  std::mt19937 random(46);
  for (int i = 0; i < 64; ++i) {
    // Radii spread evenly over the scales from 2^18 up to the end of the int range.
    const double scale = std::uniform_real_distribution<double>(18, 31)(random);
    const int r = i % 4 == 0 ? INT_MAX - between(random, 0, 5)
                             : static_cast<int>(std::min(std::exp2(scale), double{INT_MAX}));
    int xc, yc;
    if (i % 8 == 7) {
      xc = anyCoordinate(random);
      yc = anyCoordinate(random);
    } else {
      std::tie(xc, yc) = centreWithRimOnScreen(random, r, between(random, -400, 20));
    }
    const Drawing drawn = drawOnClearScreen([&] { return drawDisk(xc, yc, r, inkColor()); });
    const Wide cx = xc, cy = yc, radius = r;
    const bool boxReaches = cx + radius >= 0 && cx - radius < screenWidth && cy + radius >= 0 &&
                            cy - radius < screenHeight;
    ASSERT_EQ(drawn.result, boxReaches) << xc << ", " << yc << " radius " << r;
    const auto runs = rowRuns(drawn.pixels);
    const auto where = [&](int row) {
      return "row " + std::to_string(row) + " of " + std::to_string(xc) + ", " +
             std::to_string(yc) + " radius " + std::to_string(r);
    };
    // Rows near the diagonal of the octant may come from either family; skip them.
    const long double diagonal = radius / std::sqrt(2.0L);
    for (int row = 0; row < screenHeight; ++row) {
      const Wide offset = std::abs(row - cy);
      if (offset > radius || std::fabs(offset - diagonal) < 3) continue;
      const long double half =
          offset > diagonal ? rimHalfWidth(radius, offset) : sideHalfWidth(radius, offset);
      // The run of the row, within one pixel at each end where not cut by the screen.
      const long double left = cx - half, right = cx + half;
      const bool mustShow = right - 1 >= 0 && left + 1 <= screenWidth - 1;
      const auto found = runs.find(row);
      if (found == runs.end()) {
        EXPECT_FALSE(mustShow) << where(row);
        continue;
      }
      const auto [first, last] = found->second;
      EXPECT_GE(first, std::max(0.0L, left - 1)) << where(row);
      EXPECT_LE(first, std::max(0.0L, left + 1)) << where(row);
      EXPECT_GE(last, std::min(639.0L, right - 1)) << where(row);
      EXPECT_LE(last, std::min(639.0L, right + 1)) << where(row);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
