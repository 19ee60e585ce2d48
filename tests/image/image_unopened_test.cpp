// Before openScreen there is no surface: every image routine that draws, and
// saveScreenshot, return false and touch nothing; the loaders need no screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"

namespace {

TEST(ImagesBeforeOpenScreen, DrawingAndScreenshotsFailQuietly) {
  ASSERT_EQ(screenSurface, nullptr);
  const std::vector<std::int32_t> image(16, 0x7F123456);
  EXPECT_FALSE(drawImage(image.data(), 4, 4, 0, 0));
  EXPECT_FALSE(drawImageKeyed(image.data(), 4, 4, 0, 0, RgbColor()));
  EXPECT_FALSE(drawImageBlended(image.data(), 4, 4, 0, 0));
  EXPECT_FALSE(drawImagePart(image.data(), 4, 4, 0, 0, 4, 4, 0, 0, ImageBlend::alpha, RgbColor()));
  EXPECT_FALSE(saveScreenshot("unopened.png"));
  EXPECT_FALSE(saveScreenshot("unopened.bmp"));
}

TEST(ImagesBeforeOpenScreen, LoadersWork) {
  writeBmp("unopened.bmp", 5, 3, 24);
  int width = 0, height = 0;
  ASSERT_TRUE(imageSize("unopened.bmp", &width, &height));
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  std::vector<std::int32_t> pixels(15);
  ASSERT_EQ(loadImagePixels("unopened.bmp", pixels.data(), 5, 3), 1);
  EXPECT_EQ(static_cast<std::uint32_t>(pixels[1 * 3 + 2]), 0xFF000000u | testColour(1, 2));
}

}  // namespace
