#include <algorithm>
#include <climits>
#include <cstdint>

#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/pen.h"
#include "framework/display/detail/surface.h"
#include "framework/text/glyph_table.h"
#include "framework/text/text.h"

using framework::detail::Pen;
using framework::detail::penFill;
using framework::detail::screenPen;
using framework::detail::screenRow;
using framework::detail::Wide;

namespace {

constexpr int cellSize = 8;

// Positions run in 64 bits (Wide): a cell 8 * scale wide at any int position cannot overflow there.

// The screen columns of one glyph row's ink for a cell at cellX, merged into
// runs of adjacent ink and cut to [left, right): a row of 8 holds at most 4.
struct InkRuns {
  int count = 0;
  Wide from[4], to[4];

  InkRuns(const unsigned char* bits, Wide cellX, int scale, Wide left, Wide right) {
    for (int k = 0; k < cellSize; ++k) {
      if (bits[k] == 0) continue;
      const int first = k;
      while (k + 1 < cellSize && bits[k + 1] != 0) ++k;
      const Wide begin = std::max<Wide>(cellX + Wide(first) * scale, left);
      const Wide end = std::min<Wide>(cellX + Wide(k + 1) * scale, right);
      if (begin >= end) continue;
      from[count] = begin;
      to[count] = end;
      ++count;
    }
  }
};

// Draws the ink of one glyph cell of side 8 * scale at (cellX, cellY), cut to the screen;
// true when some pixel landed on it. Each glyph row's runs are found once for its scale
// rows of pixels.
bool drawScaledGlyph(unsigned char code, Wide cellX, Wide cellY, int scale, const Pen& pen) {
  const Wide side = Wide(cellSize) * scale;
  const Wide left = std::max<Wide>(cellX, 0), right = std::min<Wide>(cellX + side, screenWidth);
  const Wide top = std::max<Wide>(cellY, 0), bottom = std::min<Wide>(cellY + side, screenHeight);
  if (left >= right || top >= bottom) return false;
  bool landed = false;
  for (Wide y = top; y < bottom;) {
    const Wide glyphRow = (y - cellY) / scale;
    const Wide rowsEnd = std::min(cellY + (glyphRow + 1) * scale, bottom);
    const InkRuns runs(glyphTable[code][glyphRow], cellX, scale, left, right);
    landed |= runs.count > 0;
    for (; y < rowsEnd; ++y) {
      Uint32* row = screenRow(static_cast<int>(y));
      for (int i = 0; i < runs.count; ++i) penFill(pen, row + runs.from[i], runs.to[i] - runs.from[i]);
    }
  }
  return landed;
}

// Count cells of 8 * scale pixels, or INT_MAX when that does not fit an int.
int cellPixels(Wide count, int scale) {
  const Wide side = Wide(cellSize) * scale;
  return count > INT_MAX / side ? INT_MAX : static_cast<int>(count * side);
}

}  // namespace

bool printTextScaled(const char* text, int x, int y, RgbColor color, int scale) {
  if (!framework::detail::hasDrawTarget() || text == nullptr || scale < 1) return false;
  const Pen pen = screenPen(color);
  const Wide step = Wide(cellSize) * scale;
  Wide cellX = x, cellY = y;
  bool landed = false;
  for (const char* p = text; *p != 0 && cellY < screenHeight; ++p) {
    if (*p == '\n') {
      cellX = x;
      cellY += step;
    } else if (cellX < screenWidth) {
      // Past the right edge the rest of the line cannot land; its cursor stops there.
      landed |= drawScaledGlyph(static_cast<unsigned char>(*p), cellX, cellY, scale, pen);
      cellX += step;
    }
  }
  return landed;
}

int textWidth(const char* text, int scale) {
  if (text == nullptr || scale < 1) return 0;
  Wide longest = 0, line = 0;
  for (const char* p = text; *p != 0; ++p) {
    line = *p == '\n' ? 0 : line + 1;
    longest = std::max(longest, line);
  }
  return cellPixels(longest, scale);
}

int textHeight(const char* text, int scale) {
  if (text == nullptr || scale < 1 || *text == 0) return 0;
  Wide lines = 1;
  for (const char* p = text; *p != 0; ++p) lines += *p == '\n';
  return cellPixels(lines, scale);
}
