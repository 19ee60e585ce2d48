// BMP files built from the input with real header structure and any field
// values, loaded from memory by one of the two loaders into an area of a size
// around the declared image's: never a crash, never a read past the decoded
// image, a load exactly when the file is one SDL decodes at 3 or 4 bytes per
// pixel (always when every field is honest), and every element of the area
// written, with the image's raw pixels or colours in its top-left corner and
// the fallback pattern everywhere else.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bmp_builder.h"
#include "framework/framework.h"
#include "framework/image/detail/bitmap_decoding.h"
#include "fuzz_support.h"

using namespace framework::detail;

namespace {

// The image as SDL decodes it from memory, read pixel by pixel. An
// uncompressed 32-bit image has its colours in fixed bytes, whatever masks SDL
// reads for it.
class Reference {
 public:
  explicit Reference(const std::vector<std::uint8_t>& bytes)
      : surface_(SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                                1)) {
    auto field = [&](std::size_t at, int count) {
      std::uint32_t value = 0;
      for (int k = 0; k < count && at + k < bytes.size(); ++k)
        value |= static_cast<std::uint32_t>(bytes[at + k]) << (8 * k);
      return value;
    };
    // The core header has no compression field: its images are uncompressed.
    const bool core = field(14, 4) == 12;
    fixedLayout_ = field(core ? 24 : 28, 2) == 32 && (core || field(30, 4) == 0);
  }
  ~Reference() { SDL_FreeSurface(surface_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  bool decoded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  int bytesPerPixel() const { return surface_->format->BytesPerPixel; }

  // The bytes of pixel (x, y) that belong to it, as a little-endian word.
  std::uint32_t pixel(int x, int y) const {
    require((x + 1) * bytesPerPixel() <= surface_->pitch,
            "a row of the decoded image holds its pixels");
    const Uint8* at = static_cast<const Uint8*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch + x * bytesPerPixel();
    std::uint32_t value = 0;
    for (int k = 0; k < bytesPerPixel() && k < 4; ++k)
      value |= static_cast<std::uint32_t>(at[k]) << (8 * k);
    return value;
  }

  RgbColor color(std::uint32_t pixel) const {
    if (fixedLayout_) return intToRgb(pixel);
    Rgb8Color color;
    SDL_GetRGB(pixel, surface_->format, &color.r, &color.g, &color.b);
    return RgbColor(color);
  }

 private:
  SDL_Surface* surface_;
  bool fixedLayout_;
};

struct Area {
  int width, height;
};

// An input that starts with the signature is a whole file as it stands (the
// seeds are such files); any other builds one.
BuiltBmp fileFrom(const std::uint8_t* data, std::size_t size, FuzzedDataProvider& input) {
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return buildBmp(input);
  auto field = [&](std::size_t at) -> std::int32_t {
    if (at + 4 > size) return 0;
    return static_cast<std::int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                     static_cast<std::uint32_t>(data[at + 3]) << 24);
  };
  return {std::vector<std::uint8_t>(data, data + size), field(18), field(22), false};
}

// Empty, thin, smaller than, equal to and larger than the declared image;
// choice picks one.
Area areaFor(const BuiltBmp& bmp, unsigned choice) {
  const int width = std::clamp(bmp.width, 0, 48);
  const int height = std::clamp(bmp.height < 0 ? -std::max(bmp.height, -48) : bmp.height, 0, 48);
  const Area areas[] = {{0, 0},
                        {0, 3},
                        {3, 0},
                        {1, 1},
                        {width, height},
                        {width, height},
                        {width > 1 ? width - 1 : 1, height + 2},
                        {width + 3, height > 1 ? height - 1 : 1}};
  return areas[choice % 8];
}

// The loader writes every element: each one starts as a sentinel that
// neither the pattern nor an image colour can take.
template <typename Element>
void check(const std::vector<Element>& loaded, const std::vector<Element>& pattern, Area area,
           const Reference* image, bool (*fromImage)(const Element&, const Reference&,
                                                     std::uint32_t)) {
  const int columns = image == nullptr ? 0 : std::min(image->width(), area.width);
  const int rows = image == nullptr ? 0 : std::min(image->height(), area.height);
  for (int x = 0; x < area.width; ++x) {
    for (int y = 0; y < area.height; ++y) {
      const std::size_t i = static_cast<std::size_t>(x) * area.height + y;
      if (x < columns && y < rows) {
        require(fromImage(loaded[i], *image, image->pixel(x, y)), "the image's pixels are loaded");
      } else {
        require(loaded[i] == pattern[i], "the fallback pattern stands outside the image");
      }
    }
  }
}

// The raw value, its fourth byte included.
bool pixelFromImage(const std::int32_t& loaded, const Reference&, std::uint32_t pixel) {
  return static_cast<std::uint32_t>(loaded) == pixel;
}

bool colorFromImage(const RgbColor& loaded, const Reference& image, std::uint32_t pixel) {
  return loaded == image.color(pixel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const BuiltBmp bmp = fileFrom(data, size, input);
  // A file as it stands leaves no input for the choices: its size makes them.
  const unsigned choice = input.remaining_bytes() > 0 ? input.ConsumeIntegral<std::uint8_t>()
                                                      : static_cast<unsigned>(size);
  const Area area = areaFor(bmp, choice);
  const bool colors = (choice & 8) != 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bmp.bytes.data(), static_cast<int>(bmp.bytes.size()));
  require(stream != nullptr, "the memory stream opens");

  const std::size_t count = static_cast<std::size_t>(area.width) * area.height;
  int result;
  std::vector<std::int32_t> pixels;
  std::vector<RgbColor> colorElements;
  if (colors) {
    RgbColor sentinel;
    sentinel.r = sentinel.g = sentinel.b = -1;
    colorElements.assign(count, sentinel);
    result = loadBitmapColorsFrom(stream, "fuzz.bmp", colorElements.data(), area.width,
                                  area.height);
  } else {
    pixels.assign(count, 0x5A5A5A5A);
    result = loadBitmapPixelsFrom(stream, "fuzz.bmp", pixels.data(), area.width, area.height);
  }
  SDL_RWclose(stream);
  require(result != 0 || !bmp.honest, "a file whose every field is honest loads");

  // Only a file that the loader took is decoded again: its header has been
  // checked, so SDL cannot be made to allocate without bound.
  std::unique_ptr<Reference> image;
  if (result != 0) {
    image = std::make_unique<Reference>(bmp.bytes);
    require(image->decoded() && image->bytesPerPixel() >= 3,
            "a file that loads is one SDL decodes at 3 or 4 bytes per pixel");
  }
  if (colors) {
    std::vector<RgbColor> pattern(count);
    paintFallbackColors(pattern.data(), area.width, area.height);
    check(colorElements, pattern, area, image.get(), colorFromImage);
  } else {
    std::vector<std::int32_t> pattern(count);
    paintFallbackPixels(pattern.data(), area.width, area.height);
    check(pixels, pattern, area, image.get(), pixelFromImage);
  }
  return 0;
}
