#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_rows.h"
#include "framework/image/image_transform.h"

using namespace framework::detail;

namespace {

using Wide = std::int64_t;

// The inverse mapping of one call, evaluated exactly as the formula is written.
struct Turn {
  const std::int32_t* pixels;
  int width, height;
  double centerX, centerY, c, s, scale;

  double u(double dx, double dy) const { return (dx * c - dy * s) / scale + width / 2.0; }
  double v(double dx, double dy) const { return (dx * s + dy * c) / scale + height / 2.0; }
  double dx(int i) const { return (i + 0.5) - centerX; }
  // True when pixel i of the row at dy takes an image pixel.
  bool lands(int i, double dy) const {
    const double pu = u(dx(i), dy), pv = v(dx(i), dy);
    return pu >= 0 && pu < width && pv >= 0 && pv < height;
  }
  // The image word pixel i of the row at dy takes; it must land.
  std::int32_t word(int i, double dy) const {
    const Wide column = static_cast<Wide>(std::floor(u(dx(i), dy)));
    const Wide row = static_cast<Wide>(std::floor(v(dx(i), dy)));
    return pixels[column * height + row];
  }
};

// The pixels first .. last (inclusive) of an axis of screenSize whose centres lie in the
// closed interval [low, high]; false when there are none. The rounded guess is corrected by
// the exact test on the centres, so huge or infinite bounds are fine.
bool centresWithin(double low, double high, int screenSize, int* first, int* last) {
  if (!(low <= high) || !(high >= 0.5) || !(low <= screenSize - 0.5)) return false;
  int from = low < 0.5 ? 0 : static_cast<int>(std::ceil(low - 0.5));
  int to = high > screenSize - 0.5 ? screenSize - 1 : static_cast<int>(std::floor(high - 0.5));
  while (from > 0 && from - 0.5 >= low) --from;
  while (from < screenSize && from + 0.5 < low) ++from;
  while (to < screenSize - 1 && to + 1.5 <= high) ++to;
  while (to >= 0 && to + 0.5 > high) --to;
  *first = from;
  *last = to;
  return from <= to;
}

// How far the straight line through a row's first pixel may stray from the formula's
// rounded u and v: far less than this for any int sizes.
constexpr double lineSlack = 1.0 / 1024;

// One row's u and v as straight lines through its first box pixel at, with the steps per
// pixel: a guess within lineSlack of the formula over the whole box.
struct RowLine {
  int at;
  double u, v, stepU, stepV;

  double uAt(int i) const { return u + (i - at) * stepU; }
  double vAt(int i) const { return v + (i - at) * stepV; }
};

// Narrows [*first, *last] to the pixels whose coordinate along one image axis, reference at
// pixel at and changing by step per pixel, may lie in 0 .. size.
void narrowToAxis(double reference, int at, double step, int size, int* first, int* last) {
  const double low = -lineSlack - reference, high = size + lineSlack - reference;
  if (step == 0) {
    if (!(low <= 0 && high >= 0)) *last = *first - 1;
    return;
  }
  double from = (step > 0 ? low : high) / step + at, to = (step > 0 ? high : low) / step + at;
  if (from > *first) *first = from > *last ? *last + 1 : static_cast<int>(std::ceil(from));
  if (to < *last) *last = to < *first ? *first - 1 : static_cast<int>(std::floor(to));
}

// True when pixel i lands: by the line where it lies well inside, else by the formula.
bool landsOnRow(const Turn& turn, const RowLine& line, int i, double dy) {
  const double u = line.uAt(i), v = line.vAt(i);
  if (u >= lineSlack && u <= turn.width - lineSlack && v >= lineSlack && v <= turn.height - lineSlack)
    return true;
  return turn.lands(i, dy);
}

// The stepped gathering below holds while u and v, their terms and their steps per pixel stay
// within 2^20: its 32.32 fixed point then stays within 2^-23 of the formula's doubles over a
// run of 256 pixels, the next run starting again from the formula.
constexpr double steppedLimit = 1 << 20;
constexpr int steppedRun = 256;
constexpr double fixedOne = 4294967296.0;
// A fixed-point coordinate this close to a whole number may round either way: such pixels
// take the formula itself.
constexpr std::uint32_t doubtfulFraction = 1u << 16;

bool stepsHold(const Turn& turn) {
  return turn.width + static_cast<double>(turn.height) <= steppedLimit && 1 / turn.scale <= steppedLimit;
}

// A coordinate in 32.32 fixed point; its magnitude must lie below 2^30.
Wide fixed(double value) { return std::llround(value * fixedOne); }

// Stores the image words of pixels first .. first + count - 1 of the row at dy, which all
// land. The coordinates step in fixed point, exact but for a fraction near a whole number,
// or a step outside the image, where the formula decides.
void gatherRow(const Turn& turn, double dy, int first, int count, std::int32_t* words) {
  if (!stepsHold(turn)) {
    for (int k = 0; k < count; ++k) words[k] = turn.word(first + k, dy);
    return;
  }
  const Wide stepU = fixed(turn.c / turn.scale), stepV = fixed(turn.s / turn.scale);
  const std::uint64_t width = static_cast<std::uint64_t>(turn.width);
  const std::uint64_t height = static_cast<std::uint64_t>(turn.height);
  for (int start = 0; start < count; start += steppedRun) {
    const double dx = turn.dx(first + start);
    Wide u = fixed(turn.u(dx, dy)), v = fixed(turn.v(dx, dy));
    const int end = count - start < steppedRun ? count : start + steppedRun;
    for (int k = start; k < end; ++k, u += stepU, v += stepV) {
      const std::uint64_t column = static_cast<std::uint64_t>(u >> 32), row = static_cast<std::uint64_t>(v >> 32);
      const bool sure = static_cast<std::uint32_t>(u) + doubtfulFraction >= 2 * doubtfulFraction &&
                        static_cast<std::uint32_t>(v) + doubtfulFraction >= 2 * doubtfulFraction &&
                        column < width && row < height;
      words[k] = sure ? turn.pixels[column * height + row] : turn.word(first + k, dy);
    }
  }
}

}  // namespace

bool drawImageRotated(const std::int32_t* pixels, int width, int height, double centerX,
                      double centerY, double angle, double scale, ImageBlend blend, RgbColor key) {
  if (!hasDrawTarget() || pixels == nullptr || width <= 0 || height <= 0 ||
      !std::isfinite(scale) || !(scale > 0) || !std::isfinite(angle) || !std::isfinite(centerX) ||
      !std::isfinite(centerY))
    return false;
  const Turn turn{pixels, width, height, centerX, centerY, std::cos(angle), std::sin(angle), scale};
  const double c = std::fabs(turn.c), s = std::fabs(turn.s);
  const double halfWidth = scale * (width * c + height * s) / 2;
  const double halfHeight = scale * (width * s + height * c) / 2;
  int left, right, top, bottom;
  if (!centresWithin(centerX - halfWidth, centerX + halfWidth, screenWidth, &left, &right) ||
      !centresWithin(centerY - halfHeight, centerY + halfHeight, screenHeight, &top, &bottom))
    return false;
  std::vector<std::int32_t> row(static_cast<std::size_t>(right - left + 1));
  bool landed = false;
  withImageWrite(blend, key, [&](const auto& write) {
    for (int j = top; j <= bottom; ++j) {
      const double dy = (j + 0.5) - centerY;
      int first = left, last = right;
      const RowLine line{left, turn.u(turn.dx(left), dy), turn.v(turn.dx(left), dy), turn.c / scale,
                         turn.s / scale};
      narrowToAxis(line.u, left, line.stepU, width, &first, &last);
      narrowToAxis(line.v, left, line.stepV, height, &first, &last);
      // The pixels that land form one run: u and v, rounded at every step, still only grow or
      // only shrink along a row.
      while (first <= last && !landsOnRow(turn, line, first, dy)) ++first;
      while (last >= first && !landsOnRow(turn, line, last, dy)) --last;
      if (first > last) continue;
      const int count = last - first + 1;
      gatherRow(turn, dy, first, count, row.data());
      putImageRow(screenRow(j) + first, row.data(), count, write);
      landed = true;
    }
  });
  return landed;
}

bool drawImageRotated(const Image& image, double centerX, double centerY, double angle, double scale,
                      ImageBlend blend, RgbColor key) {
  return !image.empty() && drawImageRotated(image.pixels.data(), image.width, image.height, centerX,
                                            centerY, angle, scale, blend, key);
}
