// Bitmap loading into caller-owned column-major arrays, over a fallback pattern.
#ifndef FRAMEWORK_IMAGE_BITMAP_H
#define FRAMEWORK_IMAGE_BITMAP_H

#include <cstdint>

#include "framework/color/color.h"

// Loads a BMP into width x height colours (element (x, y) at x * height + y); 0 on failure.
int loadBitmapColors(const char* fileName, RgbColor* destination, int width, int height);
// Loads a BMP into width x height raw pixel values (element (x, y) at x * height + y); 0 on failure.
int loadBitmapPixels(const char* fileName, std::int32_t* destination, int width, int height);
// The same for an array of unsigned pixel values.
int loadBitmapPixels(const char* fileName, std::uint32_t* destination, int width, int height);

// The fallback patterns that the loaders paint before reading the file.
void paintFallbackColors(RgbColor* destination, int width, int height);
void paintFallbackPixels(std::int32_t* destination, int width, int height);

#endif
