/*
 * Glyph and text drawing is checked in three ways: against pixel sets built from glyphTable,
 * against the cursor code that printText returns, and byte for byte against plain setPixel
 * drawing. The set helpers build the expected lit pixels, and drawnBy supplies the actual ones.
 * Sets tell lit from black but not which colour was used, so colours are checked with getPixel or
 * by comparing the surface bytes. Much of the work concerns the 640 by 400 edges, where a single
 * cell wraps pixel by pixel while a text moves its next cell to a new row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../support/channels.h"
#include "../support/pixels.h"

namespace {

const RgbColor ink(255, 255, 255);
const RgbColor paper(0, 0, 1);  // Not black, so painted background shows as lit
const unsigned char fullBlock = 219;

PixelSet cell(int x, int y) {
  PixelSet pixels;
  // The remainder of a negative number is negative in C++, hence the added size and second modulo:
  // -4 becomes 636 across and 396 down.
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) pixels.insert({((x + k) % 640 + 640) % 640, ((y + r) % 400 + 400) % 400});
  return pixels;
}

// Coordinates are not wrapped here, so a caller whose glyph crosses an edge has to wrap them
// itself.
PixelSet glyphInk(unsigned char code, int x, int y) {
  PixelSet pixels;
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k)
      if (glyphTable[code][r][k]) pixels.insert({x + k, y + r});
  return pixels;
}

void add(PixelSet& to, const PixelSet& more) { to.insert(more.begin(), more.end()); }

// Packs a position into one number: (66, 10) gives 26410. The packing is unique only while y stays
// below 400; (700, 500) and (701, 100) both give 280500.
int cursor(int x, int y) { return x * 400 + y; }

std::string blocks(int count) { return std::string(count, static_cast<char>(fullBlock)); }

TEST(DrawGlyph, InksTheGlyphAndPaintsTheBackgroundOnlyWhenAsked) {
  // Code 0 can be reached through drawGlyph but not inside a printText string, which it would end.
  // Codes 130 and 219 lie above the range of a signed char.
  for (unsigned char code : {65, 130, 1, 0, 219}) {
    EXPECT_EQ(drawnBy([&] { drawGlyph(code, 100, 50, ink, false, paper); }), glyphInk(code, 100, 50));
    EXPECT_EQ(drawnBy([&] { drawGlyph(code, 100, 50, ink, true, paper); }), cell(100, 50));
    clearToBlack();
    drawGlyph(code, 100, 50, ink, true, paper);
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 8; ++k)
        ASSERT_EQ(getPixel(100 + k, 50 + r), glyphTable[code][r][k] ? ink : paper);
  }
}

TEST(DrawGlyph, CellsAcrossTheEdgesWrapAroundTheScreen) {
  PixelSet expected;
  for (const Pixel& p : glyphInk(fullBlock, 636, 396)) expected.insert({p.first % 640, p.second % 400});
  EXPECT_EQ(drawnBy([] { drawGlyph(fullBlock, 636, 396, ink, false, paper); }), expected);
  EXPECT_EQ(drawnBy([] { drawGlyph(fullBlock, -4, -4, ink, false, paper); }), cell(-4, -4));
}

TEST(DrawGlyph, CellsOnePixelOverAnEdgeWrapLikeSetPixel) {
  // The last positions of the direct path and the first ones past it, on every edge.
  struct Case {
    int x, y;
  };
  // An 8-pixel cell still fits entirely at x = 632 and y = 392; one pixel further, or at -1, part
  // of it has to wrap.
  const Case cases[] = {{-1, 50}, {0, 50}, {632, 50}, {633, 50}, {100, -1},
                        {100, 0}, {100, 392}, {100, 393}, {-1, -1}, {633, 393}};
  const unsigned char code = 'W';
  for (const Case& c : cases) {
    const PixelSet expected = drawnBy([&] {
      for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k) setPixel(c.x + k, c.y + r, glyphTable[code][r][k] ? ink : paper);
    });
    EXPECT_EQ(drawnBy([&] { drawGlyph(code, c.x, c.y, ink, true, paper); }), expected)
        << c.x << ", " << c.y;
    EXPECT_EQ(drawnBy([&] { printChar(code, c.x, c.y, ink, true, paper); }), expected)
        << c.x << ", " << c.y;
    EXPECT_EQ(drawnBy([&] { printText("W", c.x, c.y, ink, true, paper, 0); }), expected)
        << c.x << ", " << c.y;
  }
}

TEST(PrintChar, DrawsOneGlyphAndReturnsOne) {
  int result = 0;
  // A space lights nothing without a background, yet the result is still 1, because printChar
  // returns a count and not a cursor code.
  EXPECT_EQ(drawnBy([&] { result = printChar(32, 10, 10, ink, false, paper); }), PixelSet());
  EXPECT_EQ(result, 1);
  EXPECT_EQ(drawnBy([&] { result = printChar('A', 630, 10, ink, false, paper); }),
            drawnBy([] { drawGlyph('A', 630, 10, ink, false, paper); }));
  EXPECT_EQ(result, 1);
}

TEST(PrintText, DrawsEachByteAsItsOwnGlyph) {
  const char text[] = {'A', '\n', static_cast<char>(130), 'g', 0};
  PixelSet expected = glyphInk('A', 20, 30);
  // The line feed is drawn as glyph 10 in the next cell at x = 28; it does not start a new line.
  add(expected, glyphInk(10, 28, 30));
  add(expected, glyphInk(130, 36, 30));
  add(expected, glyphInk('g', 44, 30));
  EXPECT_EQ(drawnBy([&] { printText(text, 20, 30, ink, false, paper, 0); }), expected);
}

TEST(PrintText, WrapsAtTheRightEdgeKeepingTheSubCellOffset) {
  struct Case {
    int x, y, cells, lastX, lastY;
  };
  const Case cases[] = {
      {10, 10, 79, 2, 18},  // 78 cells fit on the first row
      {0, 0, 81, 0, 8},     // 80 cells fit
      {632, 0, 2, 0, 8},    // A cell may start exactly at 632
  };
  for (const Case& c : cases) {
    PixelSet expected;
    int x = c.x, y = c.y;
    for (int i = 0; i < c.cells - 1; ++i, x += 8) {
      // Wrapping is decided before the next cell is placed. From x = 10 the 78th cell is at 626;
      // the next would be at 634, so it goes to 634 % 8 = 2, one row lower.
      if (x > 632) {
        x %= 8;
        y += 8;
      }
      add(expected, cell(x, y));
    }
    add(expected, cell(c.lastX, c.lastY));
    EXPECT_EQ(drawnBy([&] { printText(blocks(c.cells).c_str(), c.x, c.y, ink, false, paper, 0); }),
              expected)
        << c.x << ", " << c.y;
  }
}

TEST(PrintText, WrapsAtTheBottomToTheTop) {
  // Cell rows of a long text from (0, 10) run 10, 18, ..., 386; the cell
  // after the last one of row 386 is drawn at (0, 2).
  const std::string text = blocks(80 * 48 + 1);
  PixelSet expected;
  for (int y = 10; y <= 386; y += 8)
    for (int x = 0; x <= 632; x += 8) add(expected, cell(x, y));
  // After row 386 the next row would be 394, which is past 392, so y becomes 394 % 8 = 2.
  add(expected, cell(0, 2));
  int code = 0;
  EXPECT_EQ(drawnBy([&] { code = printText(text.c_str(), 0, 10, ink, false, paper, 0); }), expected);
  EXPECT_EQ(code, cursor(8, 2));

  // A text starting at y = 396 draws its first cell there, its second at (18, 4).
  expected = cell(10, 396);
  // The position is corrected after a cell is drawn, not before: the first cell at 396 is split
  // across the bottom edge, then y becomes 396 % 8 = 4 while x simply advances to 18.
  add(expected, cell(18, 4));
  EXPECT_EQ(drawnBy([&] { code = printText(blocks(2).c_str(), 10, 396, ink, false, paper, 0); }),
            expected);
  EXPECT_EQ(code, cursor(26, 4));
}

TEST(PrintText, ReturnsTheCursorCodeAfterTheLastCell) {
  struct Case {
    const char* text;
    int x, y, minLength, expected;
  };
  // The returned position is already wrapped: two padding cells from x = 624 fill 624 and 632, so
  // the cursor lands at (0, 18). A minimum length below the text's own length changes nothing.
  const Case cases[] = {
      {"", 700, 500, 0, cursor(700, 500)},  // Not wrapped when nothing is drawn
      {"fps: 60", 10, 10, 0, cursor(66, 10)},
      {"ab", 10, 10, 5, cursor(50, 10)},
      {"abcdef", 10, 10, 3, cursor(58, 10)},
      {"", 624, 10, 2, cursor(0, 18)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printText(c.text, c.x, c.y, ink, true, paper, c.minLength), c.expected) << c.text;
    // Padding moves the cursor by the same amount even when no background is painted.
    EXPECT_EQ(printText(c.text, c.x, c.y, ink, false, paper, c.minLength), c.expected) << c.text;
  }
}

TEST(PrintText, MinimumLengthPadsWithBlankCells) {
  PixelSet painted = cell(10, 10);
  for (int i = 1; i < 5; ++i) add(painted, cell(10 + 8 * i, 10));
  EXPECT_EQ(drawnBy([] { printText("ab", 10, 10, ink, true, paper, 5); }), painted);

  PixelSet glyphsOnly = glyphInk('a', 10, 10);
  add(glyphsOnly, glyphInk('b', 18, 10));
  EXPECT_EQ(drawnBy([] { printText("ab", 10, 10, ink, false, paper, 5); }), glyphsOnly);
  EXPECT_EQ(drawnBy([] { printText("ab", 10, 10, ink, false, paper, 1); }), glyphsOnly);
}

// Glyphs drawn pixel by pixel through setPixel, cell by cell as printText
// places them: the reference for the drawing routines.
void literalGlyph(unsigned char code, int x, int y, RgbColor foreground, bool withBackground,
                  RgbColor background) {
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) {
      if (glyphTable[code][r][k] != 0) {
        setPixel(x + k, y + r, foreground);
      } else if (withBackground) {
        setPixel(x + k, y + r, background);
      }
    }
}

void literalText(const std::string& text, int x, int y, RgbColor foreground, bool withBackground,
                 RgbColor background) {
  for (char c : text) {
    // Drawing comes before the wrap checks, so the caller's starting position is used as given.
    literalGlyph(static_cast<unsigned char>(c), x, y, foreground, withBackground, background);
    x += 8;
    if (x > 632) {
      x %= 8;
      y += 8;
    }
    if (y > 392) y %= 8;
  }
}

std::vector<std::uint8_t> screenBytes() {
  const auto* pixels = static_cast<const std::uint8_t*>(screenSurface->pixels);
  // Whole rows of pitch bytes are copied, so any bytes beyond the visible pixels are compared too.
  return std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(screenSurface->pitch) * 400);
}

void paintNoise(std::mt19937& random) {
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) setPixel(x, y, RgbColor(random() & 255, random() & 255, random() & 255));
}

TEST(PrintText, MatchesPixelByPixelDrawingOverAnyBackground) {
  // Random glyphs, colours (channels beyond 8 bits included) and positions,
  // on screen and across its edges, over random pixels.
  std::mt19937 random(17);
  for (int round = 0; round < 40; ++round) {
    std::string text(1 + random() % 12, ' ');
    // Bytes run from 1 to 255; a zero would end the string early for printText but not for
    // literalText.
    for (char& c : text) c = static_cast<char>(1 + random() % 255);
    // x runs from -10 to 649 and y from -5 to 404, so cells start before, inside and beyond the
    // screen.
    const int x = static_cast<int>(random() % 660) - 10;
    const int y = static_cast<int>(random() % 410) - 5;
    const RgbColor foreground = rgb(random() % 600, random() % 256, random() % 300);
    const RgbColor background = rgb(random() % 256, random() % 700, random() % 256);
    const bool withBackground = round % 2 == 0;
    paintNoise(random);
    const std::vector<std::uint8_t> before = screenBytes();
    if (x >= 0 && y >= 0) literalText(text, x, y, foreground, withBackground, background);
    else literalGlyph(static_cast<unsigned char>(text[0]), x, y, foreground, withBackground, background);
    const std::vector<std::uint8_t> expected = screenBytes();
    // Both drawings must start from the same noise, or pixels left alone when there is no
    // background would differ.
    std::memcpy(screenSurface->pixels, before.data(), before.size());
    // This condition must match the one used for the reference: a negative coordinate compares a
    // single glyph, otherwise the whole text is compared.
    if (x >= 0 && y >= 0) printText(text.c_str(), x, y, foreground, withBackground, background, 0);
    else drawGlyph(static_cast<unsigned char>(text[0]), x, y, foreground, withBackground, background);
    ASSERT_TRUE(screenBytes() == expected) << "round " << round << " at " << x << ", " << y;
  }
}

// Writes outside the surface show up in the sanitizer build.
TEST(PrintText, ExtremePositionsStayOnTheSurface) {
  // Near INT_MAX, adding a cell's 8 pixels to the start would overflow an int.
  for (int x : {INT_MIN, -9, INT_MAX - 3, INT_MAX})
    for (int y : {INT_MIN, -3, INT_MAX - 5, INT_MAX}) {
      clearToBlack();
      printText("Hello, world", x, y, ink, true, paper, 20);
    }
  // The screen is cleared before each position, so this sees just the last one, with x and y both
  // INT_MAX.
  EXPECT_FALSE(litPixels().empty());
}

}  // namespace
