// An independent decoder for the image decoding target: libpng's simplified
// API reads the same PNG bytes that the image loaders give to SDL_image.
#ifndef FUZZ_PNG_REFERENCE_H
#define FUZZ_PNG_REFERENCE_H

#include <cstddef>
#include <cstdint>
#include <vector>

struct PngReference {
  int width = 0, height = 0;
  bool sixteenBit = false;              // 16-bit channels, narrowed to 8 with rounding
  std::vector<std::uint32_t> pixels;    // Row by row, each 0xAARRGGBB
};

// True when the bytes start with the PNG signature.
bool isPng(const std::uint8_t* data, std::size_t size);
// Decodes a PNG of at most pixelLimit pixels into reference, with the raw
// sample values: the gamma chunks (gAMA, sRGB, iCCP) are left out first, as
// SDL_image ignores them. False when libpng refuses the file.
bool decodePngReference(const std::uint8_t* data, std::size_t size, std::int64_t pixelLimit,
                        PngReference* reference);

#endif
