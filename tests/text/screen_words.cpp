/*
 * Fills the real screen and a reference canvas with identical random words, then compares them in
 * row order after the caller has drawn on both.
 */
#include "screen_words.h"

#include <random>
#include <sstream>

#include "framework/display/detail/surface.h"

using framework::detail::screenWord;

void paintPattern(ReferenceCanvas& canvas, unsigned seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      // One draw feeds both sides, and the mask leaves the top byte zero, so words differ only
      // through later drawing.
      const std::uint32_t word = random() & 0xFFFFFF;
      screenWord(x, y) = word;
      canvas.row(y)[x] = word;
    }
  }
}

std::string screenDifference(const ReferenceCanvas& canvas) {
  long differing = 0;
  std::ostringstream first;
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      if (screenWord(x, y) == canvas.word(x, y)) continue;
      if (differing++ == 0)
        first << "(" << x << ", " << y << ") holds " << std::hex << screenWord(x, y) << ", not "
              << canvas.word(x, y) << std::dec;
    }
  }
  if (differing == 0) return "";
  return first.str() + "; " + std::to_string(differing) + " pixels differ";
}
