#include "framework/text/text.h"

#include <climits>
#include <cstdint>

#include "framework/display/display.h"
#include "framework/text/glyph_table.h"
#include "framework/text/text_prefix.h"

namespace {

constexpr int cellSize = 8;

// x + k with two's-complement wrap-around instead of signed overflow; the
// result goes to setPixel, which wraps any coordinate onto the screen.
int offset(int base, int k) {
  return static_cast<int>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(k));
}

Uint32 mapColor(RgbColor color) {
  return SDL_MapRGB(screenSurface->format, static_cast<Uint8>(color.r),
                    static_cast<Uint8>(color.g), static_cast<Uint8>(color.b));
}

bool cellOnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x <= screenWidth - cellSize && y <= screenHeight - cellSize;
}

// A cell wholly on the screen: the colours are mapped once and the words
// stored directly, the same words that setPixel would store.
void drawGlyphOnScreen(const unsigned char (&glyph)[8][8], int x, int y, RgbColor foreground,
                       bool withBackground, RgbColor background) {
  const Uint32 ink = mapColor(foreground);
  const Uint32 paper = mapColor(background);
  Uint8* row = static_cast<Uint8*>(screenSurface->pixels) +
               static_cast<std::ptrdiff_t>(y) * screenSurface->pitch;
  for (int r = 0; r < cellSize; ++r, row += screenSurface->pitch) {
    Uint32* pixel = reinterpret_cast<Uint32*>(row) + x;
    for (int k = 0; k < cellSize; ++k) {
      if (glyph[r][k] != 0) {
        pixel[k] = ink;
      } else if (withBackground) {
        pixel[k] = paper;
      }
    }
  }
}

// Moves the cursor one cell on, wrapping to the next cell row at the right
// edge and to the top at the bottom edge; both keep the sub-cell offset.
void advance(std::int64_t& x, std::int64_t& y) {
  x += cellSize;
  if (x > screenWidth - cellSize) {
    x %= cellSize;
    y += cellSize;
  }
  if (y > screenHeight - cellSize) y %= cellSize;
}

}  // namespace

void drawGlyph(unsigned char code, int x, int y, RgbColor foreground, bool withBackground,
               RgbColor background) {
  const unsigned char(&glyph)[8][8] = glyphTable[code];
  if (cellOnScreen(x, y)) {
    drawGlyphOnScreen(glyph, x, y, foreground, withBackground, background);
    return;
  }
  for (int r = 0; r < cellSize; ++r) {
    for (int k = 0; k < cellSize; ++k) {
      if (glyph[r][k] != 0) {
        setPixel(offset(x, k), offset(y, r), foreground);
      } else if (withBackground) {
        setPixel(offset(x, k), offset(y, r), background);
      }
    }
  }
}

int printChar(unsigned char code, int x, int y, RgbColor foreground, bool withBackground,
              RgbColor background) {
  drawGlyph(code, x, y, foreground, withBackground, background);
  return 1;
}

int printText(const char* text, int x, int y, RgbColor foreground, bool withBackground,
              RgbColor background, int minLength) {
  return printTextPrefix(text, INT_MAX, x, y, foreground, withBackground, background, minLength);
}

int printTextPrefix(const char* text, int maxCells, int x, int y, RgbColor foreground,
                    bool withBackground, RgbColor background, int minLength) {
  // The cursor runs in 64 bits so that advancing past the largest int cannot
  // overflow; after every advance it is back in int range.
  std::int64_t cursorX = x;
  std::int64_t cursorY = y;
  int i = 0;
  for (; i < maxCells && text[i] != 0; ++i) {
    drawGlyph(static_cast<unsigned char>(text[i]), static_cast<int>(cursorX),
              static_cast<int>(cursorY), foreground, withBackground, background);
    advance(cursorX, cursorY);
  }
  for (; i < minLength; ++i) {
    drawGlyph(0, static_cast<int>(cursorX), static_cast<int>(cursorY), foreground,
              withBackground, background);
    advance(cursorX, cursorY);
  }
  // The cursor code wraps in 32 bits for positions far off the screen.
  const std::uint64_t code = static_cast<std::uint64_t>(cursorX) * static_cast<std::uint64_t>(screenHeight) +
                             static_cast<std::uint64_t>(cursorY);
  return static_cast<int>(static_cast<std::uint32_t>(code));
}
