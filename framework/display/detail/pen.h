// Internal to the framework: how every routine that draws a colour puts its
// words. At the draw alpha 255 a word is stored; below it, each word becomes
// the screen's word of mixColors(its colour, the pen's colour, alpha). The
// drawing, display and text rooms write colours through these. Not part of
// the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_PEN_H
#define FRAMEWORK_DISPLAY_DETAIL_PEN_H

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/color/color.h"
#include "framework/display/display.h"
#include "framework/display/detail/simd_paths.h"

namespace framework::detail {

// drawAlphaValue (display.h) holds setDrawAlpha's value.

// A colour mapped once for one call of a routine, with the alpha it draws at.
struct Pen {
  Uint32 value;    // The screen's word for the colour
  RgbColor color;  // The colour itself, for blending
  int alpha;       // 0-255

  bool opaque() const { return alpha == 255; }
};

// The pen of the colour at the current draw alpha; the screen must be open.
Pen screenPen(RgbColor color);

// Blends the pen over count words from first on, each once.
void blendWords(const Pen& pen, Uint32* first, std::ptrdiff_t count);

// Runs shorter than this are stored in place; longer ones by fillWords.
constexpr std::ptrdiff_t shortRunWords = 16;

// The pen over count words from first on.
inline void penFill(const Pen& pen, Uint32* first, std::ptrdiff_t count) {
  if (pen.opaque() && count < shortRunWords) {
    std::fill(first, first + count, pen.value);
  } else if (pen.opaque()) {
    fillWords(first, count, pen.value);
  } else {
    blendWords(pen, first, count);
  }
}

// The pen over rows of count words, rowWords apart, from first on.
inline void penFillRows(const Pen& pen, Uint32* first, std::ptrdiff_t rowWords, std::ptrdiff_t count, int rows) {
  if (pen.opaque()) return fillWordRows(first, rowWords, count, rows, pen.value);
  for (int row = 0; row < rows; ++row, first += rowWords) blendWords(pen, first, count);
}

// The pen over a column of count words, rowWords apart, from first on. The
// value is copied out first: a store through a word pointer could alias the
// pen's own, and the compiler would reload it every row.
inline void penFillColumn(const Pen& pen, Uint32* first, std::ptrdiff_t rowWords, std::ptrdiff_t count) {
  if (!pen.opaque()) {
    for (std::ptrdiff_t i = 0; i < count; ++i, first += rowWords) blendWords(pen, first, 1);
    return;
  }
  const Uint32 value = pen.value;
  for (std::ptrdiff_t i = 0; i < count; ++i, first += rowWords) *first = value;
}

// The pen over one word.
inline void penPut(const Pen& pen, Uint32* word) {
  if (pen.opaque()) {
    *word = pen.value;
  } else {
    blendWords(pen, word, 1);
  }
}

// The words of a figure whose parts may meet (outline ends, mirror points),
// gathered so that each is blended once however often the figure covers it.
class BlendOnce {
 public:
  void put(Uint32* word) { words_.push_back(word); }
  void blend(const Pen& pen);

 private:
  std::vector<Uint32*> words_;
};

}  // namespace framework::detail

#endif
