// Internal to the image loaders: a BMP header read the way the decoders read it, checked
// against the file before any decoder sees it, and the pixel format it declares.
#ifndef FRAMEWORK_IMAGE_BITMAP_HEADER_H
#define FRAMEWORK_IMAGE_BITMAP_HEADER_H

#include <SDL.h>

#include <cstdint>
#include <string>

struct BitmapHeader {
  std::uint32_t pixelOffset = 0;  // Where the pixel data starts, from the file's start
  std::uint32_t bits = 0;         // Bits per pixel
  std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
  std::int64_t width = 0;
  std::int64_t height = 0;        // Always positive or 0; topDown tells the row order
  bool topDown = false;
  bool colourTableBeforePixels = false;  // Uncompressed, with bytes between header and pixels
};

// True when the stream starts with a BMP signature; the stream is left at its start.
bool looksLikeBitmap(SDL_RWops* stream);
// Reads and checks the header: empty when a decoder can read the file safely, else the
// reason it cannot. The stream is left at its start.
std::string checkBitmapHeader(SDL_RWops* stream, BitmapHeader* header);
// The colour masks an uncompressed 16- or 32-bit image has by definition; false for others,
// whose masks the file itself gives (or which have a palette).
bool declaredMasks(const BitmapHeader& header, Uint32* red, Uint32* green, Uint32* blue);

#endif
