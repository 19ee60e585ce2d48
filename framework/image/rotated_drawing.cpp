#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/display/display.h"
#include "framework/image/image_transform.h"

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

// Narrows [*first, *last] to the pixels whose coordinate along one image axis, reference at
// pixel at and changing by step per pixel, lies within a pixel of 0 .. size. A guess from the
// straight line: the exact tests at the ends follow.
void narrowToAxis(double reference, int at, double step, int size, int* first, int* last) {
  const double low = -1 - reference, high = size + 1 - reference;
  if (step == 0) {
    if (!(low <= 0 && high >= 0)) *last = *first - 1;
    return;
  }
  double from = (step > 0 ? low : high) / step + at, to = (step > 0 ? high : low) / step + at;
  if (from > *first) *first = from > *last ? *last + 1 : static_cast<int>(std::ceil(from));
  if (to < *last) *last = to < *first ? *first - 1 : static_cast<int>(std::floor(to));
}

}  // namespace

bool drawImageRotated(const std::int32_t* pixels, int width, int height, double centerX,
                      double centerY, double angle, double scale, ImageBlend blend, RgbColor key) {
  if (screenSurface == nullptr || pixels == nullptr || width <= 0 || height <= 0 ||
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
  for (int j = top; j <= bottom; ++j) {
    const double dy = (j + 0.5) - centerY;
    int first = left, last = right;
    const double dx = turn.dx(left);
    narrowToAxis(turn.u(dx, dy), left, turn.c / scale, width, &first, &last);
    narrowToAxis(turn.v(dx, dy), left, turn.s / scale, height, &first, &last);
    // The pixels that land form one run: u and v, rounded at every step, still only grow or
    // only shrink along a row.
    while (first <= last && !turn.lands(first, dy)) ++first;
    while (last >= first && !turn.lands(last, dy)) --last;
    if (first > last) continue;
    const int count = last - first + 1;
    for (int k = 0; k < count; ++k) row[static_cast<std::size_t>(k)] = turn.word(first + k, dy);
    drawImagePart(row.data(), count, 1, 0, 0, count, 1, first, j, blend, key);
    landed = true;
  }
  return landed;
}

bool drawImageRotated(const Image& image, double centerX, double centerY, double angle, double scale,
                      ImageBlend blend, RgbColor key) {
  return !image.empty() && drawImageRotated(image.pixels.data(), image.width, image.height, centerX,
                                            centerY, angle, scale, blend, key);
}
