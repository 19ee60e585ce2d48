// Canvases in a program that never opens a screen: drawing, reading,
// drawing canvases on canvases, saving and loading all work without a window.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/framework.h"

namespace {

TEST(CanvasHeadless, CanvasesWorkBeforeOpenScreen) {
  ASSERT_EQ(screenSurface, nullptr);
  Canvas picture(31, 17), stamp(5, 5);
  setDrawTarget(&stamp);
  EXPECT_EQ(screenWidth, 5);
  clearScreen(RgbColor(0, 0, 255));
  EXPECT_EQ(screenPixelValue(RgbColor(1, 2, 3)), 0xFF010203u);
  setDrawTarget(&picture);
  EXPECT_TRUE(fillRect(0, 0, 30, 16, RgbColor(255, 255, 255)));
  EXPECT_TRUE(drawLine(0, 0, 30, 16, RgbColor(255, 0, 0)));
  EXPECT_TRUE(drawCanvas(stamp, 28, 14));
  EXPECT_EQ(getPixel(0, 0), RgbColor(255, 0, 0));
  EXPECT_EQ(getPixel(30, 16), RgbColor(0, 0, 255));
  EXPECT_EQ(getPixel(2, 15), RgbColor(255, 255, 255));
  EXPECT_TRUE(saveScreenshot("headless_shot.png"));
  setDrawTarget(nullptr);
  EXPECT_EQ(screenWidth, 0);
  EXPECT_EQ(screenHeight, 0);
  // The screen is the target again, and there is none: nothing is drawn.
  EXPECT_FALSE(drawCanvas(stamp, 0, 0));
  setPixel(0, 0, RgbColor(1, 1, 1));

  ASSERT_TRUE(saveCanvas(picture, "headless.png")) << imageError();
  const Canvas loaded = loadCanvas("headless.png");
  ASSERT_EQ(loaded.width(), 31);
  std::vector<std::int32_t> saved(31 * 17), read(31 * 17);
  ASSERT_TRUE(canvasToImage(picture, saved.data()));
  ASSERT_TRUE(canvasToImage(loaded, read.data()));
  EXPECT_EQ(saved, read);
  const Canvas shot = loadCanvas("headless_shot.png");
  std::vector<std::int32_t> shotPixels(31 * 17);
  ASSERT_TRUE(canvasToImage(shot, shotPixels.data()));
  EXPECT_EQ(shotPixels, saved);
}

}  // namespace
