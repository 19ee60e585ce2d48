#include "framework/image/bitmap.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/bitmap_decoding.h"
#include "framework/image/detail/bitmap_header.h"
#include "framework/image/detail/image_error.h"

using namespace framework::detail;

namespace {

// A decoded 24- or 32-bit BMP, read through the pixel format its header
// declares: classic SDL 1.2 reads the colour table of an uncompressed 32-bit
// file whose pixels do not follow the header as colour masks, but the masks of
// such a file are fixed, so the decoded pixels are seen through the right ones.
class TrueColorBitmap {
 public:
  // Decodes the stream; on failure surface() is null and the reason is set in imageError,
  // naming loader and its image counterpart for the layouts only that one reads.
  TrueColorBitmap(SDL_RWops* stream, const char* fileName, const char* loader,
                  const char* imageLoader) {
    const std::string problem = checkBitmapHeader(stream, &header_);
    if (!problem.empty()) {
      setImageError(fileName, problem);
      return;
    }
    if (header_.bits < 24) {
      const std::string kind = header_.bits <= 8 ? "-bit palette BMP" : "-bit BMP";
      setImageError(fileName, std::to_string(header_.bits) + kind + ": " + loader +
                                  " reads 24- and 32-bit BMP files; " + imageLoader +
                                  " reads this one");
      return;
    }
    surface_ = SDL_LoadBMP_RW(stream, 0);
    if (surface_ == nullptr) {
      setImageError(fileName, std::string("SDL cannot decode this BMP: ") + SDL_GetError());
      return;
    }
    Uint32 red, green, blue, alpha;
    if (declaredMasks(header_, &red, &green, &blue, &alpha) && surface_->format->BitsPerPixel == 32) {
      view_ = SDL_CreateRGBSurfaceFrom(surface_->pixels, surface_->w, surface_->h, 32,
                                       surface_->pitch, red, green, blue, 0);
      if (view_ == nullptr) {
        setImageError(fileName, std::string("out of memory: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
      }
    }
    clearImageError();
  }
  ~TrueColorBitmap() {
    if (view_ != nullptr) SDL_FreeSurface(view_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  TrueColorBitmap(const TrueColorBitmap&) = delete;
  TrueColorBitmap& operator=(const TrueColorBitmap&) = delete;

  const SDL_Surface* surface() const { return surface_; }
  const SDL_PixelFormat* format() const { return (view_ != nullptr ? view_ : surface_)->format; }
  const BitmapHeader& header() const { return header_; }

 private:
  BitmapHeader header_;
  SDL_Surface* surface_ = nullptr;
  SDL_Surface* view_ = nullptr;
};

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

// The bits of a 32-bit pixel outside its colour masks that the decoder
// changed: the compatibility layer over SDL2 turns a fourth byte that is 0 in
// every pixel into 0xFF (the classic library keeps the file's bytes). The
// first pixel of the file tells: when its bits differ from the decoded ones,
// all of them were 0 in the file. 0 when nothing was changed.
Uint32 changedFourthBits(SDL_RWops* stream, const TrueColorBitmap& bitmap) {
  const SDL_Surface* surface = bitmap.surface();
  const SDL_PixelFormat* format = bitmap.format();
  const Uint32 extra = ~(format->Rmask | format->Gmask | format->Bmask);
  if (surface->format->BytesPerPixel != 4 || surface->w == 0 || surface->h == 0) return 0;
  Uint8 bytes[4] = {};
  if (SDL_RWseek(stream, bitmap.header().pixelOffset, RW_SEEK_SET) < 0 ||
      SDL_RWread(stream, bytes, 1, 4) != 4)
    return 0;
  const Uint32 fileWord = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<Uint32>(bytes[3]) << 24;
  const int firstRow = bitmap.header().topDown ? 0 : surface->h - 1;
  return ((rawValue(surface, 0, firstRow) ^ fileWord) & extra) != 0 ? extra : 0;
}

}  // namespace

// Both loaders return 1 after a successful load.
int framework::detail::loadBitmapColorsFrom(SDL_RWops* stream, const char* fileName, RgbColor* destination, int width,
                         int height) {
  paintFallbackColors(destination, width, height);
  const TrueColorBitmap bitmap(stream, fileName, "loadBitmapColors", "loadImageColors");
  if (bitmap.surface() == nullptr) return 0;
  const SDL_PixelFormat* format = bitmap.format();
  copyCorner(bitmap.surface(), width, height, [&](std::ptrdiff_t index, Uint32 value) {
    Rgb8Color color(0, 0, 0);
    SDL_GetRGB(value, const_cast<SDL_PixelFormat*>(format), &color.r, &color.g, &color.b);
    destination[index] = RgbColor(color);
  });
  return 1;
}

int framework::detail::loadBitmapPixelsFrom(SDL_RWops* stream, const char* fileName, std::int32_t* destination,
                         int width, int height) {
  paintFallbackPixels(destination, width, height);
  const TrueColorBitmap bitmap(stream, fileName, "loadBitmapPixels", "loadImagePixels");
  if (bitmap.surface() == nullptr) return 0;
  // Each pixel's raw value, the fourth byte of 32-bit images included (it is
  // often alpha), as the file holds it on every SDL build.
  const Uint32 restored = ~changedFourthBits(stream, bitmap);
  copyCorner(bitmap.surface(), width, height, [&](std::ptrdiff_t index, Uint32 value) {
    destination[index] = static_cast<std::int32_t>(value & restored);
  });
  return 1;
}

// Opens the file and hands it to load; 0 with "cannot open" when it does not open,
// and 0 without touching the file when there is no array.
template <typename Element, typename Load>
int loadFile(const char* fileName, Element* destination, int width, int height, Load load,
             void (*paint)(Element*, int, int)) {
  if (missingDestination(fileName, destination, width, height)) return 0;
  SDL_RWops* stream = fileName != nullptr ? SDL_RWFromFile(fileName, "rb") : nullptr;
  if (stream == nullptr) {
    paint(destination, width, height);
    setOpenError(fileName);
    return 0;
  }
  const int result = load(stream, fileName, destination, width, height);
  SDL_RWclose(stream);
  return result;
}

int loadBitmapColors(const char* fileName, RgbColor* destination, int width, int height) {
  return loadFile(fileName, destination, width, height, loadBitmapColorsFrom, paintFallbackColors);
}

int loadBitmapPixels(const char* fileName, std::int32_t* destination, int width, int height) {
  return loadFile(fileName, destination, width, height, loadBitmapPixelsFrom, paintFallbackPixels);
}

int loadBitmapPixels(const char* fileName, std::uint32_t* destination, int width, int height) {
  return loadBitmapPixels(fileName, reinterpret_cast<std::int32_t*>(destination), width, height);
}
