#include "framework/image/bitmap.h"

#include <SDL.h>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "framework/display/surface.h"

namespace {

std::uint32_t littleEndian(const Uint8* bytes, int count) {
  std::uint32_t value = 0;
  for (int k = 0; k < count; ++k) value |= static_cast<std::uint32_t>(bytes[k]) << (8 * k);
  return value;
}

// SDL's BMP decoder trusts the header it reads: fields past the end of a
// short file are used unset, declared sizes are allocated before any pixel is
// read, and a row too long for its 16-bit pitch can come back as a surface
// with pitch 0 and no room for its pixels. So the header is checked against
// the file first. Only 24- and 32-bit images whose header, masks and pixel
// rows lie wholly inside the file reach SDL; palette and 16-bit images, which
// are refused anyway, and bit counts that no BMP uses never do.
bool plausibleTrueColorBitmap(SDL_RWops* stream) {
  const long length = SDL_RWseek(stream, 0, RW_SEEK_END);
  Uint8 header[14 + 40 + 12] = {};
  const bool rewound = SDL_RWseek(stream, 0, RW_SEEK_SET) == 0;
  const std::size_t read = rewound ? SDL_RWread(stream, header, 1, sizeof header) : 0;
  if (length < 0 || SDL_RWseek(stream, 0, RW_SEEK_SET) != 0) return false;
  if (read < 18 || header[0] != 'B' || header[1] != 'M') return false;

  const std::uint32_t pixelOffset = littleEndian(header + 10, 4);
  const std::uint32_t infoSize = littleEndian(header + 14, 4);
  // The old core header has 16-bit sizes and no compression field; SDL reads
  // any other header as its first 40 bytes.
  const bool core = infoSize == 12;
  const std::size_t headerEnd = 14 + (core ? 12 : 40);
  if (read < headerEnd) return false;
  // The sizes as SDL reads them: unsigned 16-bit or signed 32-bit.
  auto size = [&](int coreAt, int at) -> std::int64_t {
    if (core) return littleEndian(header + coreAt, 2);
    return static_cast<std::int32_t>(littleEndian(header + at, 4));
  };
  const std::int64_t width = size(18, 18);
  std::int64_t height = size(20, 22);
  const std::uint32_t bits = littleEndian(header + (core ? 24 : 28), 2);
  const std::uint32_t compression = core ? 0 : littleEndian(header + 30, 4);
  constexpr std::uint32_t uncompressed = 0, bitfields = 3;

  if (bits != 24 && bits != 32) return false;
  if (compression != uncompressed && compression != bitfields) return false;
  // SDL reads three colour masks after the header of these 32-bit images.
  const bool masks = bits == 32 && (compression == bitfields ||
                                    pixelOffset != static_cast<std::uint32_t>(14 + infoSize));
  if (masks && read < headerEnd + 12) return false;
  // A negative height stores the rows top-down; SDL negates it, and the
  // smallest int has no negation.
  if (width < 0 || height == INT32_MIN) return false;
  if (height < 0) height = -height;
  // SDL keeps the row length in 16 bits and the image size in an int.
  const std::int64_t rowBytes = (width * (bits / 8) + 3) / 4 * 4;
  if (rowBytes > 0xFFFF || rowBytes * height > INT_MAX) return false;
  return pixelOffset + rowBytes * height <= length;
}

// Opens and decodes a BMP; null when it cannot be read or has fewer than
// 3 bytes per pixel (palette and 16-bit images).
SDL_Surface* openTrueColorBitmap(const char* fileName) {
  SDL_RWops* stream = SDL_RWFromFile(fileName, "rb");
  if (stream == nullptr) return nullptr;
  if (!plausibleTrueColorBitmap(stream)) {
    SDL_RWclose(stream);
    return nullptr;
  }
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
  const Uint8* bytes = surfaceRowBytes(surface, y) + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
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

int loadBitmapPixels(const char* fileName, std::uint32_t* destination, int width, int height) {
  return loadBitmapPixels(fileName, reinterpret_cast<std::int32_t*>(destination), width, height);
}
