#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../reference/text_reference.h"
#include "../support/channels.h"
#include "../support/pixels.h"
#include "screen_words.h"

namespace {

// Channels beyond 8 bits: the screen must get the word of their low bytes.
const RgbColor ink = rgb(300, -244, 333);

// Every glyph a text can hold (all bytes but 0 and the line feed), 16 to a line.
std::string glyphTableText() {
  std::string text;
  for (int code = 1; code < 256; ++code) {
    if (code != '\n') text += static_cast<char>(code);
    if (code % 16 == 15) text += '\n';
  }
  return text;
}

struct Outcome {
  bool result;
  std::string difference;
};

Outcome drawAgainstReference(const char* text, int x, int y, int scale, unsigned seed) {
  ReferenceCanvas canvas(screenWidth, screenHeight);
  paintPattern(canvas, seed);
  const bool expected = referenceTextScaled(canvas, text, x, y, screenPixelValue(ink), scale);
  const bool result = printTextScaled(text, x, y, ink, scale);
  std::string difference = screenDifference(canvas);
  if (result != expected) difference += " result " + std::to_string(result);
  return {result, difference};
}

TEST(PrintTextScaled, MatchesTheReferenceOverTheGlyphTableAtEveryEdge) {
  const std::string table = glyphTableText();
  for (int scale = 1; scale <= 4; ++scale) {
    const int width = textWidth(table.c_str(), scale), height = textHeight(table.c_str(), scale);
    // Across the left and top edges, touching them, inside, across the right and bottom.
    const int xs[] = {-width / 2, -3, 0, 64, 640 - width / 3, 639};
    const int ys[] = {-height / 2, -5, 0, 40, 400 - height / 3, 399};
    for (int x : xs) {
      for (int y : ys) {
        const Outcome outcome = drawAgainstReference(table.c_str(), x, y, scale, unsigned(x * 7 + y));
        // Glyph 1's top-left pixel is blank: at the last pixel nothing lands.
        EXPECT_EQ(outcome.result, x != 639 || y != 399) << "scale " << scale << " at " << x << ", " << y;
        EXPECT_EQ(outcome.difference, "") << "scale " << scale << " at " << x << ", " << y;
      }
    }
  }
}

TEST(PrintTextScaled, DrawsNothingAndReturnsFalseWhenNothingLands) {
  struct Case {
    const char* text;
    int x, y, scale;
  };
  const Case cases[] = {
      {"Score", 640, 10, 2},            // Starts past the right edge
      {"Score", -80, 10, 2},            // Ends exactly at the left edge
      {"Score", 10, 400, 3},            // Below the bottom
      {"Score\nLine", 10, -128, 8},     // Both lines above the top
      {"   ", 10, 10, 4},               // Blank glyphs only
      {"", 10, 10, 1},
      {"Score", 10, 10, 0},             // A scale below 1
      {"Score", 10, 10, -3},
      {"Score", INT_MAX, INT_MAX, INT_MAX},
      {"\n\n\nA", 0, 400 - 3 * 8 * 100, 100},  // The line of the A starts at the bottom
  };
  for (const Case& c : cases) {
    const Outcome outcome = drawAgainstReference(c.text, c.x, c.y, c.scale, 5);
    EXPECT_FALSE(outcome.result) << c.text << " at " << c.x << ", " << c.y;
    EXPECT_EQ(outcome.difference, "") << c.text << " at " << c.x << ", " << c.y;
  }
  EXPECT_FALSE(printTextScaled(nullptr, 0, 0, ink, 1));
}

TEST(PrintTextScaled, NewLinesStartAtXAndExtremePositionsClip) {
  struct Case {
    const char* text;
    int x, y, scale;
  };
  const Case cases[] = {
      {"ab\ncd\n\nef", 100, 50, 3},
      {"\nX", -4, -20, 4},
      {"wide text that runs far past the right edge of the screen", 500, 300, 2},
      {"huge", -1000000, -1000000, 300000},     // One block covers the screen
      {"A", INT_MIN, INT_MIN, INT_MAX},          // Blocks of 2^31 - 1 pixels from INT_MIN
      {"\x01\x02\x03", 639, 399, 1000},
      {"\xDB\n\xDB", 630, 390, 5},               // Full blocks at the corner
  };
  for (const Case& c : cases) {
    const Outcome outcome = drawAgainstReference(c.text, c.x, c.y, c.scale, 9);
    EXPECT_EQ(outcome.difference, "") << c.text << " at " << c.x << ", " << c.y;
  }
}

TEST(TextSize, CountsTheLongestLineAndTheLines) {
  struct Case {
    const char* text;
    int scale, width, height;
  };
  const Case cases[] = {
      {"", 1, 0, 0},
      {"", 3, 0, 0},
      {"A", 1, 8, 8},
      {"Score", 3, 120, 24},
      {"ab\nlonger\nc", 2, 96, 48},
      {"a\n", 1, 8, 16},          // A trailing line feed starts an empty line
      {"\n", 4, 0, 64},
      {"\xff\x80\t", 1, 24, 8},   // Every byte but the line feed is one cell
      {"Score", 0, 0, 0},         // A scale below 1 draws nothing
      {"Score", -2, 0, 0},
      {"Score", INT_MAX, INT_MAX, INT_MAX},  // Sizes beyond an int saturate
      {"ab", INT_MAX / 16, 16 * (INT_MAX / 16), 8 * (INT_MAX / 16)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textWidth(c.text, c.scale), c.width) << c.text << " at scale " << c.scale;
    EXPECT_EQ(textHeight(c.text, c.scale), c.height) << c.text << " at scale " << c.scale;
  }
  EXPECT_EQ(textWidth(nullptr), 0);
  EXPECT_EQ(textHeight(nullptr), 0);
  EXPECT_EQ(textWidth("Score"), 40);  // The default scale is 1
  EXPECT_EQ(textHeight("Score"), 8);
}

TEST(TextSize, BoundsExactlyWhatPrintTextScaledDraws) {
  // A full block at the end of the longest line and of the last line reaches the size's edges.
  const char* text = "\xDB\n..\xDB\n.\xDB";
  for (int scale = 1; scale <= 4; ++scale) {
    clearToBlack();
    ASSERT_TRUE(printTextScaled(text, 30, 20, RgbColor(255, 255, 255), scale));
    int right = 0, bottom = 0, left = INT_MAX, top = INT_MAX;
    for (const Pixel& p : litPixels()) {
      left = std::min(left, p.first), right = std::max(right, p.first + 1);
      top = std::min(top, p.second), bottom = std::max(bottom, p.second + 1);
    }
    EXPECT_EQ(left, 30);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(right - 30, textWidth(text, scale));
    EXPECT_EQ(bottom - 20, textHeight(text, scale));
  }
}

}  // namespace
