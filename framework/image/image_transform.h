// Images that move: drawn stretched, mirrored, turned and scaled, nearest pixel, with the
// blends of image drawing (image.h), clipped to the screen.
#ifndef FRAMEWORK_IMAGE_IMAGE_TRANSFORM_H
#define FRAMEWORK_IMAGE_IMAGE_TRANSFORM_H

#include <cstdint>

#include "framework/color/color.h"
#include "framework/image/image.h"

// Stretches the image over the |drawWidth| x |drawHeight| rectangle with its top-left corner at
// (x, y): column i shows image column floor((2i + 1) * width / (2 |drawWidth|)), rows alike; a
// negative size mirrors that way. False when nothing lands on the screen (or a size is 0).
bool drawImageScaled(const std::int32_t* pixels, int width, int height, int x, int y, int drawWidth,
                     int drawHeight, ImageBlend blend = ImageBlend::opaque, RgbColor key = RgbColor());
// Stretches an Image as above; false for an empty image.
bool drawImageScaled(const Image& image, int x, int y, int drawWidth, int drawHeight,
                     ImageBlend blend = ImageBlend::opaque, RgbColor key = RgbColor());

// Turns the image by angle radians counter-clockwise as seen, scales it by scale and centres it
// on (centerX, centerY). Pixel (i, j) shows image pixel (floor(u), floor(v)) when 0 <= u < width
// and 0 <= v < height, where dx = i + 0.5 - centerX, dy = j + 0.5 - centerY and
// u = (dx cos angle - dy sin angle) / scale + width / 2, v = (dx sin angle + dy cos angle) / scale
// + height / 2. False when nothing lands on the screen (or scale is not finite and above 0).
bool drawImageRotated(const std::int32_t* pixels, int width, int height, double centerX,
                      double centerY, double angle, double scale,
                      ImageBlend blend = ImageBlend::opaque, RgbColor key = RgbColor());
// Turns and scales an Image as above; false for an empty image.
bool drawImageRotated(const Image& image, double centerX, double centerY, double angle,
                      double scale, ImageBlend blend = ImageBlend::opaque, RgbColor key = RgbColor());

#endif
