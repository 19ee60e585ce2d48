/*
 * Checks both fallback painters against one formula over glyphTable, first at a few fixed points
 * and then at every pixel. Areas are stored column by column, so (x, y) sits at x * height + y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/framework.h"

namespace {

// Each index wraps, so plain coordinates will do, but only non-negative ones, since % keeps the
// sign.
int ink(int code, int row, int column) { return glyphTable[code % 256][row % 8][column % 8] * 255; }

TEST(FallbackPattern, PixelFormShowsTheDiagonalGlyphInBlue) {
  std::vector<std::int32_t> area(300 * 260);
  paintFallbackPixels(area.data(), 300, 260);
  EXPECT_EQ(area[0 * 260 + 0], 0);
  // Glyph 9 / 8 = 1, row 0, column 9 % 8 = 1.
  EXPECT_EQ(area[9 * 260 + 0], 255);
  EXPECT_EQ(area[8 * 260 + 0], 0);
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 260; ++y)
      ASSERT_EQ(area[x * 260 + y], ink((x + y) / 8, y, x)) << x << ", " << y;
}

TEST(FallbackPattern, ColourFormMixesThreeLookups) {
  // Wide enough to pass x = 2048: 2057 / 8 = 257, which wraps to glyph 1.
  std::vector<RgbColor> area(2100 * 10);
  paintFallbackColors(area.data(), 2100, 10);
  auto at = [&](int x, int y) { return area[x * 10 + y]; };
  // Green reads row (9 + 0) % 8 = 1 where red and blue read row 0, so it alone is dark.
  EXPECT_EQ(at(9, 0), RgbColor(255, 0, 255));
  EXPECT_EQ(at(12, 3), RgbColor(0, 255, 255));
  EXPECT_EQ(at(0, 0), RgbColor(0, 0, 0));
  std::vector<RgbColor> square(110 * 60);
  paintFallbackColors(square.data(), 110, 60);
  EXPECT_EQ(square[100 * 60 + 50], RgbColor(255, 255, 255));
  for (int x = 0; x < 2100; ++x)
    for (int y = 0; y < 10; ++y) {
      const RgbColor c = at(x, y);
      ASSERT_EQ(c.r, ink((x + y) / 8, y, x));
      ASSERT_EQ(c.g, ink((x + y) / 8, x + y, x));
      ASSERT_EQ(c.b, ink(x / 8, y, x + y));
    }
  // The glyph index wraps after 256 diagonal blocks.
  EXPECT_EQ(at(2048 + 9, 0), at(9, 0));
}

TEST(FallbackPattern, EmptyAreasReceiveNothing) {
  // A single element serves as the whole area, so a write at index 0 would show.
  std::int32_t sentinel = 12345;
  RgbColor colourSentinel(1, 2, 3);
  paintFallbackPixels(&sentinel, 0, 5);
  paintFallbackPixels(&sentinel, 5, 0);
  paintFallbackColors(&colourSentinel, 0, 0);
  paintFallbackColors(&colourSentinel, -3, 4);
  EXPECT_EQ(sentinel, 12345);
  EXPECT_EQ(colourSentinel, RgbColor(1, 2, 3));
}

}  // namespace
