#include <cstdint>

#include "framework/display/display.h"
#include "framework/draw/draw.h"

namespace {

constexpr int below = 1;
constexpr int above = 2;
constexpr int rightOf = 4;
constexpr int leftOf = 8;

// a + (b - a) * (edge - c) / (d - c), the coordinate where the segment meets
// an edge line. The differences and the product are taken in 64 bits: for int
// end points they can leave the int range, while the quotient, truncated
// toward zero, never carries the result beyond the end points' range.
int intersection(int a, int b, int c, int d, int edge) {
  const std::int64_t run = static_cast<std::int64_t>(b) - a;
  const std::int64_t rise = static_cast<std::int64_t>(d) - c;
  return static_cast<int>(a + run * (static_cast<std::int64_t>(edge) - c) / rise);
}

}  // namespace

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
