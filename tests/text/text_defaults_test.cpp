// drawGlyph, printChar and printText called with their trailing arguments left out draw
// exactly what the explicit call with the defaults draws (no background, no padding).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "../support/pixels.h"

namespace {

// A screen of varied, non-black words, so that a painted black background shows.
void paintPattern() {
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) setPixel(x, y, RgbColor(x * 7 + 1, y * 3 + 1, (x ^ y) | 1));
}

std::vector<std::uint32_t> screenWords() {
  std::vector<std::uint32_t> words;
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) words.push_back(rawPixel(x, y));
  return words;
}

struct Drawn {
  int result;
  std::vector<std::uint32_t> words;
};

// The result and the whole screen after draw, started from the pattern.
Drawn drawnOnPattern(const std::function<int()>& draw) {
  paintPattern();
  const int result = draw();
  return {result, screenWords()};
}

struct DefaultsCase {
  const char* name;
  std::function<int()> withDefaults, explicitDefaults, otherwise;
};

const RgbColor ink(255, 255, 0);

TEST(TextDefaults, LeftOutTrailingArgumentsDrawAsTheExplicitDefaults) {
  const DefaultsCase cases[] = {
      {"drawGlyph", [] { drawGlyph('A', 10, 20, ink); return 0; },
       [] { drawGlyph('A', 10, 20, ink, false, RgbColor()); return 0; },
       [] { drawGlyph('A', 10, 20, ink, true, RgbColor()); return 0; }},
      {"drawGlyph background", [] { drawGlyph('A', 636, 396, ink, true); return 0; },
       [] { drawGlyph('A', 636, 396, ink, true, RgbColor()); return 0; },
       [] { drawGlyph('A', 636, 396, ink, true, RgbColor(1, 2, 3)); return 0; }},
      {"printChar", [] { return printChar('g', 100, 50, ink); },
       [] { return printChar('g', 100, 50, ink, false, RgbColor()); },
       [] { return printChar('g', 100, 50, ink, true, RgbColor()); }},
      {"printChar background", [] { return printChar('g', 100, 50, ink, true); },
       [] { return printChar('g', 100, 50, ink, true, RgbColor()); },
       [] { return printChar('g', 100, 50, ink, true, RgbColor(9, 9, 9)); }},
      {"printText", [] { return printText("Hello\nworld", 630, 8, ink); },
       [] { return printText("Hello\nworld", 630, 8, ink, false, RgbColor(), 0); },
       [] { return printText("Hello\nworld", 630, 8, ink, true, RgbColor(), 0); }},
      {"printText background", [] { return printText("Hi", 3, 5, ink, true); },
       [] { return printText("Hi", 3, 5, ink, true, RgbColor(), 0); },
       [] { return printText("Hi", 3, 5, ink, true, RgbColor(), 6); }},
      {"printText minLength", [] { return printText("Hi", 3, 5, ink, true, RgbColor(0, 0, 1)); },
       [] { return printText("Hi", 3, 5, ink, true, RgbColor(0, 0, 1), 0); },
       [] { return printText("Hi", 3, 5, ink, true, RgbColor(0, 0, 1), 6); }},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Drawn shorter = drawnOnPattern(c.withDefaults);
    const Drawn full = drawnOnPattern(c.explicitDefaults);
    EXPECT_EQ(shorter.result, full.result);
    EXPECT_TRUE(shorter.words == full.words);
    // The call draws something, and the argument left out makes a difference.
    paintPattern();
    EXPECT_FALSE(shorter.words == screenWords());
    const Drawn other = drawnOnPattern(c.otherwise);
    EXPECT_FALSE(other.words == full.words && other.result == full.result);
  }
}

}  // namespace
