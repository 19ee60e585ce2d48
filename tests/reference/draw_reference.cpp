/*
 * Plots lines, rectangles, circles and disks into a ReferenceCanvas, and clips segments without
 * drawing. Each drawing function decides whether it accepts its input before its first plot, so a
 * false result leaves the canvas unchanged. All their pixels end in ReferenceCanvas::plot, which
 * applies the canvas's ink and alpha but checks no bounds; callers therefore clip or wrap first.
 */
#include "draw_reference.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "framework/display/detail/coordinates.h"

namespace {

using framework::detail::Wide;

// A clipped horizontal span with 64-bit ends, as drawHorizontalLine draws it.
bool span(ReferenceCanvas& canvas, Wide y, Wide x1, Wide x2) {
  // The ends may come in either order; referenceDisk passes the right one first. On a canvas 10
  // wide, 12 and -3 become -3 and 12, then clip to 0 and 9.
  if (x2 < x1) std::swap(x1, x2);
  if (x2 < 0 || x1 > canvas.width() - 1 || y < 0 || y > canvas.height() - 1) return false;
  if (x1 < 0) x1 = 0;
  if (x2 >= canvas.width()) x2 = canvas.width() - 1;
  for (Wide x = x1; x <= x2; ++x) canvas.plot(x, y);
  return true;
}

bool onCanvas(const ReferenceCanvas& canvas, int x, int y) {
  return x >= 0 && x <= canvas.width() - 1 && y >= 0 && y <= canvas.height() - 1;
}

// Each byte of top over the byte of under by alpha (0-255) / 255, rounded.
std::uint32_t mixWord(std::uint32_t under, std::uint32_t top, int alpha) {
  const std::uint32_t a = alpha < 0 ? 0 : alpha > 255 ? 255 : static_cast<std::uint32_t>(alpha);
  std::uint32_t mixed = 0;
  // Only the three low bytes are mixed; the top byte of the result is 0.
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t old = under >> shift & 0xFF, ink = top >> shift & 0xFF;
    // Adding 127 rounds to nearest: old 10, ink 20 and a 150 give 4050, and 4177 / 255 is 16 where
    // plain division gives 15.
    mixed |= (old * (255 - a) + ink * a + 127) / 255 << shift;
  }
  return mixed;
}

}  // namespace

ReferenceCanvas::ReferenceCanvas(int width, int height)
    : width_(width), height_(height), words_(static_cast<std::size_t>(width) * height) {}

void ReferenceCanvas::fill(std::uint32_t word) { std::fill(words_.begin(), words_.end(), word); }

void ReferenceCanvas::plot(std::int64_t x, std::int64_t y) {
  std::uint32_t& word = words_[index(x, y)];
  // Full alpha stores the whole ink word, including the top byte that mixWord would clear.
  word = alpha_ >= 255 ? ink_ : mixWord(word, ink_, alpha_);
}

void ReferenceCanvas::mixOver(const std::vector<std::uint32_t>& under, int alpha) {
  for (std::size_t i = 0; i < words_.size() && i < under.size(); ++i) words_[i] = mixWord(under[i], words_[i], alpha);
}

void ReferenceCanvas::plotWrapped(std::int64_t x, std::int64_t y) {
  std::int64_t column = x % width_;
  std::int64_t row = y % height_;
  // The remainder keeps the sign of the dividend, so on a width of 10, -1 gives -1 and then column
  // 9. It is greater than -width_, so one addition is enough.
  if (column < 0) column += width_;
  if (row < 0) row += height_;
  plot(column, row);
}

bool referenceHorizontalLine(ReferenceCanvas& canvas, int y, int x1, int x2) {
  return span(canvas, y, x1, x2);
}

bool referenceVerticalLine(ReferenceCanvas& canvas, int x, int y1, int y2) {
  if (y2 < y1) std::swap(y1, y2);
  if (x < 0 || x > canvas.width() - 1 || y2 < 0 || y1 > canvas.height() - 1) return false;
  if (y1 < 0) y1 = 0;
  if (y2 >= canvas.height()) y2 = canvas.height() - 1;
  for (int y = y1; y <= y2; ++y) canvas.plot(x, y);
  return true;
}

bool referenceLine(ReferenceCanvas& canvas, int x1, int y1, int x2, int y2) {
  if (!onCanvas(canvas, x1, y1) || !onCanvas(canvas, x2, y2)) return false;
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  int x = x1;
  int y = y1;
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  // The longer axis advances on every step and the other only when the error overflows. From (0,
  // 0) to (5, 2), den is 5 and num starts at 2, which plots (0,0), (1,0), (2,1), (3,1), (4,2),
  // (5,2).
  int* mainCoordinate = dx >= dy ? &x : &y;
  int* errorCoordinate = dx >= dy ? &y : &x;
  const int mainStep = dx >= dy ? sx : sy;
  const int errorStep = dx >= dy ? sy : sx;
  const int den = dx >= dy ? dx : dy;
  int num = den / 2;
  const int add = dx >= dy ? dy : dx;
  const int count = den;
  // The extra pass plots the end point. For a single point den is 0, and the one plot happens
  // before any coordinate moves.
  for (int i = 0; i < count + 1; ++i) {
    canvas.plotWrapped(x, y);
    num = num + add;
    if (num >= den) {
      num = num - den;
      *errorCoordinate += errorStep;
    }
    *mainCoordinate += mainStep;
  }
  return true;
}

bool referenceFillRect(ReferenceCanvas& canvas, int x1, int y1, int x2, int y2) {
  if (!onCanvas(canvas, x1, y1) || !onCanvas(canvas, x2, y2)) return false;
  // The narrowing is part of the result: a left edge of 40000 becomes -25536, and a width of 65536
  // becomes 0. Corners are not reordered, so x1 = 10 and x2 = 5 give -4, stored as 65532, and the
  // fill runs to the canvas edge.
  const auto left = static_cast<std::int16_t>(x1);
  const auto top = static_cast<std::int16_t>(y1);
  const auto width = static_cast<std::uint16_t>(x2 - x1 + 1);
  const auto height = static_cast<std::uint16_t>(y2 - y1 + 1);
  const int right = std::min(left + width, canvas.width());
  const int bottom = std::min(top + height, canvas.height());
  for (int x = std::max<int>(left, 0); x < right; ++x)
    for (int y = std::max<int>(top, 0); y < bottom; ++y) canvas.plot(x, y);
  return true;
}

bool referenceCircle(ReferenceCanvas& canvas, int xc, int yc, int r) {
  const Wide cx = xc, cy = yc, radius = r;
  // The circle must fit entirely, unlike the disk, which is clipped.
  if (cx - radius < 0 || cx + radius >= canvas.width() || cy - radius < 0 ||
      cy + radius >= canvas.height())
    return false;
  // p chooses between keeping y and stepping it inwards. With radius 3, p starts at -3 and (x, y)
  // runs through (0,3), (1,3), (2,2); then x passes y and the loop ends.
  Wide x = 0, y = radius, p = 3 - 2 * radius;
  while (x <= y) {
    canvas.plotWrapped(cx + x, cy + y);
    canvas.plotWrapped(cx - x, cy - y);
    canvas.plotWrapped(cx + y, cy + x);
    canvas.plotWrapped(cx - y, cy + x);
    // At x = 0 these four mirror points equal the four above, and plotting them again would mix
    // the ink twice when blending.
    if (x > 0) {
      canvas.plotWrapped(cx + x, cy - y);
      canvas.plotWrapped(cx - x, cy + y);
      canvas.plotWrapped(cx + y, cy - x);
      canvas.plotWrapped(cx - y, cy - x);
    }
    if (p < 0) {
      p = p + 4 * x + 6;
    } else {
      p = p + 4 * (x - y) + 10;
      y = y - 1;
    }
    x = x + 1;
  }
  return true;
}

bool referenceDisk(ReferenceCanvas& canvas, int xc, int yc, int r) {
  const Wide cx = xc, cy = yc, radius = r;
  // Only a disk whose bounding box misses the canvas is refused; span clips the rest row by row.
  if (cx + radius < 0 || cx - radius >= canvas.width() || cy + radius < 0 ||
      cy - radius >= canvas.height())
    return false;
  Wide x = 0, y = radius, p = 3 - 2 * radius;
  bool havePrevious = false;
  Wide pb = 0, pd = 0;
  while (x <= y) {
    // A cap row is drawn when y first reaches it and skipped while y stays the same, so it keeps
    // the half-width of that first step.
    if (!havePrevious || cy + y != pb) span(canvas, cy + y, cx + x, cx - x);
    if (!havePrevious || cy - y != pd) span(canvas, cy - y, cx + x, cx - x);
    if (cy + x != cy + y) span(canvas, cy + x, cx + y, cx - y);
    // Side rows are skipped where they coincide with a cap row (x = y) or with each other (x = 0).
    if (cy - x != cy - y && cy - x != cy + x) span(canvas, cy - x, cx + y, cx - y);
    pb = cy + y;
    pd = cy - y;
    havePrevious = true;
    if (p < 0) {
      p = p + 4 * x + 6;
    } else {
      p = p + 4 * (x - y) + 10;
      y = y - 1;
    }
    x = x + 1;
  }
  return true;
}

// Each axis sets at most one bit, so the codes add without carrying: x = width with y = -1 gives 4
// + 2 = 6. Zero means on the screen.
int referenceRegionCode(int width, int height, int x, int y) {
  int code = 0;
  if (y >= height) {
    code = 1;
  } else if (y < 0) {
    code = 2;
  }
  if (x >= width) {
    code += 4;
  } else if (x < 0) {
    code += 8;
  }
  return code;
}

ReferenceClip referenceClipLine(int width, int height, ReferenceSegment s) {
  using Exact = __int128;
  bool exact = true;
  int code1 = referenceRegionCode(width, height, s.x1, s.y1);
  int code2 = referenceRegionCode(width, height, s.x2, s.y2);
  // Each pass moves one outside end to an edge and recomputes its code. On a 10 x 10 screen, (-5,
  // 0)-(15, 20) first becomes (0, 5)-(15, 20), then (0, 5)-(5, 9).
  for (;;) {
    if ((code1 | code2) == 0) return {true, s, exact};
    // A shared bit puts both ends beyond the same edge. Past this test the ends lie on different
    // sides of the edge being cut, so the divisors below are not 0.
    if ((code1 & code2) != 0) return {false, {0, 0, 0, 0}, exact};
    const int out = code1 != 0 ? code1 : code2;
    Exact x, y;
    const Exact x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
    if (out & 1) {
      // The crossing is taken at y = height, while the point is then placed on row height - 1; the
      // right edge works the same way.
      x = x1 + (x2 - x1) * (height - y1) / (y2 - y1);
      y = height - 1;
    } else if (out & 2) {
      x = x1 + (x2 - x1) * (0 - y1) / (y2 - y1);
      y = 0;
    } else if (out & 4) {
      y = y1 + (y2 - y1) * (width - x1) / (x2 - x1);
      x = width - 1;
    } else {
      y = y1 + (y2 - y1) * (0 - x1) / (x2 - x1);
      x = 0;
    }
    exact = exact && x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX;
    // The codes share no bit here and out is not 0, so equality identifies the end that was moved.
    if (out == code1) {
      s.x1 = static_cast<int>(x);
      s.y1 = static_cast<int>(y);
      code1 = referenceRegionCode(width, height, s.x1, s.y1);
    } else {
      s.x2 = static_cast<int>(x);
      s.y2 = static_cast<int>(y);
      code2 = referenceRegionCode(width, height, s.x2, s.y2);
    }
  }
}
