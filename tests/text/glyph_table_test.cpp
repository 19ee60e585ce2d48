// The built-in 8x8 glyph table, checked as data (drawing is tested with text printing).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/text/glyph_table.h"

namespace {

using Rgb = std::array<int, 3>;

// Row r of glyph c as a byte, column 0 as the most significant bit (the form the rows are quoted in).
int rowBits(int c, int r) {
  int bits = 0;
  for (int k = 0; k < 8; ++k) bits = bits * 2 + glyphTable[c][r][k];
  return bits;
}

// Column k of glyph c as a byte, row 0 as the most significant bit.
int columnBits(int c, int k) {
  int bits = 0;
  for (int r = 0; r < 8; ++r) bits = bits * 2 + glyphTable[c][r][k];
  return bits;
}

int inkCount(int c) {
  int count = 0;
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) count += glyphTable[c][r][k];
  return count;
}

// Number of separate runs of set bits in an 8-bit value.
int runs(int bits) {
  int count = 0;
  for (int i = 7; i >= 0; --i)
    if ((bits >> i & 1) && (i == 7 || !(bits >> (i + 1) & 1))) ++count;
  return count;
}

}  // namespace

TEST(GlyphTable, IsSixteenKilobytesOfZeroOrOne) {
  static_assert(sizeof(glyphTable) == 16384, "256 x 8 x 8 bytes");
  const unsigned char* bytes = &glyphTable[0][0][0];
  for (int i = 0; i < 16384; ++i) ASSERT_LE(bytes[i], 1) << "flat index " << i;
  // Layout: glyph c, row r, column k at flat index c * 64 + r * 8 + k.
  EXPECT_EQ(&glyphTable[65][3][5], bytes + 65 * 64 + 3 * 8 + 5);
}

TEST(GlyphTable, TellingRowsAreExact) {
  struct Telling {
    int code;
    std::array<int, 8> rows;
  };
  const std::vector<Telling> telling = {
      {0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},
      {2, {0x7E, 0xFF, 0xDB, 0xFF, 0xC3, 0xE7, 0xFF, 0x7E}},
      {3, {0x6C, 0xFE, 0xFE, 0xFE, 0x7C, 0x38, 0x10, 0x00}},
      {32, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {33, {0x30, 0x78, 0x78, 0x30, 0x30, 0x00, 0x30, 0x00}},
      {45, {0x00, 0x00, 0x00, 0xFC, 0x00, 0x00, 0x00, 0x00}},
      {46, {0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x30, 0x00}},
      {48, {0x78, 0xCC, 0xDC, 0xFC, 0xEC, 0xCC, 0x78, 0x00}},
      {49, {0x30, 0xF0, 0x30, 0x30, 0x30, 0x30, 0xFC, 0x00}},
      {50, {0x78, 0xCC, 0x0C, 0x38, 0x60, 0xCC, 0xFC, 0x00}},
      {51, {0x78, 0xCC, 0x0C, 0x38, 0x0C, 0xCC, 0x78, 0x00}},
      {52, {0x1C, 0x3C, 0x6C, 0xCC, 0xFE, 0x0C, 0x0C, 0x00}},
      {53, {0xFC, 0xC0, 0xF8, 0x0C, 0x0C, 0xCC, 0x78, 0x00}},
      {54, {0x38, 0x60, 0xC0, 0xF8, 0xCC, 0xCC, 0x78, 0x00}},
      {55, {0xFC, 0xCC, 0x0C, 0x18, 0x30, 0x60, 0x60, 0x00}},
      {56, {0x78, 0xCC, 0xCC, 0x78, 0xCC, 0xCC, 0x78, 0x00}},
      {57, {0x78, 0xCC, 0xCC, 0x7C, 0x0C, 0x18, 0x70, 0x00}},
      {58, {0x00, 0x00, 0x30, 0x30, 0x00, 0x30, 0x30, 0x00}},
      {65, {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
      {97, {0x00, 0x00, 0x78, 0x0C, 0x7C, 0xCC, 0x76, 0x00}},
      {102, {0x38, 0x6C, 0x60, 0xF0, 0x60, 0x60, 0xF0, 0x00}},
      {103, {0x00, 0x00, 0x76, 0xCC, 0xCC, 0x7C, 0x0C, 0xF8}},
      {112, {0x00, 0x00, 0xDC, 0x66, 0x66, 0x7C, 0x60, 0xF0}},
      {115, {0x00, 0x00, 0x7C, 0xC0, 0x78, 0x0C, 0xF8, 0x00}},
      {176, {0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88}},
      {177, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
      {178, {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77}},
      {179, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},
      {196, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},
      {219, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {255, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Telling& t : telling)
    for (int r = 0; r < 8; ++r)
      EXPECT_EQ(rowBits(t.code, r), t.rows[r]) << "code " << t.code << " row " << r;
}

TEST(GlyphTable, PrintableAsciiKeepsColumnSevenBlank) {
  for (int c = 33; c <= 126; ++c) {
    if (c == '*' || c == '_') continue;
    EXPECT_EQ(columnBits(c, 7), 0) << "code " << c;
  }
}

TEST(GlyphTable, PrintableAsciiKeepsRowSevenBlankExceptDescenders) {
  const std::vector<int> descenders = {',', ';', '_', 'g', 'j', 'p', 'q', 'y'};
  for (int c = 33; c <= 126; ++c) {
    bool descends = false;
    for (int d : descenders) descends = descends || c == d;
    if (descends)
      EXPECT_NE(rowBits(c, 7), 0) << "code " << c << " should reach row 7";
    else
      EXPECT_EQ(rowBits(c, 7), 0) << "code " << c;
  }
}

TEST(GlyphTable, ExactlyThreeBlankGlyphsAndOneFullGlyph) {
  std::vector<int> blank, full;
  for (int c = 0; c < 256; ++c) {
    if (inkCount(c) == 0) blank.push_back(c);
    if (inkCount(c) == 64) full.push_back(c);
  }
  EXPECT_EQ(blank, (std::vector<int>{0, 32, 255}));
  EXPECT_EQ(full, (std::vector<int>{219}));
}

// Box pieces 179-218: each arm (up, down, left, right) is none (0), single (1) or double
// (2), as named by code page 437. Where a piece has an arm its edge shows exactly the
// profile of the straight line of that kind (179 and 186 vertically, 196 and 205
// horizontally), and where it has none the edge is blank, so any two neighbours join.
TEST(GlyphTable, BoxPiecesMeetTheirNeighboursAtTheEdges) {
  // Straight lines: every row (column) the same, the double one two separate strokes.
  for (int r = 1; r < 8; ++r) {
    EXPECT_EQ(rowBits(179, r), rowBits(179, 0));
    EXPECT_EQ(rowBits(186, r), rowBits(186, 0));
    EXPECT_EQ(columnBits(196, r), columnBits(196, 0));
    EXPECT_EQ(columnBits(205, r), columnBits(205, 0));
  }
  EXPECT_EQ(runs(rowBits(179, 0)), 1);
  EXPECT_EQ(runs(rowBits(186, 0)), 2);
  EXPECT_EQ(runs(columnBits(196, 0)), 1);
  EXPECT_EQ(runs(columnBits(205, 0)), 2);

  const int vertical[3] = {0, rowBits(179, 0), rowBits(186, 0)};
  const int horizontal[3] = {0, columnBits(196, 0), columnBits(205, 0)};
  struct Piece {
    int code, up, down, left, right;
  };
  const std::vector<Piece> pieces = {
      {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0},
      {183, 0, 2, 1, 0}, {184, 0, 1, 2, 0}, {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0},
      {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0}, {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0},
      {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1}, {194, 0, 1, 1, 1},
      {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1}, {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2},
      {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2},
      {203, 0, 2, 2, 2}, {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2},
      {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1}, {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1},
      {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2}, {214, 0, 2, 0, 1},
      {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
  };
  ASSERT_EQ(pieces.size(), 40u);
  for (const Piece& p : pieces) {
    EXPECT_EQ(rowBits(p.code, 0), vertical[p.up]) << "top edge of " << p.code;
    EXPECT_EQ(rowBits(p.code, 7), vertical[p.down]) << "bottom edge of " << p.code;
    EXPECT_EQ(columnBits(p.code, 0), horizontal[p.left]) << "left edge of " << p.code;
    EXPECT_EQ(columnBits(p.code, 7), horizontal[p.right]) << "right edge of " << p.code;
  }
}

TEST(GlyphTable, BlockElementsAreExactHalves) {
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(rowBits(220, r), r >= 4 ? 0xFF : 0x00) << "lower half, row " << r;
    EXPECT_EQ(rowBits(221, r), 0xF0) << "left half, row " << r;
    EXPECT_EQ(rowBits(222, r), 0x0F) << "right half, row " << r;
    EXPECT_EQ(rowBits(223, r), r < 4 ? 0xFF : 0x00) << "upper half, row " << r;
  }
}

TEST(GlyphTable, ShadesTileAndDarkenInOrder) {
  for (int c = 176; c <= 178; ++c) {
    for (int r = 0; r + 2 < 8; ++r) EXPECT_EQ(rowBits(c, r), rowBits(c, r + 2)) << c;
    for (int k = 0; k + 4 < 8; ++k) EXPECT_EQ(columnBits(c, k), columnBits(c, k + 4)) << c;
  }
  EXPECT_LT(inkCount(176), inkCount(177));
  EXPECT_LT(inkCount(177), inkCount(178));
  EXPECT_EQ(inkCount(177), 32);
}

// The edge cases of the fallback pattern are fixed pixels of this table:
// element (x, y) reads glyph ((x + y) / 8) % 256 at row y % 8, column x % 8 (red and the
// integer form), the same glyph at row (x + y) % 8 (green) and glyph (x / 8) % 256 at
// row y % 8, column (x + y) % 8 (blue).
TEST(GlyphTable, GivesTheFallbackPatternItsStatedValues) {
  auto red = [](int x, int y) { return glyphTable[((x + y) / 8) % 256][y % 8][x % 8] * 255; };
  auto green = [](int x, int y) {
    return glyphTable[((x + y) / 8) % 256][(x + y) % 8][x % 8] * 255;
  };
  auto blue = [](int x, int y) { return glyphTable[(x / 8) % 256][y % 8][(x + y) % 8] * 255; };
  EXPECT_EQ(red(0, 0), 0);
  EXPECT_EQ(red(9, 0), 255);
  EXPECT_EQ(red(8, 0), 0);
  EXPECT_EQ((Rgb{red(9, 0), green(9, 0), blue(9, 0)}), (Rgb{255, 0, 255}));
  EXPECT_EQ((Rgb{red(12, 3), green(12, 3), blue(12, 3)}), (Rgb{0, 255, 255}));
  EXPECT_EQ((Rgb{red(100, 50), green(100, 50), blue(100, 50)}), (Rgb{255, 255, 255}));
  EXPECT_EQ((Rgb{red(0, 0), green(0, 0), blue(0, 0)}), (Rgb{0, 0, 0}));
}
