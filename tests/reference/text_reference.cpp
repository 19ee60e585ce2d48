/*
 * Draws text as 8 x 8 cells from glyphTable onto a ReferenceCanvas. The number printers turn their
 * value into decimal text, shift the start for a sign cell and pass it to referenceText, which
 * draws glyph after glyph and moves a wrapping cursor between them. Scaled text takes a path of
 * its own: it clips at the canvas's edges instead of wrapping. The ink is state of the canvas, so
 * it has to be set before the pixels that use it.
 */
#include "text_reference.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/text/glyph_table.h"

namespace {

// x + k with the int sum wrapping around in 32 bits, as the framework adds
// cell offsets before setPixel wraps the result onto the screen.
std::int32_t wrappingSum(std::int32_t x, std::int32_t k) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(k));
}

// Moves the cursor one cell on. Taking x % 8 at the line's end keeps the text's offset within the
// 8-pixel cells: on a canvas 320 wide, x = 307 becomes 315, which is past 312, so the next line
// starts at 3.
void advance(const ReferenceCanvas& canvas, std::int64_t& x, std::int64_t& y) {
  x = x + 8;
  if (x > canvas.width() - 8) {
    x = x % 8;
    y = y + 8;
  }
  // Tested after each cell, not just after a line change, so a start below the last full row moves
  // to the top from the second cell on.
  if (y > canvas.height() - 8) y = y % 8;
}

}  // namespace

void referenceGlyph(ReferenceCanvas& canvas, unsigned char code, int x, int y,
                    std::uint32_t foreground, bool withBackground, std::uint32_t background) {
  for (int r = 0; r < 8; ++r) {
    for (int k = 0; k < 8; ++k) {
      if (glyphTable[code][r][k] != 0) {
        canvas.setInk(foreground);
      } else if (withBackground) {
        canvas.setInk(background);
      } else {
        continue;
      }
      canvas.plotWrapped(wrappingSum(x, k), wrappingSum(y, r));
    }
  }
}

int referenceText(ReferenceCanvas& canvas, const char* text, int x, int y,
                  std::uint32_t foreground, bool withBackground, std::uint32_t background,
                  int minLength) {
  std::int64_t cursorX = x, cursorY = y;
  int cells = 0;
  for (; text[cells] != 0; ++cells) {
    // The code goes through unsigned char because a plain char may be negative and would then
    // index before the glyph table.
    referenceGlyph(canvas, static_cast<unsigned char>(text[cells]), static_cast<int>(cursorX),
                   static_cast<int>(cursorY), foreground, withBackground, background);
    advance(canvas, cursorX, cursorY);
  }
  for (; cells < minLength; ++cells) {
    referenceGlyph(canvas, 0, static_cast<int>(cursorX), static_cast<int>(cursorY), foreground,
                   withBackground, background);
    advance(canvas, cursorX, cursorY);
  }
  // The cursor code is x * height + y, cut to 32 bits: on a height of 240 the cursor (16, 8) gives
  // 3848. Unsigned arithmetic keeps it defined for negative positions.
  const std::uint64_t code = static_cast<std::uint64_t>(cursorX) * canvas.height() +
                             static_cast<std::uint64_t>(cursorY);
  return static_cast<int>(static_cast<std::uint32_t>(code));
}

bool referenceTextScaled(ReferenceCanvas& canvas, const char* text, int x, int y,
                         std::uint32_t ink, int scale) {
  if (scale < 1) return false;
  canvas.setInk(ink);
  bool plotted = false;
  // Each block's loops start and stop at the canvas's edges, so any scale stays affordable.
  auto plotBlock = [&](std::int64_t left, std::int64_t top) {
    // With left = -5 and scale 8, i starts at 5 and the block's first plotted column is 0.
    for (std::int64_t j = std::max<std::int64_t>(0, -top); j < scale && top + j < canvas.height(); ++j)
      for (std::int64_t i = std::max<std::int64_t>(0, -left); i < scale && left + i < canvas.width(); ++i) {
        canvas.plot(left + i, top + j);
        plotted = true;
      }
  };
  const std::int64_t side = 8 * static_cast<std::int64_t>(scale);
  std::int64_t cellX = x, cellY = y;
  for (const char* p = text; *p != 0; ++p) {
    if (*p == '\n') {
      cellX = x;
      cellY += side;
      continue;
    }
    // Far off the canvas nothing can land: the blocks' loops are skipped.
    const bool near = cellX < canvas.width() && cellX + side > 0 && cellY < canvas.height() &&
                      cellY + side > 0;
    for (int r = 0; r < 8 && near; ++r)
      for (int k = 0; k < 8; ++k)
        if (glyphTable[static_cast<unsigned char>(*p)][r][k] != 0)
          plotBlock(cellX + k * static_cast<std::int64_t>(scale), cellY + r * static_cast<std::int64_t>(scale));
    // The cell moves on even when it was skipped, and there is no wrap at the right edge; a
    // newline alone returns to x.
    cellX += side;
  }
  return plotted;
}

int referenceInt(ReferenceCanvas& canvas, std::int32_t value, int x, int y,
                 std::uint32_t foreground, bool withBackground, std::uint32_t background,
                 bool signCell, int minLength) {
  const std::string text = std::to_string(value);
  // With x = 16 and a sign cell, 5 starts at 24 and -5 at 16, so the digits line up.
  const int start = signCell && value >= 0 ? wrappingSum(x, 8) : x;
  return referenceText(canvas, text.c_str(), start, y, foreground, withBackground, background,
                       minLength);
}

int referenceUnsigned(ReferenceCanvas& canvas, std::uint32_t value, int x, int y,
                      std::uint32_t foreground, bool withBackground, std::uint32_t background,
                      bool signCell, int minLength) {
  const std::string text = std::to_string(value);
  const int start = signCell ? wrappingSum(x, 8) : x;
  return referenceText(canvas, text.c_str(), start, y, foreground, withBackground, background,
                       minLength);
}

int referenceReal(ReferenceCanvas& canvas, double value, int decimals, int x, int y,
                  std::uint32_t foreground, bool withBackground, std::uint32_t background,
                  bool signCell, int minLength) {
  char text[512];
  int length = -1;
  if (decimals >= 1 && decimals <= 15)
    length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  // Length is still -1 when decimals is out of range. Otherwise snprintf reports the full length:
  // 1e300 with 2 decimals needs 304 characters, so it is written again as 1e+300.
  if (length < 0 || length >= 255) std::snprintf(text, sizeof text, "%.16g", value);
  const int start = signCell && value >= 0.0 ? wrappingSum(x, 8) : x;
  return referenceText(canvas, text, start, y, foreground, withBackground, background, minLength);
}
