/*
 * Draws an image resized, mirrored or turned by working backwards: for a screen pixel it finds the
 * image pixel that belongs there and hands both words to referencePutImagePixel, so the result has
 * no gaps. Image words lie column by column, (u, v) at u * height + v, while the screen lies row
 * by row. Both drawing functions leave that helper's canvas argument at its default, so
 * screen.canvas plays no part here.
 */
#include "image_transform_reference.h"

#include <cmath>
#include <cstdlib>

bool referenceDrawImageScaled(ReferenceScreen& screen, const std::int32_t* pixels, int width,
                              int height, int x, int y, int drawWidth, int drawHeight,
                              ImageBlend blend, RgbColor key) {
  if (width <= 0 || height <= 0 || drawWidth == 0 || drawHeight == 0) return false;
  // Widened first, because the magnitude of the smallest int does not fit an int.
  const std::int64_t across = std::llabs(std::int64_t(drawWidth));
  const std::int64_t down = std::llabs(std::int64_t(drawHeight));
  const std::uint32_t keyColour = referenceKeyColour(key);
  bool landed = false;
  for (std::int64_t sy = 0; sy < screen.height; ++sy) {
    std::int64_t j = sy - y;
    if (j < 0 || j >= down) continue;
    if (drawHeight < 0) j = down - 1 - j;
    // Samples at the target row's centre: height 2 drawn over 4 rows gives 2/8, 6/8, 10/8, 14/8,
    // so v is 0, 0, 1, 1. As 2 * j + 1 < 2 * down, v stays below height.
    const std::int64_t v = (2 * j + 1) * height / (2 * down);
    for (std::int64_t sx = 0; sx < screen.width; ++sx) {
      std::int64_t i = sx - x;
      if (i < 0 || i >= across) continue;
      if (drawWidth < 0) i = across - 1 - i;
      const std::int64_t u = (2 * i + 1) * width / (2 * across);
      landed = true;
      referencePutImagePixel(screen.words[static_cast<std::size_t>(sy * screen.width + sx)],
                             static_cast<std::uint32_t>(pixels[u * height + v]), blend, keyColour);
    }
  }
  return landed;
}

ReferenceBox referenceTurnedBox(int width, int height, double angle, double scale) {
  const double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
  return {scale * (width * c + height * s) / 2, scale * (width * s + height * c) / 2};
}

bool referenceDrawImageRotated(ReferenceScreen& screen, const std::int32_t* pixels, int width,
                               int height, double centerX, double centerY, double angle,
                               double scale, ImageBlend blend, RgbColor key) {
  if (width <= 0 || height <= 0 || !std::isfinite(scale) || !(scale > 0)) return false;
  const double c = std::cos(angle), s = std::sin(angle);
  const ReferenceBox box = referenceTurnedBox(width, height, angle, scale);
  const std::uint32_t keyColour = referenceKeyColour(key);
  bool landed = false;
  for (int j = 0; j < screen.height; ++j) {
    const double py = j + 0.5;
    // Negated so that a NaN bound, from a NaN angle or centre, skips the row.
    if (!(py >= centerY - box.halfHeight && py <= centerY + box.halfHeight)) continue;
    const double dy = py - centerY;
    for (int i = 0; i < screen.width; ++i) {
      const double px = i + 0.5;
      if (!(px >= centerX - box.halfWidth && px <= centerX + box.halfWidth)) continue;
      const double dx = px - centerX;
      // At a quarter turn (c = 0, s = 1) a pixel above the centre has dy < 0 and so a larger u:
      // the image's right side points up, a counterclockwise turn.
      const double u = (dx * c - dy * s) / scale + width / 2.0;
      const double v = (dx * s + dy * c) / scale + height / 2.0;
      if (!(u >= 0 && u < width && v >= 0 && v < height)) continue;
      landed = true;
      const std::int64_t column = static_cast<std::int64_t>(std::floor(u));
      const std::int64_t row = static_cast<std::int64_t>(std::floor(v));
      referencePutImagePixel(screen.words[static_cast<std::size_t>(j) * screen.width + i],
                             static_cast<std::uint32_t>(pixels[column * height + row]), blend, keyColour);
    }
  }
  return landed;
}
