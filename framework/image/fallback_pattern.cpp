#include "framework/image/bitmap.h"
#include "framework/text/glyph_table.h"

#include <cstddef>

namespace {

// Ink (0 or 1) of a glyph at one position within its cell, as a channel value.
std::int32_t glyphChannel(std::size_t code, std::size_t row, std::size_t column) {
  return glyphTable[code % 256][row % 8][column % 8] * 255;
}

}  // namespace

// Each element takes its glyph from its diagonal block (x + y) / 8, so
// neighbouring glyphs shear into each other along the diagonals.
void paintFallbackPixels(std::int32_t* destination, int width, int height) {
  for (std::size_t x = 0; x < static_cast<std::size_t>(width > 0 ? width : 0); ++x) {
    std::int32_t* column = destination + x * static_cast<std::size_t>(height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height > 0 ? height : 0); ++y) {
      column[y] = glyphChannel((x + y) / 8, y, x);
    }
  }
}

void paintFallbackColors(RgbColor* destination, int width, int height) {
  for (std::size_t x = 0; x < static_cast<std::size_t>(width > 0 ? width : 0); ++x) {
    RgbColor* column = destination + x * static_cast<std::size_t>(height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height > 0 ? height : 0); ++y) {
      RgbColor& element = column[y];
      element.r = glyphChannel((x + y) / 8, y, x);
      element.g = glyphChannel((x + y) / 8, x + y, x);
      element.b = glyphChannel(x / 8, y, x + y);
    }
  }
}
