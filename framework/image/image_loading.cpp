#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/image/bitmap.h"
#include "framework/image/image.h"
#include "framework/image/detail/image_decoding.h"
#include "framework/image/detail/image_error.h"

using namespace framework::detail;

namespace {

// Decodes the stream and calls store(index, pixel) for the image's top-left
// corner that fits the area; false, with the reason set, when it does not decode.
template <typename Store>
bool loadCorner(SDL_RWops* stream, const char* fileName, const char* type, int width, int height,
                std::int64_t pixelLimit, Store store) {
  const DecodedImage image(stream, type, pixelLimit);
  if (!image.readable()) {
    setImageError(fileName, image.problem());
    return false;
  }
  const int columns = image.width() < width ? image.width() : width;
  const int rows = image.height() < height ? image.height() : height;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) store(static_cast<std::ptrdiff_t>(x) * height + y, image.pixel(x, y));
  clearImageError();
  return true;
}

// The file as a stream; null, with "cannot open" set, when it does not open.
SDL_RWops* openFile(const char* fileName) {
  SDL_RWops* stream = fileName != nullptr ? SDL_RWFromFile(fileName, "rb") : nullptr;
  if (stream == nullptr) setOpenError(fileName);
  return stream;
}

// Loads the file's top-left corner into destination with loadFrom, the type
// taken from the file name's extension. A file that does not open leaves the
// fallback of paintFallback and returns 0; a null destination for a
// non-empty area returns 0 with the reason set.
template <typename Element>
int loadFile(const char* fileName, Element* destination, int width, int height,
             void (*paintFallback)(Element*, int, int),
             int (*loadFrom)(SDL_RWops*, const char*, const char*, Element*, int, int, std::int64_t)) {
  if (missingDestination(fileName, destination, width, height)) return 0;
  SDL_RWops* stream = openFile(fileName);
  if (stream == nullptr) {
    paintFallback(destination, width, height);
    return 0;
  }
  const int result = loadFrom(stream, fileName, extensionOf(fileName).c_str(), destination, width,
                              height, largestImage);
  SDL_RWclose(stream);
  return result;
}

}  // namespace

bool framework::detail::imageSizeFrom(SDL_RWops* stream, const char* fileName, const char* type, int* width, int* height,
                   std::int64_t pixelLimit) {
  const DecodedImage image(stream, type, pixelLimit, Reading::headerOnly);
  if (!image.readable()) {
    setImageError(fileName, image.problem());
    return false;
  }
  *width = image.width();
  *height = image.height();
  clearImageError();
  return true;
}

// Both loaders return 1 after a successful load, as the bitmap loaders do.
int framework::detail::loadImagePixelsFrom(SDL_RWops* stream, const char* fileName, const char* type,
                        std::int32_t* destination, int width, int height, std::int64_t pixelLimit) {
  paintFallbackPixels(destination, width, height);
  return loadCorner(stream, fileName, type, width, height, pixelLimit, [&](std::ptrdiff_t index, std::uint32_t pixel) {
    destination[index] = static_cast<std::int32_t>(pixel);
  }) ? 1 : 0;
}

int framework::detail::loadImageColorsFrom(SDL_RWops* stream, const char* fileName, const char* type,
                        RgbColor* destination, int width, int height, std::int64_t pixelLimit) {
  paintFallbackColors(destination, width, height);
  return loadCorner(stream, fileName, type, width, height, pixelLimit, [&](std::ptrdiff_t index, std::uint32_t pixel) {
    destination[index] = intToRgb(pixel);
  }) ? 1 : 0;
}

bool imageSize(const char* fileName, int* width, int* height) {
  if (width == nullptr || height == nullptr) {
    setImageError(fileName, "no place to store the size (a null pointer)");
    return false;
  }
  SDL_RWops* stream = openFile(fileName);
  if (stream == nullptr) return false;
  const bool result = imageSizeFrom(stream, fileName, extensionOf(fileName).c_str(), width, height);
  SDL_RWclose(stream);
  return result;
}

int loadImagePixels(const char* fileName, std::int32_t* destination, int width, int height) {
  return loadFile(fileName, destination, width, height, paintFallbackPixels, loadImagePixelsFrom);
}

int loadImageColors(const char* fileName, RgbColor* destination, int width, int height) {
  return loadFile(fileName, destination, width, height, paintFallbackColors, loadImageColorsFrom);
}

Image loadImage(const char* fileName) {
  Image image;
  SDL_RWops* stream = openFile(fileName);
  if (stream == nullptr) return image;
  {
    const DecodedImage decoded(stream, extensionOf(fileName).c_str());
    if (decoded.readable()) {
      image.width = decoded.width();
      image.height = decoded.height();
      image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
      for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y)
          image.pixels[static_cast<std::size_t>(x) * static_cast<std::size_t>(image.height) + static_cast<std::size_t>(y)] =
              static_cast<std::int32_t>(decoded.pixel(x, y));
      clearImageError();
    } else {
      setImageError(fileName, decoded.problem());
    }
  }
  SDL_RWclose(stream);
  return image;
}
