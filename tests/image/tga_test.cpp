// TGA files built byte by byte: every row order and column order the descriptor byte can
// name, raw and run-length coded, at 24 and 32 bits; files cut short; the name rule that
// picks the TGA reader. ImageMagick (told to apply the orientation) is a second reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"

namespace {

constexpr int width = 5, height = 3;

// 0xAARRGGBB at (x, y): the first two pixels of each row alike (a run for the
// run-length coder), the others all different.
std::uint32_t pictureWord(int x, int y) {
  const std::uint32_t alpha = static_cast<std::uint32_t>(60 + 40 * y + (x >= 2 ? x : 0));
  if (x < 2) return alpha << 24 | static_cast<std::uint32_t>(200 - 50 * y) << 16 | 0x1020;
  return alpha << 24 | static_cast<std::uint32_t>(x * 40) << 16 | static_cast<std::uint32_t>(y * 70) << 8 |
         static_cast<std::uint32_t>(x * y * 13 + 5);
}

struct Layout {
  bool topFirst;     // Descriptor bit 5: the top row is stored first
  bool rightFirst;   // Descriptor bit 4: each row is stored right to left
  bool runLength;    // Image type 10 rather than 2
  int bitsPerPixel;  // 24 (blue, green, red) or 32 (and alpha)
};

void appendPixel(std::vector<std::uint8_t>* bytes, std::uint32_t word, int bitsPerPixel) {
  for (int shift : {0, 8, 16}) bytes->push_back(static_cast<std::uint8_t>(word >> shift));
  if (bitsPerPixel == 32) bytes->push_back(static_cast<std::uint8_t>(word >> 24));
}

// The picture as the format defines it: an 18-byte header (no identifier, no colour map),
// then the pixels in the order the descriptor names, run-length coded as packets of a count
// byte (count - 1, top bit set for a repeated pixel) when asked.
std::vector<std::uint8_t> tgaFile(const Layout& layout) {
  const int alphaBits = layout.bitsPerPixel == 32 ? 8 : 0;
  std::vector<std::uint8_t> bytes = {0, 0, static_cast<std::uint8_t>(layout.runLength ? 10 : 2), 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, width, 0, height, 0,
                                     static_cast<std::uint8_t>(layout.bitsPerPixel),
                                     static_cast<std::uint8_t>((layout.topFirst ? 0x20 : 0) |
                                                               (layout.rightFirst ? 0x10 : 0) | alphaBits)};
  std::vector<std::uint32_t> stored;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      stored.push_back(pictureWord(layout.rightFirst ? width - 1 - column : column,
                                   layout.topFirst ? row : height - 1 - row));
  if (!layout.runLength) {
    for (std::uint32_t word : stored) appendPixel(&bytes, word, layout.bitsPerPixel);
    return bytes;
  }
  // Equal neighbours as one repeat packet, each other pixel as a raw packet of one;
  // packets run on across rows, as encoders write them.
  for (std::size_t at = 0; at < stored.size();) {
    std::size_t run = 1;
    while (at + run < stored.size() && stored[at + run] == stored[at]) ++run;
    bytes.push_back(static_cast<std::uint8_t>((run > 1 ? 0x80 : 0) | (run - 1)));
    appendPixel(&bytes, stored[at], layout.bitsPerPixel);
    at += run;
  }
  return bytes;
}

std::string describe(const Layout& layout) {
  return std::string(layout.topFirst ? "top" : "bottom") + (layout.rightFirst ? "_right" : "_left") +
         (layout.runLength ? "_rle" : "_raw") + std::to_string(layout.bitsPerPixel);
}

std::vector<Layout> everyLayout() {
  std::vector<Layout> layouts;
  for (bool topFirst : {false, true})
    for (bool rightFirst : {false, true})
      for (bool runLength : {false, true})
        for (int bits : {24, 32}) layouts.push_back({topFirst, rightFirst, runLength, bits});
  return layouts;
}

std::uint32_t expectedWord(const Layout& layout, int x, int y) {
  const std::uint32_t word = pictureWord(x, y);
  return layout.bitsPerPixel == 32 ? word : (word | 0xFF000000u);
}

TEST(LoadTga, EveryRowAndColumnOrderComesOutWithTheTopRowOnTop) {
  for (const Layout& layout : everyLayout()) {
    const std::string file = describe(layout) + ".tga";
    SCOPED_TRACE(file);
    writeBytes(file, tgaFile(layout));
    int w = 0, h = 0;
    ASSERT_TRUE(imageSize(file.c_str(), &w, &h)) << imageError();
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    std::vector<std::int32_t> pixels(width * height);
    ASSERT_EQ(loadImagePixels(file.c_str(), pixels.data(), width, height), 1) << imageError();
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        EXPECT_EQ(static_cast<std::uint32_t>(pixels[x * height + y]), expectedWord(layout, x, y))
            << "(" << x << ", " << y << ")";
  }
}

// The example a user met: 4 x 4, top row red, the rest blue, stored bottom row first.
TEST(LoadTga, ABottomFirstFileHasItsLastStoredRowOnTop) {
  std::vector<std::uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 24, 0x00};
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 4; ++x) {
      const bool top = row == 3;
      bytes.insert(bytes.end(), {static_cast<std::uint8_t>(top ? 0 : 255), 0, static_cast<std::uint8_t>(top ? 255 : 0)});
    }
  writeBytes("red_top.tga", bytes);
  std::vector<std::int32_t> pixels(16);
  ASSERT_EQ(loadImagePixels("red_top.tga", pixels.data(), 4, 4), 1) << imageError();
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      EXPECT_EQ(static_cast<std::uint32_t>(pixels[x * 4 + y]), y == 0 ? 0xFFFF0000u : 0xFF0000FFu) << x << "," << y;
}

// ImageMagick's reading of the same files, with the orientation applied.
TEST(LoadTga, ImageMagickReadsTheBuiltFilesTheSameWay) {
  for (const Layout& layout : everyLayout()) {
    const std::string file = "magick_" + describe(layout) + ".tga";
    SCOPED_TRACE(file);
    writeBytes(file, tgaFile(layout));
    std::FILE* pipe = popen(("convert " + file + " -auto-orient -depth 8 rgba:-").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::uint8_t> rgba;
    for (int c; (c = std::fgetc(pipe)) != EOF;) rgba.push_back(static_cast<std::uint8_t>(c));
    pclose(pipe);
    ASSERT_EQ(rgba.size(), std::size_t{width * height * 4});
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = &rgba[(y * width + x) * 4];
        const std::uint32_t word = static_cast<std::uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
        EXPECT_EQ(word, expectedWord(layout, x, y)) << "(" << x << ", " << y << ")";
      }
  }
}

// A file that ends before its last pixel is refused, however little is missing: the
// header alone, a raw file one byte short, a run-length file cut inside a packet or
// before one.
TEST(LoadTga, AFileCutShortIsRefusedWithAReason) {
  const std::string reason = "the file ends before the TGA's pixels do";
  for (const Layout& layout : everyLayout()) {
    const std::vector<std::uint8_t> whole = tgaFile(layout);
    for (std::size_t length : {std::size_t{18}, std::size_t{19}, whole.size() / 2, whole.size() - 1}) {
      const std::string file = "cut_" + describe(layout) + ".tga";
      SCOPED_TRACE(file + " cut to " + std::to_string(length));
      writeBytes(file, std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
      std::vector<std::int32_t> pixels(width * height);
      EXPECT_EQ(loadImagePixels(file.c_str(), pixels.data(), width, height), 0);
      EXPECT_EQ(std::string(imageError()), file + ": " + reason);
      int w = -1, h = -1;
      EXPECT_FALSE(imageSize(file.c_str(), &w, &h));
      EXPECT_EQ(w, -1);
    }
  }
  writeBytes("header_part.tga", std::vector<std::uint8_t>(17, 0));
  std::vector<std::int32_t> pixels(4);
  EXPECT_EQ(loadImagePixels("header_part.tga", pixels.data(), 2, 2), 0);
  EXPECT_STREQ(imageError(), "header_part.tga: the file ends inside the TGA header");
}

// TGA files have no signature: the reader is picked by a name ending in ".tga" in any case.
TEST(LoadTga, TheNameEndingInTgaInAnyCasePicksTheReader) {
  const std::vector<std::uint8_t> bytes = tgaFile({true, false, false, 24});
  struct Case {
    const char* file;
    bool read;
  };
  const Case cases[] = {
      {"lower.tga", true},    {"upper.TGA", true},    {"mixed.Tga", true},   {"two.dots.tga", true},
      {"other.png", false},   {"longer.tgax", false}, {"short.tg", false},   {"tga", false},
      {"notga", false},       {"dir.tga/inner", false},
  };
  std::filesystem::create_directories("dir.tga");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeBytes(c.file, bytes);
    std::vector<std::int32_t> pixels(width * height);
    EXPECT_EQ(loadImagePixels(c.file, pixels.data(), width, height), c.read ? 1 : 0);
    if (c.read) {
      EXPECT_STREQ(imageError(), "");
      EXPECT_EQ(static_cast<std::uint32_t>(pixels[0]), expectedWord({true, false, false, 24}, 0, 0));
    } else {
      EXPECT_EQ(std::string(imageError()), std::string(c.file) + ": not an image SDL_image can read");
    }
  }
}

}  // namespace
