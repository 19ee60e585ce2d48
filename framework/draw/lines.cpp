#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/detail/line_walk.h"
#include "framework/draw/draw.h"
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

// clipLine's region codes.
constexpr int below = 1;
constexpr int above = 2;
constexpr int rightOf = 4;
constexpr int leftOf = 8;

// a + (b - a) * (edge - c) / (d - c), the coordinate where the segment meets
// an edge line. The differences and the product are taken in 64 bits: for int
// end points they can leave the int range, while the quotient, truncated
// toward zero, never carries the result beyond the end points' range.
int intersection(int a, int b, int c, int d, int edge) {
  const Wide run = static_cast<Wide>(b) - a;
  const Wide rise = static_cast<Wide>(d) - c;
  return static_cast<int>(a + run * (static_cast<Wide>(edge) - c) / rise);
}

}  // namespace

bool drawLine(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!insideScreen(x1, y1) || !insideScreen(x2, y2)) return false;
  walkLine(wholeLineWalk(x1, y1, x2, y2), screenPen(color));
  return true;
}

bool drawLineClipped(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!screenReady()) return false;
  LineWalk walk;
  if (!clippedLineWalk(x1, y1, x2, y2, &walk)) return false;
  walkLine(walk, screenPen(color));
  return true;
}

bool framework::detail::clippedLineWalk(int x1, int y1, int x2, int y2, LineWalk* walk) {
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

  walk->pixel = &screenWord(x, y);
  walk->pixels = last - first + 1;
  walk->num = num;
  walk->den = den;
  walk->add = add;
  walk->mainStep = xMajor ? sx : screenRowWords() * sy;
  walk->errorStep = xMajor ? screenRowWords() * sy : sx;
  walk->xMajor = xMajor;
  return true;
}

int regionCode(int x, int y) {
  int code = 0;
  if (y >= screenHeight) {
    code |= below;
  } else if (y < 0) {
    code |= above;
  }
  if (x >= screenWidth) {
    code |= rightOf;
  } else if (x < 0) {
    code |= leftOf;
  }
  return code;
}

bool clipLine(int x1, int y1, int x2, int y2, int* clippedX1, int* clippedY1, int* clippedX2,
              int* clippedY2) {
  int code1 = regionCode(x1, y1);
  int code2 = regionCode(x2, y2);
  while (true) {
    if ((code1 | code2) == 0) {
      *clippedX1 = x1;
      *clippedY1 = y1;
      *clippedX2 = x2;
      *clippedY2 = y2;
      return true;
    }
    if ((code1 & code2) != 0) {
      *clippedX1 = 0;
      *clippedY1 = 0;
      *clippedX2 = 0;
      *clippedY2 = 0;
      return false;
    }
    // A bit is only chosen where the two points differ in it, so the
    // divisor below is never 0. The bottom and right intersections are taken
    // at screenHeight and screenWidth, then the point is placed on the last
    // row or column.
    const int out = code1 != 0 ? code1 : code2;
    int x;
    int y;
    if (out & below) {
      x = intersection(x1, x2, y1, y2, screenHeight);
      y = screenHeight - 1;
    } else if (out & above) {
      x = intersection(x1, x2, y1, y2, 0);
      y = 0;
    } else if (out & rightOf) {
      y = intersection(y1, y2, x1, x2, screenWidth);
      x = screenWidth - 1;
    } else {
      y = intersection(y1, y2, x1, x2, 0);
      x = 0;
    }
    if (out == code1) {
      x1 = x;
      y1 = y;
      code1 = regionCode(x, y);
    } else {
      x2 = x;
      y2 = y;
      code2 = regionCode(x, y);
    }
  }
}
