/*
 * Number printers are checked here against printText: the expected digits are spelled out as a
 * string, drawn at a known position, and compared with the printer's result. Both sides go through
 * printedBy, which pairs the lit pixels with the returned cursor code, and expectSame reports the
 * two separately. The glyph shapes themselves are therefore not tested here, just the characters
 * chosen, where they start and where the cursor ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "../support/pixels.h"

namespace {

const RgbColor ink(255, 255, 255);
const RgbColor paper(0, 0, 1);

// What printText draws and returns for text at (x, y).
struct Printed {
  PixelSet pixels;
  int code;
};

template <typename Print>
Printed printedBy(Print print) {
  Printed p;
  p.pixels = drawnBy([&] { p.code = print(); });
  return p;
}

Printed text(const char* t, int x, int y = 20, bool background = false, int minLength = 0) {
  return printedBy([&] { return printText(t, x, y, ink, background, paper, minLength); });
}

void expectSame(const Printed& actual, const Printed& expected) {
  EXPECT_EQ(actual.pixels, expected.pixels);
  EXPECT_EQ(actual.code, expected.code);
}

TEST(PrintInt, SignCellLinesUpTheDigits) {
  expectSame(printedBy([] { return printInt(-5, 100, 20, ink, false, paper, true, 0); }), text("-5", 100));
  expectSame(printedBy([] { return printInt(-1, 100, 20, ink, false, paper, true, 0); }), text("-1", 100));
  expectSame(printedBy([] { return printInt(-10, 100, 20, ink, false, paper, true, 0); }), text("-10", 100));
  // With the sign flag set, a non-negative number starts one 8-pixel cell later, at 108, so its
  // first digit falls under the 5 of "-5" drawn from 100.
  expectSame(printedBy([] { return printInt(1, 100, 20, ink, false, paper, true, 0); }), text("1", 108));
  expectSame(printedBy([] { return printInt(5, 100, 20, ink, false, paper, true, 0); }), text("5", 108));
  expectSame(printedBy([] { return printInt(0, 100, 20, ink, false, paper, true, 0); }), text("0", 108));
  expectSame(printedBy([] { return printInt(5, 100, 20, ink, false, paper, false, 0); }), text("5", 100));
}

TEST(PrintInt, SkippedSignCellIsNeitherPaintedNorCounted) {
  // The three padded cells start at 108, 116 and 124; had the skipped cell counted, the padding
  // would end one cell earlier.
  expectSame(printedBy([] { return printInt(7, 100, 20, ink, true, paper, true, 3); }),
             text("7", 108, 20, true, 3));
  clearToBlack();
  printInt(-5, 100, 20, ink, true, paper, true, 0);
  // The screen is deliberately not cleared between the two calls, so the cell at 100 shows whether
  // the second one touched it.
  printInt(5, 100, 20, ink, true, paper, true, 0);
  EXPECT_EQ(getPixel(100 + 1, 20 + 3), ink);  // The earlier minus sign stays
}

TEST(PrintNumbers, ExtremeIntegersFitTheBuffer) {
  expectSame(printedBy([] { return printInt(INT_MIN, 0, 20, ink, false, paper, true, 0); }),
             text("-2147483648", 0));
  expectSame(printedBy([] { return printUnsigned(4294967295u, 0, 20, ink, false, paper, false, 0); }),
             text("4294967295", 0));
  expectSame(printedBy([] { return printUnsigned(0, 0, 20, ink, false, paper, true, 0); }), text("0", 8));
}

TEST(PrintReal, ChoosesTheFormatByTheNumberOfDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* shown;
  };
  // Decimals from 1 to 15 select fixed-point output; 0, -1 and 16 lie outside that range and give
  // the "%.16g" form.
  const Case cases[] = {
      {3.14159, 2, "3.14"},     {3.14159, 0, "3.14159"}, {3.14159, 16, "3.14159"},
      {3.14159, -1, "3.14159"}, {2.5, 1, "2.5"},         {1.0 / 3.0, 15, "0.333333333333333"},
      {0.1, 0, "0.1"},          {-7.25, 3, "-7.250"},
      // Fixed-point renderings longer than the buffer fall back to "%.16g".
      {1e300, 15, "1e+300"},    {-1e300, 1, "-1e+300"},
  };
  for (const Case& c : cases) {
    expectSame(printedBy([&] { return printReal(c.value, c.decimals, 0, 20, ink, false, paper, false, 0); }),
               text(c.shown, 0));
  }
}

TEST(PrintReal, KeepsLongFixedPointRenderingsThatFit) {
  char shown[300];
  const int length = std::snprintf(shown, sizeof shown, "%.15f", 1e200);
  ASSERT_GT(length, 200);
  ASSERT_LT(length, 255);
  expectSame(printedBy([] { return printReal(1e200, 15, 0, 0, ink, false, paper, false, 0); }),
             text(shown, 0, 0));
}

TEST(PrintReal, NegativeZeroCountsAsNonNegativeAndNaNDoesNot) {
  // Negative zero keeps its printed minus yet still skips the sign cell, so that minus lands at
  // 108.
  expectSame(printedBy([] { return printReal(-0.0, 1, 100, 20, ink, false, paper, true, 0); }),
             text("-0.0", 108));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  char shown[32];
  // The spelling of NaN is left to the C library, so the expectation is formatted at run time.
  std::snprintf(shown, sizeof shown, "%.16g", nan);
  expectSame(printedBy([&] { return printReal(nan, 3, 100, 20, ink, false, paper, true, 0); }),
             text(shown, 100));
  expectSame(printedBy([] { return printReal(INFINITY, 3, 100, 20, ink, false, paper, true, 0); }),
             text("inf", 108));
}

}  // namespace
