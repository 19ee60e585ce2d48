/*
 * Writes small bitmaps with known colours into the working folder, loads them through both bitmap
 * loaders and compares the resulting arrays element by element. An Area holds one target array per
 * loader, and the expected values come from testColour inside the loaded corner and from the
 * fallback painters outside it. Arrays are column-major, so pixel (x, y) is element x * height + y
 * of the area, whatever the image's own height. Other tests cover the fourth byte of 32-bit files,
 * files that must be refused, and an area of size zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"

namespace {

// A target for both loaders at one size. The arrays start with filler values, so a loader that
// returned without painting the fallback pattern would leave filler behind and fail the
// comparison.
struct Area {
  int width, height;
  std::vector<std::int32_t> pixels;
  std::vector<RgbColor> colours;
  Area(int w, int h) : width(w), height(h), pixels(w * h, -7), colours(w * h, RgbColor(9, 9, 9)) {}
  int loadPixels(const std::string& file) {
    return loadBitmapPixels(file.c_str(), pixels.data(), width, height);
  }
  int loadColours(const std::string& file) {
    return loadBitmapColors(file.c_str(), colours.data(), width, height);
  }
};

// The expected pattern is painted at the area's size, not the image's, because the loaders are
// given the area's width and height.
std::vector<std::int32_t> patternPixels(int w, int h) {
  std::vector<std::int32_t> p(w * h);
  paintFallbackPixels(p.data(), w, h);
  return p;
}

std::vector<RgbColor> patternColours(int w, int h) {
  std::vector<RgbColor> p(w * h);
  paintFallbackColors(p.data(), w, h);
  return p;
}

// Every element: the image's test colour inside the columns x rows corner,
// the fallback pattern elsewhere.
void expectImageOverPattern(Area& area, int columns, int rows) {
  const auto pattern = patternPixels(area.width, area.height);
  const auto colourPattern = patternColours(area.width, area.height);
  // A failed ASSERT leaves only this function; the calling test goes on with its next case.
  for (int x = 0; x < area.width; ++x)
    for (int y = 0; y < area.height; ++y) {
      const int i = x * area.height + y;
      if (x < columns && y < rows) {
        // testColour has a top byte of 0, so this also requires the loaded word's top byte to be
        // 0, for 24-bit files and for 32-bit files whose fourth byte is 0.
        ASSERT_EQ(static_cast<std::uint32_t>(area.pixels[i]), testColour(x, y)) << x << "," << y;
        ASSERT_EQ(area.colours[i], intToRgb(testColour(x, y))) << x << "," << y;
      } else {
        ASSERT_EQ(area.pixels[i], pattern[i]) << x << "," << y;
        ASSERT_EQ(area.colours[i], colourPattern[i]) << x << "," << y;
      }
    }
}

TEST(LoadBitmap, LargerImageFillsTheAreaAndSmallerLeavesThePatternAround) {
  struct Case {
    int imageWidth, imageHeight, bits, areaWidth, areaHeight;
  };
  // The cases mix images larger and smaller than the area in each direction. The 10 pixel wide one
  // has 30 bytes per row, so its rows also carry 2 bytes of padding.
  const Case cases[] = {
      {300, 200, 24, 256, 256}, {10, 7, 24, 20, 20}, {33, 17, 32, 16, 40},
      {1, 1, 24, 3, 3},         {5, 5, 32, 5, 5},
  };
  for (const Case& c : cases) {
    const std::string file = "image_" + std::to_string(c.imageWidth) + "x" +
                             std::to_string(c.imageHeight) + "_" + std::to_string(c.bits) + ".bmp";
    writeBmp(file, c.imageWidth, c.imageHeight, c.bits);
    Area area(c.areaWidth, c.areaHeight);
    EXPECT_NE(area.loadPixels(file), 0) << file;
    EXPECT_NE(area.loadColours(file), 0) << file;
    // Only the overlap shows the image: 300x200 in a 256x256 area gives 256 columns and 200 rows,
    // with the pattern in the 56 rows below.
    expectImageOverPattern(area, std::min(c.imageWidth, c.areaWidth),
                           std::min(c.imageHeight, c.areaHeight));
  }
}

TEST(LoadBitmap, KeepsTheFilesFourthByteOfThirtyTwoBitPixels) {
  // The raw value includes the fourth byte, often alpha. The compatibility
  // layer over SDL2 turns a fourth byte that is 0 everywhere into 0xFF; the
  // file's own byte must come back on every build.
  struct Case {
    const char* name;
    std::uint8_t (*fourth)(int x, int y);
  };
  // Constant fourth bytes come first, then mixed ones: in the fourth case (0, 0) gets 0 and (1, 0)
  // gets 61, so a 0 must survive beside other values.
  const Case cases[] = {
      {"all_zero", [](int, int) -> std::uint8_t { return 0; }},
      {"all_0xAB", [](int, int) -> std::uint8_t { return 0xAB; }},
      {"all_0xFF", [](int, int) -> std::uint8_t { return 0xFF; }},
      {"zero_first_then_ranging", [](int x, int y) -> std::uint8_t { return (x * 61 + y * 97) & 0xFF; }},
      {"ranging_then_zero_last", [](int x, int y) -> std::uint8_t { return (x + y == 0) ? 0x80 : (x * 37 + y * 11) & 0xFF; }},
  };
  const int width = 7, height = 5;
  for (const Case& c : cases) {
    const std::string file = std::string("fourth_byte_") + c.name + ".bmp";
    writeBmp(file, width, height, 32);
    std::ifstream in(file, std::ios::binary);
    // The file is read back to patch the zeros writeBmp put in the fourth bytes. Rows of 7 * 4 =
    // 28 bytes need no padding; the fourth byte of (0, 0), in the last stored row, is at 54 + 28 *
    // 4 + 3 = 169.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rows are stored bottom-up from byte 54, 4 bytes per pixel.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bytes[54 + ((height - 1 - y) * width + x) * 4 + 3] = c.fourth(x, y);
    writeBytes(file, bytes);
    Area area(width, height);
    ASSERT_NE(area.loadPixels(file), 0) << file;
    ASSERT_NE(area.loadColours(file), 0) << file;
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        // With 0xAB, pixel (0, 0) must load as 0xAB010203.
        const std::uint32_t expected = testColour(x, y) | static_cast<std::uint32_t>(c.fourth(x, y)) << 24;
        ASSERT_EQ(static_cast<std::uint32_t>(area.pixels[x * height + y]), expected) << file << " " << x << "," << y;
        ASSERT_EQ(area.colours[x * height + y], intToRgb(testColour(x, y))) << file << " " << x << "," << y;
      }
  }
}

TEST(LoadBitmap, UsesTheCallersHeightAsTheColumnStride) {
  writeBmp("stride.bmp", 8, 8, 24);
  Area area(256, 256);
  ASSERT_NE(area.loadPixels("stride.bmp"), 0);
  // Element 773 is 3 * 256 + 5, pixel (3, 5). A stride of the image's height, 8, would put that
  // pixel at 29 instead.
  EXPECT_EQ(static_cast<std::uint32_t>(area.pixels[773]), testColour(3, 5));
  std::vector<std::uint32_t> unsignedPixels(256 * 256);
  // The loader also takes an unsigned buffer and must store the same bits there.
  ASSERT_NE(loadBitmapPixels("stride.bmp", unsignedPixels.data(), 256, 256), 0);
  EXPECT_TRUE(std::equal(unsignedPixels.begin(), unsignedPixels.end(), area.pixels.begin(),
                         [](std::uint32_t u, std::int32_t s) { return u == static_cast<std::uint32_t>(s); }));
}

TEST(LoadBitmap, RefusesUnreadableFilesAndLeavesThePattern) {
  writeBmp("palette.bmp", 16, 16, 8);
  writeBmp("sixteen.bmp", 16, 16, 16);
  writeBytes("not_a_bitmap.bmp", {'h', 'e', 'l', 'l', 'o'});
  writeBytes("empty.bmp", {});
  for (const char* file : {"palette.bmp", "sixteen.bmp", "not_a_bitmap.bmp", "empty.bmp",
                           "no_such_file.bmp"}) {
    Area area(24, 18);
    EXPECT_EQ(area.loadPixels(file), 0) << file;
    EXPECT_EQ(area.loadColours(file), 0) << file;
    // With a corner of 0 columns and 0 rows, every element must be the pattern.
    expectImageOverPattern(area, 0, 0);
  }
}

// Without this check, a broken palette file from writeBmp would let the refusal test pass for the
// wrong reason.
TEST(LoadBitmap, PaletteImagesReallyDecodeButAreRefused) {
  // The palette file is a valid bitmap: SDL reads it, the loaders refuse it.
  writeBmp("palette_check.bmp", 16, 16, 8);
  SDL_Surface* surface = SDL_LoadBMP("palette_check.bmp");
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->format->BytesPerPixel, 1);
  SDL_FreeSurface(surface);
}

// Loading into a 0x0 area still counts as success. The pointer refers to a single integer, so a
// write to its first element would change the 77.
TEST(LoadBitmap, EmptyAreaLoadsWithoutWriting) {
  writeBmp("tiny.bmp", 4, 4, 24);
  std::int32_t sentinel = 77;
  EXPECT_NE(loadBitmapPixels("tiny.bmp", &sentinel, 0, 0), 0);
  EXPECT_EQ(sentinel, 77);
}

}  // namespace
