// A plain model of image drawing, pixel by pixel, for the tests and the fuzz
// target to compare the framework's routines with. The screen is a row-major
// array of words (pixel (x, y) at y * width + x).
#ifndef TESTS_REFERENCE_IMAGE_REFERENCE_H
#define TESTS_REFERENCE_IMAGE_REFERENCE_H

#include <cstdint>
#include <vector>

#include "framework/image/image.h"

struct ReferenceScreen {
  int width, height;
  std::vector<std::uint32_t> words;
  bool canvas = false;  // A canvas: colours written opaque (alpha 255), blends composite "over"
};

// Source word s (0xAARRGGBB) over canvas word d: with A = a * 255 + e * (255 - a),
// alpha (A + 127) / 255, each channel (s * a * 255 + d * e * (255 - a) + A / 2) / A.
std::uint32_t referenceOver(std::uint32_t s, std::uint32_t d);

// What drawImagePart does, on the model: image pixel (u, v) of the part cut
// to the image lands on (u - partX + x, v - partY + y); true when any lands
// on the screen (or canvas).
bool referenceDrawImagePart(ReferenceScreen& screen, const std::int32_t* pixels, int width,
                            int height, int partX, int partY, int partWidth, int partHeight, int x,
                            int y, ImageBlend blend, RgbColor key);

// The word a screen word d becomes when image word s is put on it with blend: the colour
// bits for opaque, unless the colour is keyColour for keyed, mixed by the alpha for alpha;
// on a canvas the colours are opaque and the alpha blend composites "over".
void referencePutImagePixel(std::uint32_t& d, std::uint32_t s, ImageBlend blend,
                            std::uint32_t keyColour, bool canvas = false);

// The key's colour as an image word's low 24 bits.
std::uint32_t referenceKeyColour(RgbColor key);

#endif
