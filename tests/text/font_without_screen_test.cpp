// Before openScreen: fonts load and measure, nothing draws.
#include <gtest/gtest.h>

#include "../support/fonts.h"
#include "framework/framework.h"

TEST(FontsWithoutAScreen, LoadAndMeasureButDrawNothing) {
  // With a screen open the two draws below could succeed, so the test stops here if one exists.
  ASSERT_EQ(screenSurface, nullptr);
  const Font font = loadFont(testFontFile, 24);
  ASSERT_FALSE(font.empty()) << fontError();
  int width = 0, height = 0;
  EXPECT_TRUE(fontTextSize(font, "Hello", &width, &height));
  EXPECT_GT(width, 0);
  EXPECT_EQ(height, fontLineHeight(font));
  EXPECT_FALSE(drawFontText(font, "Hello", 0, 0, RgbColor(255, 255, 255)));
  EXPECT_FALSE(printTextScaled("Hello", 0, 0, RgbColor(255, 255, 255), 2));
  // Five characters of 8 pixels at scale 2: 5 * 8 * 2 = 80, measured without a screen.
  EXPECT_EQ(textWidth("Hello", 2), 80);
}
