// Internal to the image loaders: the bitmap loaders reading from an SDL stream, so that
// files and memory (the fuzz targets) take the same path. The stream is left open.
#ifndef FRAMEWORK_IMAGE_DETAIL_BITMAP_DECODING_H
#define FRAMEWORK_IMAGE_DETAIL_BITMAP_DECODING_H

#include <SDL.h>

#include <cstdint>

#include "framework/color/color.h"

namespace framework::detail {

// loadBitmapColors and loadBitmapPixels (bitmap.h) from a stream; fileName names it in imageError.
int loadBitmapColorsFrom(SDL_RWops* stream, const char* fileName, RgbColor* destination, int width,
                         int height);
int loadBitmapPixelsFrom(SDL_RWops* stream, const char* fileName, std::int32_t* destination,
                         int width, int height);

}  // namespace framework::detail

#endif
