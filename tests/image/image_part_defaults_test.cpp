// drawImagePart with the key left out draws exactly what the explicit call with a black
// key draws, for every blend.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../support/pixels.h"

namespace {

// A screen of varied, non-black words, so that a skipped pixel shows.
void paintPattern() {
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) setPixel(x, y, RgbColor(x * 5 + 3, y * 11 + 3, (x + y) | 1));
}

std::vector<std::uint32_t> screenWords() {
  std::vector<std::uint32_t> words;
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) words.push_back(rawPixel(x, y));
  return words;
}

TEST(DrawImagePartDefaults, LeftOutKeyDrawsAsABlackKey) {
  // 6 x 5 pixels: every third one black (the default key), the rest half-transparent colours.
  const int width = 6, height = 5;
  std::vector<std::int32_t> image;
  for (int i = 0; i < width * height; ++i)
    image.push_back(i % 3 == 0 ? 0 : static_cast<std::int32_t>(0x80000000u | (i * 0x0A0B0Cu + 0x102030u)));
  const int at[][2] = {{20, 30}, {-2, -1}, {637, 397}};
  for (ImageBlend blend : {ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha})
    for (const auto& xy : at) {
      SCOPED_TRACE(static_cast<int>(blend));
      SCOPED_TRACE(xy[0]);
      paintPattern();
      const bool shorterDrew = drawImagePart(image.data(), width, height, 1, 1, 4, 3, xy[0], xy[1], blend);
      const std::vector<std::uint32_t> shorter = screenWords();
      paintPattern();
      const std::vector<std::uint32_t> pattern = screenWords();
      const bool fullDrew =
          drawImagePart(image.data(), width, height, 1, 1, 4, 3, xy[0], xy[1], blend, RgbColor());
      EXPECT_EQ(shorterDrew, fullDrew);
      EXPECT_TRUE(shorter == screenWords());
      EXPECT_FALSE(shorter == pattern);
      if (blend == ImageBlend::keyed) {
        // The key matters here: another one draws the black pixels too.
        paintPattern();
        drawImagePart(image.data(), width, height, 1, 1, 4, 3, xy[0], xy[1], blend, RgbColor(1, 2, 3));
        EXPECT_FALSE(shorter == screenWords());
      }
    }
}

}  // namespace
