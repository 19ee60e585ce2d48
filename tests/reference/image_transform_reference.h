// Plain models of the scaled and the turned image drawing, a loop over every screen pixel
// with the formulas written out, for the tests and the fuzz target.
#ifndef TESTS_REFERENCE_IMAGE_TRANSFORM_REFERENCE_H
#define TESTS_REFERENCE_IMAGE_TRANSFORM_REFERENCE_H

#include <cstdint>

#include "image_reference.h"

// What drawImageScaled does, on the model: screen pixel (x + i, y + j) shows image pixel
// (floor((2i' + 1) width / (2 |drawWidth|)), floor((2j' + 1) height / (2 |drawHeight|))), i' = i
// or |drawWidth| - 1 - i for a negative drawWidth, j' alike; true when any lands on the screen.
bool referenceDrawImageScaled(ReferenceScreen& screen, const std::int32_t* pixels, int width,
                              int height, int x, int y, int drawWidth, int drawHeight,
                              ImageBlend blend, RgbColor key);

// The half width and half height of the turned image's bounding box.
struct ReferenceBox {
  double halfWidth, halfHeight;
};
ReferenceBox referenceTurnedBox(int width, int height, double angle, double scale);

// What drawImageRotated does, on the model: every screen pixel whose centre lies in the
// closed bounding box around the centre takes the image pixel of the inverse mapping's
// formula when that lies on the image; true when any does.
bool referenceDrawImageRotated(ReferenceScreen& screen, const std::int32_t* pixels, int width,
                               int height, double centerX, double centerY, double angle,
                               double scale, ImageBlend blend, RgbColor key);

#endif
