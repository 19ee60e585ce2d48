/*
 * Checks fillTriangle and drawTriangle through hand-made cases, pixel-by-pixel references and
 * properties that must hold for any triangle. A fill may not depend on the order of the vertices,
 * and triangles that share an edge must neither leave a gap nor cover a pixel twice. Both follow
 * from one rule: pixels on a top or left edge belong to the triangle, those on a right or bottom
 * edge do not. The outline is compared with three clipped lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <random>
#include <vector>

#include "drawing.h"

namespace {

struct Vertex {
  int x, y;
};

using Triangle = std::array<Vertex, 3>;

Drawing fill(const Triangle& t) {
  return drawOnClearScreen(
      [&] { return fillTriangle(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y, inkColor()); });
}

// The reference takes no part in the drawing on the screen; it marks its pixels in a grid of its
// own.
PixelSet reference(const Triangle& t) {
  return referencePixels([&](ReferenceGrid& grid) {
    referenceFillTriangle(grid, t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
  });
}

struct TriangleCase {
  Triangle triangle;
  bool result;
  PixelSet pixels;
};

// In the first case the right edge is at x = 4 - y, so row 1 spans 0 to 3 and fills 0, 1 and 2. In
// the second, row 1 spans 1.5 to 2.5 and fills only column 2, and row 0 has no width at all.
TEST(FillTriangle, FillsTheInsideWithTheTopAndLeftEdges) {
  const TriangleCase cases[] = {
      // Top and left edges are filled, the slanted right edge is not.
      {{{{0, 0}, {4, 0}, {0, 4}}},
       true,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {0, 3}}},
      // The bottom edge and the top vertex (on a right edge) are left out.
      {{{{2, 0}, {4, 4}, {0, 4}}}, true, {{2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}}},
      // The other half of the square of the first case: no pixel in common with it.
      // The right edge x = 4 belongs to the square's neighbour on the right.
      {{{{4, 0}, {4, 4}, {0, 4}}}, true, {{3, 1}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}},
      // Reaching past the top-left corner: only the part on the screen.
      {{{{-3, -3}, {5, -3}, {-3, 5}}}, true, {{0, 0}, {1, 0}, {0, 1}}},
      // Zero area: collinear or repeated vertices fill nothing.
      {{{{0, 0}, {5, 5}, {10, 10}}}, false, {}},
      {{{{7, 7}, {7, 7}, {7, 7}}}, false, {}},
      {{{{3, 3}, {3, 3}, {9, 4}}}, false, {}},
      // Wholly off the screen.
      {{{{-10, -10}, {-5, -10}, {-10, -5}}}, false, {}},
      {{{{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MIN, -1}}}, false, {}},
  };
  for (const TriangleCase& c : cases) {
    const Drawing drawn = fill(c.triangle);
    EXPECT_EQ(drawn.result, c.result) << c.triangle[0].x << ", " << c.triangle[0].y;
    EXPECT_EQ(drawn.pixels, c.pixels) << c.triangle[0].x << ", " << c.triangle[0].y;
  }
}

// At y = 0 the triangle is about half as wide as the int range and centred near x = 0, so the
// screen lies well inside it. The pixel count must then be 640 * 400 = 256000.
TEST(FillTriangle, CoversTheScreenWhenItsVerticesLieAtTheIntLimits) {
  const Drawing drawn = fill({{{INT_MIN, INT_MAX}, {0, INT_MIN}, {INT_MAX, INT_MAX}}});
  EXPECT_TRUE(drawn.result);
  EXPECT_EQ(drawn.pixels.size(), static_cast<std::size_t>(screenWidth) * screenHeight);
}

// The index picks the kind: every fourth triangle has vertices of any size, and every seventh
// repeats a vertex, so its area is zero and a fill must leave nothing.
Triangle randomTriangle(std::mt19937& random, int i) {
  Triangle t;
  for (Vertex& v : t) {
    if (i % 4 == 0) {
      v = {anyCoordinate(random), anyCoordinate(random)};
    } else {
      v = {between(random, -80, 720), between(random, -80, 480)};
    }
  }
  if (i % 7 == 0) t[2] = t[0];  // Degenerate now and then
  return t;
}

TEST(FillTriangle, MatchesThePixelByPixelReferenceInEveryVertexOrder) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(16);
  for (int i = 0; i < 120; ++i) {
    Triangle t = randomTriangle(random, i);
    // Worked out once, before the vertices are reordered, because every order must give the same
    // pixels.
    const PixelSet expected = reference(t);
    // std::next_permutation reaches all orders only when it starts from the sorted one, and it has
    // to use the same comparison. Three different vertices give 6 orders, and a repeated vertex
    // leaves 3.
    std::sort(t.begin(), t.end(), [](Vertex a, Vertex b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    do {
      const Drawing drawn = fill(t);
      ASSERT_EQ(drawn.pixels, expected) << t[0].x << " " << t[0].y << " " << t[1].x << " " << t[1].y
                                        << " " << t[2].x << " " << t[2].y;
      ASSERT_EQ(drawn.result, !expected.empty());
    } while (std::next_permutation(t.begin(), t.end(), [](Vertex a, Vertex b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    }));
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

// Grid lines from far beyond one edge of the screen to far beyond the other.
std::vector<int> gridLines(std::mt19937& random, int size) {
  // The lines must be in ascending order or the quads between them would turn over. Two lie far
  // before the screen, at the int limit and at -1000 or beyond, and two lie far after it in the
  // same way.
  std::vector<int> lines{INT_MIN + between(random, 0, 5), -between(random, 1000, 9000000)};
  // The lines across the screen start a little before it and are at least 20 apart.
  for (int at = -between(random, 5, 40); at < size + 40; at += between(random, 20, 60)) lines.push_back(at);
  lines.push_back(size + between(random, 1000, 9000000));
  lines.push_back(INT_MAX - between(random, 0, 5));
  return lines;
}

TEST(FillTriangle, AGridOfQuadsSplitIntoTrianglesCoversEveryPixelOnce) {
  std::mt19937 random(1616);
  for (int round = 0; round < 3; ++round) {
    const std::vector<int> columns = gridLines(random, screenWidth);
    const std::vector<int> rows = gridLines(random, screenHeight);
    // Interior vertices move by a few pixels, too little to make a quad concave.
    std::vector<std::vector<Vertex>> vertices(columns.size(), std::vector<Vertex>(rows.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
      for (std::size_t j = 0; j < rows.size(); ++j) {
        // The first two and last two lines in each direction stay where they are. Inner neighbours
        // are at least 20 apart and each moves by at most 4, so 12 or more is left between them.
        const bool inner = i > 1 && j > 1 && i + 2 < columns.size() && j + 2 < rows.size();
        vertices[i][j] = {columns[i] + (inner ? between(random, -4, 4) : 0),
                          rows[j] + (inner ? between(random, -4, 4) : 0)};
      }
    }
    std::vector<int> covered(static_cast<std::size_t>(screenWidth) * screenHeight, 0);
    // Mapped to the screen's own format so that it can be compared with raw pixels. It has to be
    // the colour that inkColor() draws with, or nothing would be counted.
    const std::uint32_t ink = SDL_MapRGB(screenSurface->format, 44, 12, 77);
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
      for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        // The corners go round the quad from a at the top left to b, c and d, so a and c are
        // opposite, as are b and d.
        const Vertex a = vertices[i][j], b = vertices[i + 1][j];
        const Vertex c = vertices[i + 1][j + 1], d = vertices[i][j + 1];
        const bool mainDiagonal = between(random, 0, 1) == 1;
        // The quad is split along a-c or b-d at random, so shared edges slope both ways.
        Triangle halves[2] = {mainDiagonal ? Triangle{a, b, c} : Triangle{a, b, d},
                              mainDiagonal ? Triangle{a, c, d} : Triangle{b, c, d}};
        for (Triangle& t : halves) {
          // Two triangles that share an edge now receive its ends in unrelated orders, which must
          // not change who owns its pixels.
          std::shuffle(t.begin(), t.end(), random);
          // Clearing before each triangle means that the ink found afterwards is its own. The
          // result of the fill is not used, as many of these quads lie wholly off the screen.
          clearToBlack();
          fillTriangle(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y, inkColor());
          for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
              if (rawPixel(x, y) == ink) ++covered[static_cast<std::size_t>(y) * screenWidth + x];
        }
      }
    }
    // A count of 0 means that both neighbours left a pixel out, and a count above 1 that more than
    // one claimed it.
    int uncovered = 0, twice = 0;
    for (int count : covered) {
      uncovered += count == 0;
      twice += count > 1;
    }
    EXPECT_EQ(uncovered, 0) << "round " << round;
    EXPECT_EQ(twice, 0) << "round " << round;
  }
}

TEST(DrawTriangle, DrawsItsThreeEdgesAsClippedLines) {
  std::mt19937 random(61);
  for (int i = 0; i < 60; ++i) {
    const Triangle t = randomTriangle(random, i);
    PixelSet expected;
    bool anyEdge = false;
    for (int e = 0; e < 3; ++e) {
      // The wrap makes the third edge run from vertex 2 back to vertex 0.
      const Vertex a = t[e], b = t[(e + 1) % 3];
      const Drawing edge = drawOnClearScreen([&] { return drawLineClipped(a.x, a.y, b.x, b.y, inkColor()); });
      expected.insert(edge.pixels.begin(), edge.pixels.end());
      anyEdge |= edge.result;
    }
    // A second expectation that does not use drawLineClipped, so a mistake shared by that call and
    // drawTriangle would still show.
    const PixelSet reference = referencePixels([&](ReferenceGrid& grid) {
      for (int e = 0; e < 3; ++e) referenceLine(grid, t[e].x, t[e].y, t[(e + 1) % 3].x, t[(e + 1) % 3].y);
    });
    const Drawing drawn = drawOnClearScreen(
        [&] { return drawTriangle(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y, inkColor()); });
    ASSERT_EQ(drawn.pixels, expected);
    ASSERT_EQ(drawn.pixels, reference);
    ASSERT_EQ(drawn.result, anyEdge);
  }
}

}  // namespace
