#include "framework/text/text.h"

#include <climits>
#include <cstdint>

#include "framework/display/detail/pen.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/surface.h"
#include "framework/text/glyph_table.h"
#include "framework/text/detail/text_prefix.h"

using namespace framework::detail;

namespace {

constexpr int cellSize = 8;

// x + k with two's-complement wrap-around instead of signed overflow; the
// result goes to setPixel, which wraps any coordinate onto the screen.
int offset(int base, int k) {
  return static_cast<int>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(k));
}

// The colours of one text, with their surface words mapped once for all its cells.
struct GlyphPaint {
  RgbColor foreground;
  RgbColor background;
  bool withBackground;
  Uint32 ink;
  Uint32 paper;
};

GlyphPaint paintFor(RgbColor foreground, bool withBackground, RgbColor background) {
  // Without a screen nothing is drawn, and there is no format to map with.
  const bool mappable = hasDrawTarget();
  return {foreground, background, withBackground, mappable ? screenPixelValue(foreground) : 0u,
          mappable && withBackground ? screenPixelValue(background) : 0u};
}

bool cellOnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x <= screenWidth - cellSize && y <= screenHeight - cellSize;
}

#if FRAMEWORK_USE_SSE2
// The ink where blank is all zeros, behind where it is all ones.
__m128i inkOver(__m128i blank, __m128i ink, __m128i behind) {
  return _mm_or_si128(_mm_andnot_si128(blank, ink), _mm_and_si128(blank, behind));
}

// Eight pixels of one glyph row: ink where the glyph's byte is nonzero, and
// elsewhere the background, or with none (null) the pixels' own values.
void drawGlyphRow(const unsigned char* bits, Uint32* pixel, __m128i ink, const __m128i* background) {
  const __m128i blank = _mm_cmpeq_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bits)),
                                       _mm_setzero_si128());
  const __m128i blankHalves = _mm_unpacklo_epi8(blank, blank);
  const __m128i blankLeft = _mm_unpacklo_epi16(blankHalves, blankHalves);
  const __m128i blankRight = _mm_unpackhi_epi16(blankHalves, blankHalves);
  auto* left = reinterpret_cast<__m128i*>(pixel);
  auto* right = reinterpret_cast<__m128i*>(pixel + 4);
  const __m128i behindLeft = background != nullptr ? *background : _mm_loadu_si128(left);
  const __m128i behindRight = background != nullptr ? *background : _mm_loadu_si128(right);
  _mm_storeu_si128(left, inkOver(blankLeft, ink, behindLeft));
  _mm_storeu_si128(right, inkOver(blankRight, ink, behindRight));
}
#else
void drawGlyphRow(const unsigned char* bits, Uint32* pixel, Uint32 ink, const Uint32* background) {
  for (int k = 0; k < cellSize; ++k) {
    if (bits[k] != 0) {
      pixel[k] = ink;
    } else if (background != nullptr) {
      pixel[k] = *background;
    }
  }
}
#endif

// A cell wholly on the screen: the words are stored directly, the same words
// that setPixel would store. With SSE2 each row is drawn as a whole, without
// a branch per pixel: a pixel that stays unchanged is written back as it was.
void drawGlyphOnScreen(const unsigned char (&glyph)[8][8], int x, int y, const GlyphPaint& paint) {
#if FRAMEWORK_USE_SSE2
  const __m128i ink = _mm_set1_epi32(static_cast<int>(paint.ink));
  const __m128i paper = _mm_set1_epi32(static_cast<int>(paint.paper));
#else
  const Uint32 ink = paint.ink;
  const Uint32 paper = paint.paper;
#endif
  const auto* behind = paint.withBackground ? &paper : nullptr;
  for (int r = 0; r < cellSize; ++r) drawGlyphRow(glyph[r], screenRow(y + r) + x, ink, behind);
}

// A cell that reaches past an edge: pixel by pixel through setPixel, which
// wraps each coordinate onto the screen.
void drawGlyphWrapped(const unsigned char (&glyph)[8][8], int x, int y, const GlyphPaint& paint) {
  for (int r = 0; r < cellSize; ++r) {
    for (int k = 0; k < cellSize; ++k) {
      if (glyph[r][k] != 0) {
        setPixel(offset(x, k), offset(y, r), paint.foreground);
      } else if (paint.withBackground) {
        setPixel(offset(x, k), offset(y, r), paint.background);
      }
    }
  }
}

void drawGlyphCell(unsigned char code, int x, int y, const GlyphPaint& paint) {
  // Translucent, every pixel goes through setPixel, which blends it.
  if (cellOnScreen(x, y) && drawAlphaValue == 255) {
    drawGlyphOnScreen(glyphTable[code], x, y, paint);
  } else {
    drawGlyphWrapped(glyphTable[code], x, y, paint);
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
  drawGlyphCell(code, x, y, paintFor(foreground, withBackground, background));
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

int framework::detail::printTextPrefix(const char* text, int maxCells, int x, int y, RgbColor foreground,
                    bool withBackground, RgbColor background, int minLength) {
  if (!hasDrawTarget()) return 0;  // Nothing to draw on, and no cursor to code
  // The cursor runs in 64 bits so that advancing past the largest int cannot
  // overflow; after every advance it is back in int range.
  std::int64_t cursorX = x;
  std::int64_t cursorY = y;
  const GlyphPaint paint = paintFor(foreground, withBackground, background);
  int i = 0;
  for (; i < maxCells && text[i] != 0; ++i) {
    drawGlyphCell(static_cast<unsigned char>(text[i]), static_cast<int>(cursorX),
                  static_cast<int>(cursorY), paint);
    advance(cursorX, cursorY);
  }
  for (; i < minLength; ++i) {
    drawGlyphCell(0, static_cast<int>(cursorX), static_cast<int>(cursorY), paint);
    advance(cursorX, cursorY);
  }
  // The cursor code wraps in 32 bits for positions far off the screen.
  const std::uint64_t code = static_cast<std::uint64_t>(cursorX) * static_cast<std::uint64_t>(screenHeight) +
                             static_cast<std::uint64_t>(cursorY);
  return static_cast<int>(static_cast<std::uint32_t>(code));
}
