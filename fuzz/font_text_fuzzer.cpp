// TrueType and scaled text with arbitrary bytes, positions, colours and scales on a small
// screen of a size taken from the input: drawFontText against SDL_ttf's own blended surface
// of the repaired text blended by the formula, printTextScaled against its plain reference,
// each with the same result, the same pixels and nothing written outside the screen.
#include <cstdint>
#include <string>

#include "framework/framework.h"
#include "fuzz_support.h"
#include "tests/reference/font_reference.h"
#include "tests/reference/guarded_screen.h"
#include "tests/reference/text_reference.h"
#include "tests/support/fonts.h"

namespace {

GuardedScreen screen;

// Small sizes keep each rendering short; one face of each for the framework and the reference.
constexpr int sizes[] = {6, 9, 13};
constexpr int sizeCount = 3;

struct Faces {
  Font fonts[sizeCount];
  TTF_Font* references[sizeCount];
};

Faces& faces() {
  static Faces made = [] {
    Faces opened;
    for (int i = 0; i < sizeCount; ++i) {
      opened.fonts[i] = loadFont(testFontFile, sizes[i]);
      opened.references[i] = TTF_OpenFont(testFontFile, sizes[i]);
      require(!opened.fonts[i].empty() && opened.references[i] != nullptr, "the test font opens");
    }
    return opened;
  }();
  return made;
}

std::string consumeText(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(24);
  return text.substr(0, text.find('\0'));
}

void requireMatch(bool result, bool expected, const char* routine) {
  if (result != expected) {
    std::fprintf(stderr, "%s returned %d, the reference %d\n", routine, result, expected);
    require(false, "the routine returns what the reference returns");
  }
  if (!screen.matchesCanvas()) {
    std::fprintf(stderr, "%s drew other pixels than the reference\n", routine);
    require(false, "the routine draws the reference's pixels");
  }
}

void drawOne(FuzzedDataProvider& input) {
  const int span = 3 * fuzzScreenWidth;
  const std::string text = consumeText(input);
  const int x = consumeInt(input, span), y = consumeInt(input, span);
  const RgbColor color = consumeColor(input);
  const std::uint32_t ink = GuardedScreen::word(color);
  if (input.ConsumeBool()) {
    const int scale = consumeScale(input);
    const bool expected = referenceTextScaled(screen.canvas(), text.c_str(), x, y, ink, scale);
    requireMatch(printTextScaled(text.c_str(), x, y, color, scale), expected, "printTextScaled");
    return;
  }
  const int size = input.ConsumeIntegralInRange(0, sizeCount - 1);
  const bool expected = referenceFontText(screen.canvas(), faces().references[size],
                                          referenceRepairedUtf8(text), x, y, ink);
  requireMatch(drawFontText(faces().fonts[size], text.c_str(), x, y, color), expected, "drawFontText");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(1, fuzzScreenWidth);
  const int height = input.ConsumeIntegralInRange(1, fuzzScreenHeight);
  screen.open(width, height, input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF);
  for (int calls = 0; calls < 4 && input.remaining_bytes() > 0; ++calls) {
    drawOne(input);
    require(screen.guardsStand(), "nothing is written outside the screen");
  }
  screen.close();
  return 0;
}
