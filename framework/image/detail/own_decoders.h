// Internal to the image loaders: the decoders used where SDL_image's own get a file wrong.
// Each returns a 32-bit surface of 0xAARRGGBB words, or null with the reason in problem.
#ifndef FRAMEWORK_IMAGE_DETAIL_OWN_DECODERS_H
#define FRAMEWORK_IMAGE_DETAIL_OWN_DECODERS_H

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace framework::detail {

// A surface of width x height words, all 0 (transparent black); null when out of memory.
SDL_Surface* newArgbSurface(int width, int height);
// The first image of a GIF through giflib, placed on its logical screen (at least as large
// as the image's rectangle); the screen outside the image is transparent black.
SDL_Surface* decodeGif(const std::vector<std::uint8_t>& bytes, std::string* problem);
// A PCX of 1-bit planes (1 to 4), 8-bit indices or three 8-bit planes, raw or run-length.
SDL_Surface* decodePcx(const std::vector<std::uint8_t>& bytes, std::string* problem);
// A PNG through libpng with its tRNS key made alpha before the samples lose their low bytes.
SDL_Surface* decodeKeyedPng(const std::vector<std::uint8_t>& bytes, std::string* problem);
// The four-channel surface SDL_image decodes from a CMYK or YCCK JPEG (C, M, Y, K bytes in
// each word) as red, green and blue; inverted when the samples are stored as 255 for no
// ink, as files with Adobe's marker store them.
SDL_Surface* cmykToArgb(const SDL_Surface* cmyk, bool inverted);

}  // namespace framework::detail

#endif
