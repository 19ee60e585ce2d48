// Arbitrary bytes as an image file, decoded from memory through the loaders'
// own stream path (SDL_image for the image loaders, SDL for the bitmap
// loaders), under every type hint: never a crash, a size query that agrees
// with the loaders, a reason in imageError exactly when a load fails, and
// every element of the area written, the image's corner over the pattern;
// and a PNG's pixels those that libpng's own reader gives.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/framework.h"
#include "framework/image/detail/bitmap_decoding.h"
#include "framework/image/detail/image_decoding.h"
#include "fuzz_support.h"
#include "png_reference.h"

using namespace framework::detail;

namespace {

constexpr int areaWidth = 9, areaHeight = 6;
constexpr std::int32_t unwritten = 0x5A5A5A5A;
// Images of up to 64 x 64 pixels are decoded; larger ones are refused by
// their headers, which keeps every input fast.
constexpr std::int64_t pixelLimit = 1 << 12;

// The stream rewound for the next loader.
SDL_RWops* rewound(SDL_RWops* stream) {
  require(SDL_RWseek(stream, 0, RW_SEEK_SET) == 0, "the memory stream rewinds");
  return stream;
}

// Every element outside the image's corner holds the pattern, and none is left unwritten.
void requirePatternAround(const std::vector<std::int32_t>& pixels, int columns, int rows) {
  std::vector<std::int32_t> pattern(pixels.size());
  paintFallbackPixels(pattern.data(), areaWidth, areaHeight);
  for (int x = 0; x < areaWidth; ++x)
    for (int y = 0; y < areaHeight; ++y) {
      const std::size_t i = static_cast<std::size_t>(x) * areaHeight + y;
      if (x < columns && y < rows) continue;
      require(pixels[i] == pattern[i], "the pattern stands outside the image's corner");
    }
}

// Whether a loaded pixel is libpng's. With 16-bit channels each may differ
// by one either way: SDL_image keeps a sample's high byte, libpng's simplified
// reader rounds (v * 255 + 32895) >> 16, so 0x12FF is 0x12 here and 0x13 there,
// 0xBC00 is 0xBC here and 0xBB there. Under alpha 0 the reader gives colour 0 where SDL_image and the
// keyed decoder keep the file's, so only the alpha is compared there.
bool samePixel(std::uint32_t loaded, std::uint32_t reference, const PngReference& png) {
  if (!png.sixteenBit) return loaded == reference;
  if (reference >> 24 == 0) return loaded >> 24 == 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (loaded >> shift) & 0xFF, b = (reference >> shift) & 0xFF;
    if (b - a < -1 || b - a > 1) return false;
  }
  return true;
}

// A PNG that both the loader and libpng read has libpng's size and pixels in
// the corner the loader wrote (columns x rows of the area); one that only
// libpng reads is refused with a reason.
void requireReferencePixels(const std::uint8_t* file, std::size_t size, int width, int height,
                            bool loaded, const std::vector<std::int32_t>& pixels, int columns, int rows) {
  PngReference reference;
  if (!decodePngReference(file, size, pixelLimit, &reference)) return;
  if (!loaded) {
    require(imageError()[0] != '\0', "a PNG that libpng reads is refused with a reason");
    return;
  }
  require(reference.width == width && reference.height == height, "a PNG has libpng's size");
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      const std::uint32_t loaded = static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(x) * areaHeight + y]);
      require(samePixel(loaded, reference.pixels[static_cast<std::size_t>(y) * width + x], reference),
              "a PNG's pixels are libpng's");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const types[] = {"", "tga", "TGA", "png", "bmp"};
  const char* type = types[data[0] % 5];
  SDL_RWops* stream = SDL_RWFromConstMem(data + 1, static_cast<int>(size - 1));
  require(stream != nullptr, "the memory stream opens");

  int width = -1, height = -1;
  const bool sized = imageSizeFrom(stream, "fuzz", type, &width, &height, pixelLimit);
  require(sized == (imageError()[0] == '\0'), "imageError is empty exactly after a success");
  require(!sized || (width >= 0 && height >= 0), "an image's size is not negative");

  std::vector<std::int32_t> pixels(areaWidth * areaHeight, unwritten);
  const int loaded = loadImagePixelsFrom(rewound(stream), "fuzz", type, pixels.data(), areaWidth,
                                         areaHeight, pixelLimit);
  require(loaded == 0 || sized, "imageSize reads every file loadImagePixels loads");
  require((loaded != 0) == (imageError()[0] == '\0'), "imageError is empty exactly after a success");
  const int columns = loaded != 0 ? std::min(width, areaWidth) : 0;
  const int rows = loaded != 0 ? std::min(height, areaHeight) : 0;
  requirePatternAround(pixels, columns, rows);
  if (isPng(data + 1, size - 1)) 
    requireReferencePixels(data + 1, size - 1, width, height, loaded != 0, pixels, columns, rows);

  std::vector<RgbColor> colours(areaWidth * areaHeight, RgbColor(1, 2, 3));
  const int coloured = loadImageColorsFrom(rewound(stream), "fuzz", type, colours.data(), areaWidth,
                                          areaHeight, pixelLimit);
  require(coloured == loaded, "both image loaders agree");
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      const std::size_t i = static_cast<std::size_t>(x) * areaHeight + y;
      require(colours[i] == intToRgb(static_cast<std::uint32_t>(pixels[i])),
              "loadImageColors gives the colours of loadImagePixels");
    }

  std::vector<std::int32_t> bitmap(areaWidth * areaHeight, unwritten);
  const int bitmapLoaded = loadBitmapPixelsFrom(rewound(stream), "fuzz", bitmap.data(), areaWidth, areaHeight);
  require((bitmapLoaded != 0) == (imageError()[0] == '\0'), "imageError is empty exactly after a success");
  std::vector<RgbColor> bitmapColours(areaWidth * areaHeight);
  require(loadBitmapColorsFrom(rewound(stream), "fuzz", bitmapColours.data(), areaWidth, areaHeight) ==
              bitmapLoaded,
          "both bitmap loaders agree");
  if (bitmapLoaded == 0) requirePatternAround(bitmap, 0, 0);
  // An uncompressed BMP that both decoders read has the same colours through
  // both (with bit fields they may differ: SDL_image reads the masks its own way).
  auto field = [&](std::size_t at) -> std::uint32_t {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4 && 1 + at + k < size; ++k) value |= std::uint32_t{data[1 + at + k]} << (8 * k);
    return value;
  };
  const bool uncompressed = field(14) == 12 || field(30) == 0;
  if (bitmapLoaded != 0 && loaded != 0 && uncompressed)
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < rows; ++y) {
        const std::size_t i = static_cast<std::size_t>(x) * areaHeight + y;
        require(bitmapColours[i] == colours[i], "the bitmap and image loaders agree in colour");
      }
  SDL_RWclose(stream);
  return 0;
}
