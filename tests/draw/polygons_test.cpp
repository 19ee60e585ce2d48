/*
 * Checks fillPolygon and drawPolygon against hand-written pixels, against slower pixel-by-pixel
 * references, and against the simpler calls they should agree with. A filled convex polygon must
 * equal the union of its fillTriangle fan, and an outline must equal the union of its
 * drawLineClipped edges. Random polygons come from generators with fixed seeds, so a failure comes
 * back on the next run. In the random tests the expected result is true exactly when some pixel or
 * edge is expected to show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "drawing.h"

namespace {

struct Polygon {
  std::vector<int> xs, ys;
};

// The point count is taken from xs, so ys must hold at least as many values.
Drawing fill(const Polygon& p) {
  return drawOnClearScreen(
      [&] { return fillPolygon(p.xs.data(), p.ys.data(), static_cast<int>(p.xs.size()), inkColor()); });
}

// All four bounds are inclusive, while the fills leave out the right and bottom edges. A square
// with corners (1, 1) and (4, 4) is therefore expected as squareRows(1, 1, 3, 3).
PixelSet squareRows(int left, int top, int right, int bottom) {
  PixelSet pixels;
  for (int y = top; y <= bottom; ++y) {
    const PixelSet row = rowPixels(y, left, right);
    pixels.insert(row.begin(), row.end());
  }
  return pixels;
}

TEST(FillPolygon, FillsTheEvenOddInsideWithTheTopAndLeftEdges) {
  // A square with a square hole, joined by a bridge drawn there and back.
  const Polygon framed{{0, 6, 6, 0, 0, 2, 2, 4, 4, 2}, {0, 0, 6, 6, 0, 2, 4, 4, 2, 2}};
  PixelSet frame = squareRows(0, 0, 5, 5);
  for (const Pixel& hole : squareRows(2, 2, 3, 3)) frame.erase(hole);

  struct Case {
    Polygon polygon;
    bool result;
    PixelSet pixels;
  };
  // In the bow tie, row 1 is crossed at x = 1 and x = 3 and fills 1 and 2. Row 2 is crossed twice
  // at x = 2, which leaves an empty span, and row 4 is the bottom edge, which is left out.
  const Case cases[] = {
      {{{1, 4, 4, 1}, {1, 1, 4, 4}}, true, squareRows(1, 1, 3, 3)},
      {framed, true, frame},
      // A bow tie: two triangles meeting at (2, 2), which belongs to neither.
      {{{0, 4, 0, 4}, {0, 4, 4, 0}},
       true,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {1, 3}, {2, 3}}},
      {{{-5, -1, -1}, {3, 3, 8}}, false, {}},
  };
  for (const Case& c : cases) {
    const Drawing drawn = fill(c.polygon);
    EXPECT_EQ(drawn.result, c.result) << c.polygon.xs.size() << " points";
    EXPECT_EQ(drawn.pixels, c.pixels) << c.polygon.xs.size() << " points";
  }
}

// The arrays hold three points that would make a real triangle, so the count alone must stop the
// fill. The two calls after the loop turn this round: the count of 3 is good and one array is
// null.
TEST(FillPolygon, FillsNothingWithFewerThanThreePoints) {
  const int xs[] = {0, 100, 5};
  const int ys[] = {0, 100, 90};
  for (int count : {-1, 0, 1, 2}) {
    const Drawing drawn = drawOnClearScreen([&] { return fillPolygon(xs, ys, count, inkColor()); });
    EXPECT_FALSE(drawn.result) << count;
    EXPECT_EQ(drawn.pixels, PixelSet()) << count;
  }
  EXPECT_FALSE(fillPolygon(nullptr, ys, 3, inkColor()));
  EXPECT_FALSE(fillPolygon(xs, nullptr, 3, inkColor()));
}

using Huge = __int128;

// Twice the signed area of the triangle o, a, b: zero when the points are collinear, with the sign
// giving the turn. The cast comes before the multiplication because coordinates of 2e9 in size can
// differ by 4e9, and a product of 1.6e19 is too large for 64 bits.
Huge cross(long long ox, long long oy, long long ax, long long ay, long long bx, long long by) {
  return static_cast<Huge>(ax - ox) * (by - oy) - static_cast<Huge>(ay - oy) * (bx - ox);
}

// The strictly convex hull of random points around a random centre, at a
// random scale from a few pixels to most of the int range.
Polygon randomConvexPolygon(std::mt19937& random) {
  const int scales[] = {5, 60, 400, 100000, 1000000000};
  const int scale = scales[between(random, 0, 4)];
  const int cx = between(random, -100, 740);
  const int cy = between(random, -100, 500);
  std::vector<std::pair<int, int>> points;
  for (int i = between(random, 3, 12); i > 0; --i) {
    const double angle = std::uniform_real_distribution<double>(0, 6.283185307179586)(random);
    const double reach = scale * std::uniform_real_distribution<double>(0.3, 1.0)(random);
    // Clamping happens while the value is still a double, since converting one outside the int
    // range to int is undefined.
    points.push_back({static_cast<int>(std::clamp(cx + reach * std::cos(angle), -2e9, 2e9)),
                      static_cast<int>(std::clamp(cy + reach * std::sin(angle), -2e9, 2e9))});
  }
  // The chain needs its points ordered by x and then y, and std::unique only removes equal points
  // that are neighbours, so the sort comes first.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // Monotone chain, dropping collinear points.
  std::vector<std::pair<int, int>> hull(2 * points.size());
  std::size_t k = 0;
  // The first pass walks the points forwards for one side of the hull and the second walks them
  // backwards for the other. The start index keeps the second pass from popping corners of the
  // finished first side.
  for (std::size_t pass = 0; pass < 2; ++pass) {
    const std::size_t start = k;
    for (std::size_t n = 0; n < points.size(); ++n) {
      const auto& p = pass == 0 ? points[n] : points[points.size() - 1 - n];
      // The last corner is dropped while it makes no strict turn towards p. Using <= 0 instead of
      // < 0 is what removes collinear points too.
      while (k >= start + 2 &&
             cross(hull[k - 2].first, hull[k - 2].second, hull[k - 1].first, hull[k - 1].second,
                   p.first, p.second) <= 0)
        --k;
      hull[k++] = p;
    }
    // Each side ends on the point where the other begins, so its last corner is dropped to avoid
    // storing it twice.
    --k;
  }
  hull.resize(k);
  // Start anywhere on the hull.
  std::rotate(hull.begin(), hull.begin() + between(random, 0, static_cast<int>(k) - 1), hull.end());
  Polygon polygon;
  for (const auto& p : hull) {
    polygon.xs.push_back(p.first);
    polygon.ys.push_back(p.second);
  }
  return polygon;
}

// The fan has its apex at the first point: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
// As the hull starts at a random corner, the apex varies too.
TEST(FillPolygon, AConvexPolygonFillsItsTriangleFanFromTheFirstPoint) {
  std::mt19937 random(1606);
  int tried = 0;
  for (int i = 0; i < 150; ++i) {
    const Polygon p = randomConvexPolygon(random);
    if (p.xs.size() < 3) continue;
    ++tried;
    PixelSet fan;
    for (std::size_t j = 1; j + 1 < p.xs.size(); ++j) {
      const Drawing part = drawOnClearScreen([&] {
        return fillTriangle(p.xs[0], p.ys[0], p.xs[j], p.ys[j], p.xs[j + 1], p.ys[j + 1], inkColor());
      });
      fan.insert(part.pixels.begin(), part.pixels.end());
    }
    const Drawing drawn = fill(p);
    ASSERT_EQ(drawn.pixels, fan) << p.xs.size() << " points from " << p.xs[0] << ", " << p.ys[0];
    ASSERT_EQ(drawn.result, !fan.empty());
  }
  // Skipped hulls prove nothing, so most of the 150 rounds must have reached the comparison.
  EXPECT_GT(tried, 120);
}

TEST(FillPolygon, MatchesThePixelByPixelReference) {
  // Made before the first fill and asked after the last, so it covers the drawing of the whole
  // loop.
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(6116);
  for (int i = 0; i < 150; ++i) {
    Polygon p;
    const int count = between(random, 3, 9);
    for (int j = 0; j < count; ++j) {
      // In every fifth polygon the points with an even index may lie anywhere in the int range,
      // which gives very long edges next to ordinary points.
      const bool far = i % 5 == 0 && j % 2 == 0;
      p.xs.push_back(far ? anyCoordinate(random) : between(random, -60, 700));
      p.ys.push_back(far ? anyCoordinate(random) : between(random, -60, 460));
    }
    // Repeated points and horizontal edges now and then.
    if (i % 6 == 0) p.ys[1] = p.ys[0];
    // There are at least three points, so index 2 exists. When i is a multiple of 18 both changes
    // apply, and since the y copy comes first, the repeated point lies on the horizontal edge.
    if (i % 9 == 0) {
      p.xs[2] = p.xs[1];
      p.ys[2] = p.ys[1];
    }
    const PixelSet expected = referencePixels([&](ReferenceGrid& grid) {
      referenceFillPolygon(grid, p.xs.data(), p.ys.data(), count);
    });
    const Drawing drawn = fill(p);
    ASSERT_EQ(drawn.pixels, expected) << "polygon " << i;
    ASSERT_EQ(drawn.result, !expected.empty()) << "polygon " << i;
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

TEST(DrawPolygon, DrawsEachEdgeAsAClippedLineBackToTheFirstPoint) {
  std::mt19937 random(6161);
  for (int i = 0; i < 60; ++i) {
    const int count = between(random, 1, 7);
    std::vector<int> xs, ys;
    for (int j = 0; j < count; ++j) {
      xs.push_back(i % 4 == 0 ? anyCoordinate(random) : between(random, -100, 740));
      ys.push_back(i % 4 == 0 ? anyCoordinate(random) : between(random, -100, 500));
    }
    PixelSet expected;
    bool anyEdge = false;
    for (int j = 0; j < count; ++j) {
      // The wrap closes the outline. With one point the edge runs from the point to itself, and
      // with two it runs there and back.
      const int next = (j + 1) % count;
      const Drawing edge =
          drawOnClearScreen([&] { return drawLineClipped(xs[j], ys[j], xs[next], ys[next], inkColor()); });
      expected.insert(edge.pixels.begin(), edge.pixels.end());
      anyEdge |= edge.result;
    }
    // Edges wholly on the screen and edges cut by it, against the plain walk too.
    const PixelSet reference = referencePixels([&](ReferenceGrid& grid) {
      for (int j = 0; j < count; ++j) referenceLine(grid, xs[j], ys[j], xs[(j + 1) % count], ys[(j + 1) % count]);
    });
    const Drawing drawn = drawOnClearScreen([&] { return drawPolygon(xs.data(), ys.data(), count, inkColor()); });
    ASSERT_EQ(drawn.pixels, expected) << count << " points";
    ASSERT_EQ(drawn.pixels, reference) << count << " points";
    ASSERT_EQ(drawn.result, anyEdge) << count << " points";
  }
  EXPECT_FALSE(drawPolygon(nullptr, nullptr, 3, inkColor()));
}

}  // namespace
