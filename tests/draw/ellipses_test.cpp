/*
 * Checks the ellipse outline and fill against hand-drawn pictures, geometric properties and
 * reference routines. Each figure is drawn alone on a cleared screen and read back as a set of
 * pixels, so the order in which a routine plots them does not matter. Radii up to 64 are tried
 * exhaustively, larger ones with fixed seeds that make a run repeatable. The seeded comparisons
 * share one helper, which takes the choice of radii and the pair of references as parameters,
 * because horizontal radii above 1 << 22 are held to different references than the smaller ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"

namespace {

// One figure and what both routines must give for it: a common result, but separate pixel sets.
struct EllipseCase {
  int cx, cy, rx, ry;
  bool result;
  PixelSet outline, fill;
};

PixelSet around(int cx, int cy, const PixelSet& offsets) {
  PixelSet pixels;
  for (const Pixel& p : offsets) pixels.insert({cx + p.first, cy + p.second});
  return pixels;
}

// The '#' cells of a picture whose middle cell is (cx, cy).
PixelSet picture(int cx, int cy, const std::vector<std::string>& rows) {
  PixelSet pixels;
  // Halving rounds down, so a picture needs odd sides to have a middle cell. Five rows of nine
  // cells around (30, 30) start at row 28 and column 26, which fits radii 4 and 2.
  const int top = cy - static_cast<int>(rows.size()) / 2;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] == '#') pixels.insert({cx - static_cast<int>(rows[r].size()) / 2 + static_cast<int>(c), top + static_cast<int>(r)});
  return pixels;
}

TEST(Ellipse, DrawsTheHandDrawnSmallCases) {
  const PixelSet ringOf3 = {{0, -3}, {0, 3},  {-3, 0},  {3, 0},  {-1, -3}, {1, -3}, {-1, 3}, {1, 3},
                            {-3, -1}, {-3, 1}, {3, -1}, {3, 1}, {-2, -2}, {2, -2}, {-2, 2}, {2, 2}};
  PixelSet diskOf3;
  // Half the width of each row from dy -3 to 3, without the centre column: 1 gives 3 pixels and 3
  // gives 7, so the disk has 3 + 5 + 7 + 7 + 7 + 5 + 3 = 37 pixels.
  const int halfWidths[] = {1, 2, 3, 3, 3, 2, 1};
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -halfWidths[dy + 3]; dx <= halfWidths[dy + 3]; ++dx) diskOf3.insert({dx, dy});
  // A radius of 0 is valid and gives a line or a single point. The result is false for a negative
  // radius, and also for a valid figure wholly off the screen: centre -5 with radius 3 reaches
  // only x = -2.
  const EllipseCase cases[] = {
      {10, 10, 2, 1, true,
       around(10, 10, {{-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {2, 0}, {-1, 1}, {0, 1}, {1, 1}}),
       around(10, 10, {{-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},
                       {-1, 1}, {0, 1}, {1, 1}})},
      // A circle of radius 3: the very pixels drawCircle draws, and inside them.
      {100, 100, 3, 3, true, around(100, 100, ringOf3), around(100, 100, diskOf3)},
      // Radii 1: the walk steps diagonally from (0, 1) to (1, 0), no corner pixels.
      {20, 20, 1, 1, true, picture(20, 20, {".#.", "#.#", ".#."}), picture(20, 20, {".#.", "###", ".#."})},
      {30, 30, 4, 2, true,
       picture(30, 30, {"..#####..", ".#.....#.", "#.......#", ".#.....#.", "..#####.."}),
       picture(30, 30, {"..#####..", ".#######.", "#########", ".#######.", "..#####.."})},
      {50, 50, 0, 2, true, columnPixels(50, 48, 52), columnPixels(50, 48, 52)},
      {50, 50, 3, 0, true, rowPixels(50, 47, 53), rowPixels(50, 47, 53)},
      {50, 50, 0, 0, true, {{50, 50}}, {{50, 50}}},
      // Cut by the screen's left edge.
      {1, 10, 2, 1, true, {{0, 9}, {1, 9}, {2, 9}, {3, 10}, {0, 11}, {1, 11}, {2, 11}},
       {{0, 9}, {1, 9}, {2, 9}, {0, 10}, {1, 10}, {2, 10}, {3, 10}, {0, 11}, {1, 11}, {2, 11}}},
      {-5, 5, 3, 3, false, {}, {}},
      {50, 50, -1, 3, false, {}, {}},
      {50, 50, 3, -1, false, {}, {}},
  };
  for (const EllipseCase& c : cases) {
    const Drawing outline = drawOnClearScreen([&] { return drawEllipse(c.cx, c.cy, c.rx, c.ry, inkColor()); });
    const Drawing fill = drawOnClearScreen([&] { return fillEllipse(c.cx, c.cy, c.rx, c.ry, inkColor()); });
    EXPECT_EQ(outline.result, c.result) << c.cx << ", " << c.cy << " radii " << c.rx << ", " << c.ry;
    EXPECT_EQ(fill.result, c.result) << c.cx << ", " << c.cy << " radii " << c.rx << ", " << c.ry;
    EXPECT_EQ(outline.pixels, c.outline) << c.cx << ", " << c.cy << " radii " << c.rx << ", " << c.ry;
    EXPECT_EQ(fill.pixels, c.fill) << c.cx << ", " << c.cy << " radii " << c.rx << ", " << c.ry;
  }
}

bool eightConnected(const PixelSet& pixels) {
  // An empty set counts as connected, which also keeps begin() from being dereferenced below.
  if (pixels.empty()) return true;
  std::vector<Pixel> queue{*pixels.begin()};
  PixelSet reached{*pixels.begin()};
  // A breadth-first search by index, because push_back may move the queue's elements while it is
  // being walked.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const Pixel n{queue[next].first + dx, queue[next].second + dy};
        // The insertion succeeds only the first time a pixel is met, so each pixel is queued once
        // and the search ends.
        if (pixels.count(n) && reached.insert(n).second) queue.push_back(n);
      }
  }
  return reached.size() == pixels.size();
}

// The smallest box around a non-empty pixel set: left, top, right, bottom.
std::vector<int> boundingBox(const PixelSet& pixels) {
  // Starts inside out, so the first pixel sets all four sides. An empty set would return these
  // starting values.
  std::vector<int> box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const auto& [x, y] : pixels) {
    box[0] = std::min(box[0], x);
    box[1] = std::min(box[1], y);
    box[2] = std::max(box[2], x);
    box[3] = std::max(box[3], y);
  }
  return box;
}

PixelSet gridPixels(const ReferenceGrid& grid) {
  const auto plotted = grid.plotted();
  return PixelSet(plotted.begin(), plotted.end());
}

TEST(Ellipse, EveryRadiiUpTo64ReachTheirFourEndsAndStayConnected) {
  const int cx = 320, cy = 200;
  for (int rx = 0; rx <= 64; ++rx) {
    // The largest figure spans x 256 to 384 and y 136 to 264, so nothing is clipped and the full
    // box can be expected.
    for (int ry = 0; ry <= 64; ++ry) {
      const PixelSet outline = drawOnClearScreen([&] { return drawEllipse(cx, cy, rx, ry, inkColor()); }).pixels;
      const PixelSet fill = drawOnClearScreen([&] { return fillEllipse(cx, cy, rx, ry, inkColor()); }).pixels;
      const std::vector<int> box{cx - rx, cy - ry, cx + rx, cy + ry};
      // With a radius of 0 some ends coincide and the set merges them; with both 0 only the centre
      // is left.
      const PixelSet ends{{cx - rx, cy}, {cx + rx, cy}, {cx, cy - ry}, {cx, cy + ry}};
      for (const PixelSet* pixels : {&outline, &fill}) {
        ASSERT_EQ(boundingBox(*pixels), box) << "radii " << rx << ", " << ry;
        for (const Pixel& end : ends) ASSERT_EQ(pixels->count(end), 1u) << "radii " << rx << ", " << ry;
      }
      ASSERT_TRUE(eightConnected(outline)) << "radii " << rx << ", " << ry;
      // The references plot into a window just around the box, which is quicker than the screen.
      ReferenceGrid walk(131, 131, cx - 65, cy - 65), walkFill(131, 131, cx - 65, cy - 65);
      // The windows have 131 cells a side and start 65 before the centre, so they end 65 after it
      // and leave one spare cell around the largest radius of 64. A pixel plotted just outside the
      // box is therefore still seen.
      referenceDrawEllipseWalk(walk, cx, cy, rx, ry);
      referenceFillEllipseWalk(walkFill, cx, cy, rx, ry);
      ASSERT_EQ(outline, gridPixels(walk)) << "radii " << rx << ", " << ry;
      ASSERT_EQ(fill, gridPixels(walkFill)) << "radii " << rx << ", " << ry;
    }
  }
}

TEST(Ellipse, IsSymmetricConnectedAndFillsExactlyItsOutlineAndInside) {
  std::mt19937 random(1661);
  for (int i = 0; i < 150; ++i) {
    // One third of the figures are narrow, one third flat, and the rest have both radii up to 190.
    const int rx = between(random, 0, i % 3 == 0 ? 12 : 190);
    const int ry = between(random, 0, i % 3 == 1 ? 12 : 190);
    // Keeps the whole figure on the screen, since clipping would break the symmetry checked below.
    // The limit of 190 fits because 2 * 190 + 1 = 381 is less than the screen's height.
    const int cx = between(random, rx, screenWidth - 1 - rx);
    const int cy = between(random, ry, screenHeight - 1 - ry);
    const PixelSet outline = drawOnClearScreen([&] { return drawEllipse(cx, cy, rx, ry, inkColor()); }).pixels;
    const PixelSet fill = drawOnClearScreen([&] { return fillEllipse(cx, cy, rx, ry, inkColor()); }).pixels;
    const std::string figure = std::to_string(cx) + ", " + std::to_string(cy) + " radii " +
                               std::to_string(rx) + ", " + std::to_string(ry);
    PixelSet mirrored;
    // Reflects about the centre column: with cx = 100, x = 97 becomes 103. Comparing whole sets
    // finds both missing and extra pixels.
    for (const Pixel& p : outline) mirrored.insert({2 * cx - p.first, p.second});
    ASSERT_EQ(mirrored, outline) << figure;
    mirrored.clear();
    for (const Pixel& p : outline) mirrored.insert({p.first, 2 * cy - p.second});
    ASSERT_EQ(mirrored, outline) << figure;
    ASSERT_TRUE(eightConnected(outline)) << figure;

    std::map<int, std::pair<int, int>> rows;  // y: leftmost x, count
    for (const Pixel& p : fill) {
      // Adds a row with a count of 0 or finds the one already there, without overwriting it; the
      // count goes up below in either case.
      auto [at, fresh] = rows.try_emplace(p.second, p.first, 0);
      at->second.first = std::min(at->second.first, p.first);
      ++at->second.second;
    }
    // An unbroken row that starts at x = 10 and holds 5 pixels ends at 14, so that pixel must be
    // in the fill.
    for (const auto& [y, row] : rows)
      ASSERT_EQ(fill.count({row.first + row.second - 1, y}), 1u) << figure << ": row " << y << " has a gap";

    // A pixel is inside when its left, right, upper and lower neighbours all belong to the fill;
    // diagonal neighbours are not asked.
    PixelSet inside;
    for (const Pixel& p : fill) {
      const auto [x, y] = p;
      if (fill.count({x - 1, y}) && fill.count({x + 1, y}) && fill.count({x, y - 1}) && fill.count({x, y + 1}))
        inside.insert(p);
    }
    PixelSet outlineAndInside = outline;
    outlineAndInside.insert(inside.begin(), inside.end());
    ASSERT_EQ(outlineAndInside, fill) << figure;
    // The union above would hide an overlap, but the sizes add up only if the two sets share no
    // pixel. For radii 2 and 1 the outline has 8 pixels and the inside 3, which make the fill's
    // 11.
    ASSERT_EQ(outline.size() + inside.size(), fill.size()) << figure << ": outline pixels inside";
  }
}

// Draws count seeded ellipses, radii from radii(random, i) and centres from on
// the screen to where only the rim crosses it, and compares both routines with
// the references; returns how many fills reached the screen.
template <typename Radii, typename Outline, typename Fill>
int compareSeededEllipses(int count, Radii radii, Outline referenceOutline, Fill referenceFill) {
  // Has to be in place before the first figure is drawn and stay until the check after the loop.
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(6661);
  int reachingTheScreen = 0;
  for (int i = 0; i < count; ++i) {
    // The radii are drawn before the centre, from the same generator. Changing how many numbers a
    // figure takes changes all the figures after it.
    const std::pair<int, int> radiiOfThis = radii(random, i);
    const int rx = radiiOfThis.first;
    const int ry = radiiOfThis.second;
    // Odd figures get a centre near the screen. Even ones are shifted by rx, left when i % 4 is 0
    // and right when it is 2, so that one end of the ellipse lands between -20 and 660. The sum is
    // made in long long because rx can be INT_MAX, and is then clamped back to int.
    const int cx = i % 2 ? between(random, -50, 690) : static_cast<int>(std::clamp<long long>(
                                                          between(random, -20, 660) + (i % 4 < 2 ? -1LL : 1LL) * rx, INT_MIN, INT_MAX));
    const int cy = i % 3 ? between(random, -50, 450) : static_cast<int>(std::clamp<long long>(
                                                          between(random, -20, 420) - ry, INT_MIN, INT_MAX));
    const PixelSet outline =
        referencePixels([&](ReferenceGrid& grid) { referenceOutline(grid, cx, cy, rx, ry); });
    const PixelSet fill = referencePixels([&](ReferenceGrid& grid) { referenceFill(grid, cx, cy, rx, ry); });
    const Drawing drawnOutline = drawOnClearScreen([&] { return drawEllipse(cx, cy, rx, ry, inkColor()); });
    const Drawing drawnFill = drawOnClearScreen([&] { return fillEllipse(cx, cy, rx, ry, inkColor()); });
    EXPECT_EQ(drawnOutline.pixels, outline) << cx << ", " << cy << " radii " << rx << ", " << ry;
    EXPECT_EQ(drawnFill.pixels, fill) << cx << ", " << cy << " radii " << rx << ", " << ry;
    // The result must be true exactly when the reference has a pixel on the screen.
    EXPECT_EQ(drawnOutline.result, !outline.empty());
    EXPECT_EQ(drawnFill.result, !fill.empty());
    // Stops at the first bad figure but still reaches the guard check. The fatal ASSERT macros
    // cannot be used here, as they need a function that returns void.
    if (testing::Test::HasFailure()) break;
    reachingTheScreen += drawnFill.result;
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
  return reachingTheScreen;
}

TEST(Ellipse, MatchesTheSteppedWalkAtEveryWalkableScale) {
  const int reaching = compareSeededEllipses(
      80,
      [](std::mt19937& random, int i) {
        const int scales[] = {8, 300, 100000, 1 << 21};
        // i % 4 and i / 4 % 4 run through all 16 pairs of scales, so 80 figures cover each pair
        // five times. The braces fix the order of the two random draws, which parentheses would
        // leave open.
        return std::pair{between(random, 0, scales[i % 4]), between(random, 0, scales[(i / 4) % 4])};
      },
      referenceDrawEllipseWalk, referenceFillEllipseWalk);
  // More than half of the fills must touch the screen, or the comparisons would mostly be between
  // empty sets.
  EXPECT_GT(reaching, 40);
}

TEST(Ellipse, PastTheWalkableRadiiDrawsTheRowsOfTheInsideTest) {
  const int reaching = compareSeededEllipses(
      120,
      [](std::mt19937& random, int i) {
        const int scales[] = {1 << 23, 1 << 26, 1 << 29, INT_MAX};
        // Only rx is forced above 1 << 22, that is to 4194305 or more; ry starts at 0, so very
        // flat ellipses occur too.
        const int rx = between(random, (1 << 22) + 1, scales[i % 4]);  // Past the walk
        return std::pair{rx, between(random, 0, scales[(i / 4) % 4])};
      },
      referenceDrawEllipse, referenceFillEllipse);
  EXPECT_GT(reaching, 60);
}

}  // namespace
