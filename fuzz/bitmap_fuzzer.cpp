// Arbitrary bytes as a BMP file, loaded by both loaders into areas of several
// sizes: never a crash, never a read past the decoded image, and every
// element of the area written, with the image in its top-left corner and the
// fallback pattern everywhere else.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "fuzz_support.h"

namespace {

std::string fileName;

void removeFile() { std::remove(fileName.c_str()); }

bool writeFile(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

struct Size {
  int width, height;
};

// The image size as the header declares it, for areas just around it.
Size declaredSize(const std::uint8_t* data, std::size_t size) {
  auto word = [&](std::size_t at) -> std::int32_t {
    if (at + 4 > size) return 0;
    return static_cast<std::int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                     static_cast<std::uint32_t>(data[at + 3]) << 24);
  };
  auto clampSide = [](std::int32_t side) {
    const std::int64_t magnitude = side < 0 ? -static_cast<std::int64_t>(side) : side;
    return static_cast<int>(magnitude > 96 ? 96 : magnitude);
  };
  return {clampSide(word(18)), clampSide(word(22))};
}

// The image as SDL decodes it, read pixel by pixel. An uncompressed 32-bit
// image has its colours in fixed bytes, whatever masks SDL reads for it.
class Reference {
 public:
  Reference(const std::uint8_t* data, std::size_t size) : surface_(SDL_LoadBMP(fileName.c_str())) {
    require(surface_ != nullptr, "SDL decodes the file that the loaders read");
    auto field = [&](std::size_t at, int bytes) {
      std::uint32_t value = 0;
      for (int k = 0; k < bytes && at + k < size; ++k) value |= static_cast<std::uint32_t>(data[at + k]) << (8 * k);
      return value;
    };
    fixedLayout_ = field(14, 4) != 12 && field(28, 2) == 32 && field(30, 4) == 0;
  }
  ~Reference() { SDL_FreeSurface(surface_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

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

struct Loaded {
  Size area;
  std::unique_ptr<std::int32_t[]> pixels;
  std::unique_ptr<RgbColor[]> colors;
  int pixelsResult, colorsResult;
};

// Both loaders into an area of exactly width x height elements, so that any
// write beyond it is caught; every element starts as a sentinel that neither
// the pattern nor an image colour can take.
Loaded load(Size area) {
  const std::size_t count = static_cast<std::size_t>(area.width) * area.height;
  Loaded loaded{area, std::make_unique<std::int32_t[]>(count), std::make_unique<RgbColor[]>(count),
                0, 0};
  for (std::size_t i = 0; i < count; ++i) {
    loaded.pixels[i] = 0x5A5A5A5A;
    loaded.colors[i].r = loaded.colors[i].g = loaded.colors[i].b = -1;
  }
  loaded.pixelsResult =
      loadBitmapPixels(fileName.c_str(), loaded.pixels.get(), area.width, area.height);
  loaded.colorsResult =
      loadBitmapColors(fileName.c_str(), loaded.colors.get(), area.width, area.height);
  return loaded;
}

void check(const Loaded& loaded, const Reference* image) {
  const int width = loaded.area.width;
  const int height = loaded.area.height;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<std::int32_t> patternPixels(count);
  std::vector<RgbColor> patternColors(count);
  paintFallbackPixels(patternPixels.data(), width, height);
  paintFallbackColors(patternColors.data(), width, height);
  const int columns = image == nullptr ? 0 : std::min(image->width(), width);
  const int rows = image == nullptr ? 0 : std::min(image->height(), height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const std::size_t i = static_cast<std::size_t>(x) * height + y;
      if (x < columns && y < rows) {
        const std::uint32_t pixel = image->pixel(x, y);
        require(static_cast<std::uint32_t>(loaded.pixels[i]) == pixel,
                "the image's raw pixel values are loaded, the fourth byte included");
        require(loaded.colors[i] == image->color(pixel), "the image's colours are loaded");
      } else {
        require(loaded.pixels[i] == patternPixels[i], "the pixel pattern stands outside the image");
        require(loaded.colors[i] == patternColors[i],
                "the colour pattern stands outside the image");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("TMPDIR");
  fileName = std::string(folder != nullptr ? folder : "/tmp") + "/fuzz_bitmap_" +
             std::to_string(getpid()) + ".bmp";
  std::atexit(removeFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  require(writeFile(data, size), "the input is written to a file");
  const Size declared = declaredSize(data, size);
  // Empty, thin, smaller than, equal to and larger than the declared image.
  const Size areas[] = {{0, 0},
                        {0, 3},
                        {3, 0},
                        {1, 1},
                        {declared.width, declared.height},
                        {declared.width > 1 ? declared.width - 1 : 1, declared.height + 2},
                        {declared.width + 3, declared.height > 1 ? declared.height - 1 : 1}};
  std::vector<Loaded> results;
  bool anyLoaded = false;
  for (const Size& area : areas) {
    results.push_back(load(area));
    const Loaded& loaded = results.back();
    require((loaded.pixelsResult == 0) == (loaded.colorsResult == 0),
            "both loaders accept or refuse the same file");
    require((loaded.pixelsResult == 0) == (results.front().pixelsResult == 0),
            "the area's size does not change whether a file loads");
    anyLoaded = anyLoaded || loaded.pixelsResult != 0;
  }
  std::unique_ptr<Reference> image = anyLoaded ? std::make_unique<Reference>(data, size) : nullptr;
  for (const Loaded& loaded : results) check(loaded, image.get());
  return 0;
}
