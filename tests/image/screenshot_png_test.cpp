// saveScreenshot writes a PNG for a name ending in ".png" in any case, read
// back by ImageMagick pixel for pixel, and a BMP for any other name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "../support/pixels.h"

namespace {

// Returns three bytes per pixel, red, green and blue, row after row from the top. If the pipe
// cannot be opened the result is empty, which the caller's size check catches.
std::vector<std::uint8_t> magickRgb(const std::string& file) {
  std::vector<std::uint8_t> bytes;
  std::FILE* pipe = popen(("convert " + file + " -depth 8 rgb:-").c_str(), "r");
  if (pipe == nullptr) return bytes;
  // c is an int so that EOF stays distinct from a byte of 255.
  for (int c; (c = std::fgetc(pipe)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
  pclose(pipe);
  return bytes;
}

// Bytes the file does not have stay zero, so a missing or short file fails the comparison instead
// of matching by accident.
std::string firstBytes(const std::string& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(&bytes[0], static_cast<std::streamsize>(count));
  return bytes;
}

TEST(SaveScreenshot, WritesAPngThatImageMagickReadsAsTheScreen) {
  clearToBlack();
  // Red changes from line to line and the three channels differ, so shifted columns or swapped
  // channels show up as wrong pixels.
  for (int x = 0; x < screenWidth; x += 3) drawVerticalLine(x, 0, screenHeight - 1, RgbColor(x % 256, 40, 200));
  drawDisk(320, 200, 90, RgbColor(255, 128, 1));
  printText("PNG", 8, 8, RgbColor(255, 255, 255), true, RgbColor(1, 2, 3), 0);
  for (const char* name : {"shot.png", "SHOT.PNG", "shot.Png"}) {
    // Removes what an earlier run left, so an old file cannot pass for a new one.
    std::remove(name);
    ASSERT_TRUE(saveScreenshot(name)) << name;
    EXPECT_EQ(firstBytes(name, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
    const std::vector<std::uint8_t> rgb = magickRgb(name);
    // Must stop the test on a mismatch, because the loops below index rgb without checking.
    ASSERT_EQ(rgb.size(), static_cast<std::size_t>(screenWidth) * screenHeight * 3) << name;
    int wrong = 0;
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x) {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * screenWidth + x) * 3];
        // Packs the bytes as 0xRRGGBB with a zero top byte, the form compared with rawPixel.
        const std::uint32_t read = static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
        if (read != rawPixel(x, y)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << name;
  }
}

TEST(SaveScreenshot, WritesABmpForOtherNames) {
  clearToBlack();
  // In "shot.png.bmp" the ending is not last, and "png" has no dot, so neither counts as a PNG
  // name.
  for (const char* name : {"shot.bmp", "shot", "shot.png.bmp", "png"}) {
    std::remove(name);
    ASSERT_TRUE(saveScreenshot(name)) << name;
    EXPECT_EQ(firstBytes(name, 2), "BM") << name;
  }
}

// Relies on no_such_folder not existing in the working directory.
TEST(SaveScreenshot, LeavesNoFileWhenThePngCannotBeWritten) {
  EXPECT_FALSE(saveScreenshot("no_such_folder/shot.png"));
  std::ifstream in("no_such_folder/shot.png");
  EXPECT_FALSE(in.good());
}

}  // namespace
