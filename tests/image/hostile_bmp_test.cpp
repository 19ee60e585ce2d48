// Both loaders on hostile and unusual BMP files: each returns 0 or loads the
// image's pixels, and the fallback pattern stands everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"
#include "hostile_bmps.h"

namespace {

// The bytes of pixel (x, y) that a loader keeps (at most 4), read from the
// file itself as its layout says.
std::uint32_t filePixel(const HostileBmp& file, int x, int y) {
  const PixelLayout& layout = file.layout;
  const std::size_t rowBytes =
      (static_cast<std::size_t>(layout.width) * layout.bytesPerPixel + 3) / 4 * 4;
  const std::size_t fileRow = layout.topDown ? y : layout.height - 1 - y;
  const std::size_t at =
      layout.offset + fileRow * rowBytes + static_cast<std::size_t>(x) * layout.bytesPerPixel;
  std::uint32_t value = 0;
  for (int k = 0; k < std::min(layout.bytesPerPixel, 4); ++k)
    value |= static_cast<std::uint32_t>(file.bytes.at(at + k)) << (8 * k);
  return value;
}

RgbColor fileColor(const HostileBmp& file, std::uint32_t pixel) {
  const PixelLayout& layout = file.layout;
  return RgbColor(static_cast<std::uint8_t>(pixel >> layout.redShift),
                  static_cast<std::uint8_t>(pixel >> layout.greenShift),
                  static_cast<std::uint8_t>(pixel >> layout.blueShift));
}

// Loads the file into a width x height area with both loaders and checks
// every element: the image's top-left corner after a successful load, the
// pattern everywhere else.
void expectLoadedOrRefused(const HostileBmp& file, int width, int height) {
  SCOPED_TRACE(testing::Message() << "area " << width << "x" << height);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<std::int32_t> pixels(count, 0x5A5A5A5A);
  std::vector<RgbColor> colors(count);
  std::fill(colors.begin(), colors.end(), RgbColor(1, 2, 3));
  const int pixelsResult = loadBitmapPixels(file.name.c_str(), pixels.data(), width, height);
  const int colorsResult = loadBitmapColors(file.name.c_str(), colors.data(), width, height);
  ASSERT_EQ(pixelsResult != 0, colorsResult != 0);
  if (file.outcome == Outcome::loads) {
    ASSERT_NE(pixelsResult, 0);
  }
  if (file.outcome == Outcome::refused) {
    ASSERT_EQ(pixelsResult, 0);
  }

  std::vector<std::int32_t> patternPixels(count);
  std::vector<RgbColor> patternColors(count);
  paintFallbackPixels(patternPixels.data(), width, height);
  paintFallbackColors(patternColors.data(), width, height);
  const bool loaded = pixelsResult != 0;
  const int columns = loaded ? std::min(file.layout.width, width) : 0;
  const int rows = loaded ? std::min(file.layout.height, height) : 0;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const std::size_t i = static_cast<std::size_t>(x) * height + y;
      if (x < columns && y < rows) {
        const std::uint32_t pixel = filePixel(file, x, y);
        // The raw value, the fourth byte of a 32-bit pixel included.
        ASSERT_EQ(static_cast<std::uint32_t>(pixels[i]), pixel) << x << "," << y;
        ASSERT_EQ(colors[i], fileColor(file, pixel)) << x << "," << y;
      } else {
        ASSERT_EQ(pixels[i], patternPixels[i]) << x << "," << y;
        ASSERT_EQ(colors[i], patternColors[i]) << x << "," << y;
      }
    }
  }
}

// loadImagePixels on the same file: it reads more layouts than the bitmap
// loaders (palette, 16-bit, RLE), so a file they refuse may load; a file they
// load gives the same colours. Nothing outside the image's corner changes.
void expectImageLoadedOrRefused(const HostileBmp& file, int width, int height) {
  SCOPED_TRACE(testing::Message() << "loadImagePixels, area " << width << "x" << height);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<std::int32_t> pixels(count, 0x5A5A5A5A), pattern(count);
  paintFallbackPixels(pattern.data(), width, height);
  const int result = loadImagePixels(file.name.c_str(), pixels.data(), width, height);
  int imageWidth = 0, imageHeight = 0;
  // imageSize reads the header only: it may pass a file whose pixels then fail to
  // decode, never refuse one that loads; a refused file keeps the pattern everywhere.
  const bool sized = imageSize(file.name.c_str(), &imageWidth, &imageHeight);
  if (result != 0) {
    ASSERT_TRUE(sized);
  }
  if (result == 0) imageWidth = imageHeight = 0;
  if (file.outcome == Outcome::loads) {
    ASSERT_NE(result, 0) << imageError();
    EXPECT_EQ(imageWidth, file.layout.width);
    EXPECT_EQ(imageHeight, file.layout.height);
  }
  const bool sameLayout = result != 0 && file.outcome == Outcome::loads;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const std::size_t i = static_cast<std::size_t>(x) * height + y;
      if (x < std::min(imageWidth, width) && y < std::min(imageHeight, height)) {
        if (!sameLayout) continue;
        const RgbColor expected = fileColor(file, filePixel(file, x, y));
        ASSERT_EQ(intToRgb(static_cast<std::uint32_t>(pixels[i])), expected) << x << "," << y;
      } else {
        ASSERT_EQ(pixels[i], pattern[i]) << x << "," << y;
      }
    }
  }
}

}  // namespace

// Names a file in failure messages instead of dumping its bytes.
void PrintTo(const HostileBmp& file, std::ostream* out) { *out << file.name; }

namespace {

class HostileBmpTest : public testing::TestWithParam<HostileBmp> {};

TEST_P(HostileBmpTest, LoadsTheImageOrReturnsZeroOverThePattern) {
  const HostileBmp& file = GetParam();
  writeBytes(file.name, file.bytes);
  // Empty, smaller than the test images and larger than them.
  expectLoadedOrRefused(file, 0, 0);
  expectLoadedOrRefused(file, 3, 2);
  expectLoadedOrRefused(file, 16, 9);
  expectImageLoadedOrRefused(file, 0, 0);
  expectImageLoadedOrRefused(file, 3, 2);
  expectImageLoadedOrRefused(file, 16, 9);
}

std::string caseName(const testing::TestParamInfo<HostileBmp>& info) {
  return info.param.name.substr(0, info.param.name.size() - 4);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileBmpTest, testing::ValuesIn(hostileBmps()), caseName);

}  // namespace

namespace {

// The reason each header check gives, reached by a file that only it refuses.
TEST(HostileBmpReasons, EachHeaderCheckNamesWhatIsWrong) {
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"zero_width.bmp", "the header declares an image without pixels"},
      {"zero_height.bmp", "the header declares an image without pixels"},
      {"negative_width.bmp", "the header declares a negative width"},
      {"rle8_at_24_bits.bmp", "BMP of 24 bits per pixel with compression 1, a layout no BMP decoder here reads"},
      {"rle8_at_4_bits.bmp", "BMP of 4 bits per pixel with compression 1, a layout no BMP decoder here reads"},
      {"rle4_at_8_bits.bmp", "BMP of 8 bits per pixel with compression 2, a layout no BMP decoder here reads"},
  };
  const std::vector<HostileBmp> files = hostileBmps();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto file = std::find_if(files.begin(), files.end(), [&](const HostileBmp& f) { return f.name == c.file; });
    ASSERT_NE(file, files.end());
    writeBytes(file->name, file->bytes);
    std::vector<std::int32_t> pixels(16);
    EXPECT_EQ(loadImagePixels(c.file, pixels.data(), 4, 4), 0);
    EXPECT_EQ(std::string(imageError()), std::string(c.file) + ": " + c.reason);
  }
}

}  // namespace
