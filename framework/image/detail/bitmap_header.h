// Internal to the image loaders: a BMP header read the way the decoders read it, checked
// against the file before any decoder sees it, and the pixel format it declares.
#ifndef FRAMEWORK_IMAGE_DETAIL_BITMAP_HEADER_H
#define FRAMEWORK_IMAGE_DETAIL_BITMAP_HEADER_H

#include <SDL.h>

#include <cstdint>
#include <string>

namespace framework::detail {

struct BitmapHeader {
  std::uint32_t pixelOffset = 0;  // Where the pixel data starts, from the file's start
  std::uint32_t bits = 0;         // Bits per pixel
  std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
  std::int64_t width = 0;
  std::int64_t height = 0;        // Always positive or 0; topDown tells the row order
  bool topDown = false;
  bool colourTableBeforePixels = false;  // Uncompressed, with bytes between header and pixels
  // The colour masks of a bit-field image, as the file gives them; the alpha
  // mask only in headers of 56 bytes and more, which have one.
  Uint32 fileMasks[4] = {0, 0, 0, 0};
};

// True when the stream starts with a BMP signature; the stream is left at its start.
bool looksLikeBitmap(SDL_RWops* stream);
// Reads and checks the header: empty when a decoder can read the file safely, else the
// reason it cannot. The stream is left at its start.
std::string checkBitmapHeader(SDL_RWops* stream, BitmapHeader* header);
// The colour masks of a 16- or 32-bit image as its header declares them: fixed for an
// uncompressed one (no alpha), the file's own for a bit-field one. The decoders do not
// always see them so: classic SDL 1.2 takes an uncompressed file's colour table for masks,
// and SDL_image takes the first pixel of a 40-byte-header file for an alpha mask. False for
// images with a palette or of 24 bits.
bool declaredMasks(const BitmapHeader& header, Uint32* red, Uint32* green, Uint32* blue, Uint32* alpha);

}  // namespace framework::detail

#endif
