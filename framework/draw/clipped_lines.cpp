#include <cstddef>
#include <cstdint>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/detail/line_walk.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

using Unsigned = std::uint64_t;

// The offsets, low to high, for which start + sign * offset lies in 0 to
// size - 1, in 64 bits.
void offsetsOnScreen(Wide start, int sign, int size, Wide* low, Wide* high) {
  if (sign > 0) {
    *low = -start;
    *high = size - 1 - start;
  } else {
    *low = start - (size - 1);
    *high = start;
  }
}

}  // namespace

bool drawLineClipped(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!screenReady()) return false;
  return drawLineClippedWord(x1, y1, x2, y2, screenPixelValue(color));
}

bool framework::detail::drawLineClippedWord(int x1, int y1, int x2, int y2, Uint32 value) {
  // drawLine's walk, taken whole: with den = the major difference, add = the
  // minor one and h = den / 2, step i (0 to den) plots the main coordinate
  // start + i and the minor one start + floor((h + i * add) / den). Instead of
  // walking up to 2^32 steps, the first and last steps on the screen are
  // worked out; all products stay below 2^64 as unsigned values, since the
  // minor offset never exceeds add and add <= den < 2^32.
  const Wide dx = x2 >= x1 ? static_cast<Wide>(x2) - x1 : static_cast<Wide>(x1) - x2;
  const Wide dy = y2 >= y1 ? static_cast<Wide>(y2) - y1 : static_cast<Wide>(y1) - y2;
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool xMajor = dx >= dy;  // Ties go to x
  const Wide den = xMajor ? dx : dy;
  const Wide add = xMajor ? dy : dx;
  const Wide half = den / 2;

  Wide first, last;
  offsetsOnScreen(xMajor ? x1 : y1, xMajor ? sx : sy, xMajor ? screenWidth : screenHeight, &first,
                  &last);
  first = std::max<Wide>(first, 0);
  last = std::min(last, den);
  if (first > last) return false;

  Wide lowOffset, highOffset;
  offsetsOnScreen(xMajor ? y1 : x1, xMajor ? sy : sx, xMajor ? screenHeight : screenWidth,
                  &lowOffset, &highOffset);
  // The minor offset runs from 0 at step 0 up to add at step den.
  if (highOffset < 0 || lowOffset > add) return false;
  if (lowOffset > 0) {
    // The first step with h + i * add >= lowOffset * den.
    const Unsigned need = static_cast<Unsigned>(lowOffset) * static_cast<Unsigned>(den) - half;
    const Unsigned step = (need + static_cast<Unsigned>(add) - 1) / static_cast<Unsigned>(add);
    first = std::max(first, static_cast<Wide>(step));
  }
  if (highOffset < add) {
    // The last step with h + i * add < (highOffset + 1) * den.
    const Unsigned bound =
        static_cast<Unsigned>(highOffset + 1) * static_cast<Unsigned>(den) - half - 1;
    last = std::min(last, static_cast<Wide>(bound / static_cast<Unsigned>(add)));
  }
  if (first > last) return false;

  // The walk's state at step first, then the walk itself as drawLine takes it.
  Wide minorOffset = 0;
  Wide num = half;
  if (first > 0) {
    const Unsigned walked = static_cast<Unsigned>(half) +
                           static_cast<Unsigned>(first) * static_cast<Unsigned>(add);
    minorOffset = static_cast<Wide>(walked / static_cast<Unsigned>(den));
    num = static_cast<Wide>(walked % static_cast<Unsigned>(den));
  }
  const Wide mainAt = (xMajor ? x1 : y1) + (xMajor ? sx : sy) * first;
  const Wide minorAt = (xMajor ? y1 : x1) + (xMajor ? sy : sx) * minorOffset;
  const int x = static_cast<int>(xMajor ? mainAt : minorAt);
  const int y = static_cast<int>(xMajor ? minorAt : mainAt);

  LineWalk walk;
  walk.pixel = &screenWord(x, y);
  walk.pixels = last - first + 1;
  walk.num = num;
  walk.den = den;
  walk.add = add;
  walk.mainStep = xMajor ? sx : screenRowWords() * sy;
  walk.errorStep = xMajor ? screenRowWords() * sy : sx;
  walk.xMajor = xMajor;
  walkLine(walk, value);
  return true;
}
