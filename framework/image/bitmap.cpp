#include "framework/image/bitmap.h"

#include <SDL.h>

#include <cstddef>

namespace {

// Opens and decodes a BMP; null when it cannot be read or has fewer than
// 3 bytes per pixel (palette and 16-bit images).
SDL_Surface* openTrueColorBitmap(const char* fileName) {
  SDL_RWops* stream = SDL_RWFromFile(fileName, "rb");
  if (stream == nullptr) return nullptr;
  SDL_Surface* surface = SDL_LoadBMP_RW(stream, 1);
  if (surface == nullptr) return nullptr;
  if (surface->format->BytesPerPixel < 3) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

// The raw pixel value at (x, y) as a little-endian word. Only the pixel's own
// bytes are read, so a 3-byte pixel at the end of the data never reads past
// it; its top 8 bits are 0.
Uint32 rawValue(const SDL_Surface* surface, int x, int y) {
  const int bytesPerPixel = surface->format->BytesPerPixel;
  const Uint8* bytes = static_cast<const Uint8*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(y) * surface->pitch +
                       static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
  Uint32 value = 0;
  for (int k = 0; k < bytesPerPixel && k < 4; ++k) value |= static_cast<Uint32>(bytes[k]) << (8 * k);
  return value;
}

// Calls store(index, value) for the image's top-left corner that fits the area.
template <typename Store>
void copyCorner(const SDL_Surface* surface, int width, int height, Store store) {
  const int columns = surface->w < width ? surface->w : width;
  const int rows = surface->h < height ? surface->h : height;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      store(static_cast<std::ptrdiff_t>(x) * height + y, rawValue(surface, x, y));
    }
  }
}

}  // namespace

// Both loaders return 1 after a successful load.
int loadBitmapColors(const char* fileName, RgbColor* destination, int width, int height) {
  paintFallbackColors(destination, width, height);
  SDL_Surface* surface = openTrueColorBitmap(fileName);
  if (surface == nullptr) return 0;
  copyCorner(surface, width, height, [&](std::ptrdiff_t index, Uint32 value) {
    Rgb8Color color(0, 0, 0);
    SDL_GetRGB(value, surface->format, &color.r, &color.g, &color.b);
    destination[index] = RgbColor(color);
  });
  SDL_FreeSurface(surface);
  return 1;
}

int loadBitmapPixels(const char* fileName, std::int32_t* destination, int width, int height) {
  paintFallbackPixels(destination, width, height);
  SDL_Surface* surface = openTrueColorBitmap(fileName);
  if (surface == nullptr) return 0;
  // Only the colour bits are kept: the fourth byte of a 32-bit image differs
  // between SDL 1.2 builds (the classic library keeps the file's byte, the
  // compatibility layer over SDL2 turns an all-zero one into 0xFF), and a file
  // must load the same everywhere.
  const SDL_PixelFormat* format = surface->format;
  const Uint32 colourBits = format->Rmask | format->Gmask | format->Bmask;
  copyCorner(surface, width, height, [&](std::ptrdiff_t index, Uint32 value) {
    destination[index] = static_cast<std::int32_t>(value & colourBits);
  });
  SDL_FreeSurface(surface);
  return 1;
}
