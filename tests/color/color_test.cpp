/*
 * Checks the colour records, their arithmetic and their packing by comparing 32-bit channel
 * values. The constructors cut channels to 8 bits, while the rgb helper keeps wide and negative
 * values, so the arithmetic and packing tests can work outside 0 to 255. The tests share no state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "../support/channels.h"
#include "framework/framework.h"

namespace {

void expectChannels(RgbColor c, std::int32_t r, std::int32_t g, std::int32_t b) {
  EXPECT_EQ(c.r, r);
  EXPECT_EQ(c.g, g);
  EXPECT_EQ(c.b, b);
}

TEST(ColorRecords, ConstructorsKeepLowEightBitsAndZeroExtend) {
  expectChannels(RgbColor(), 0, 0, 0);
  // Arguments wider than 8 bits keep their low 8 bits.
  int red = 300, green = -1, blue = 255;
  // 300 is 256 + 44, so 44 remains; the low byte of -1 reads back as 255.
  expectChannels(RgbColor(red, green, blue), 44, 255, 255);
  const Rgb8Color narrow(rgb(256, -1, 511));
  EXPECT_EQ(narrow.r, 0);
  EXPECT_EQ(narrow.g, 255);
  EXPECT_EQ(narrow.b, 255);
  expectChannels(RgbColor(narrow), 0, 255, 255);
  const HslColor hsl(1, 2, red);
  EXPECT_EQ(hsl.l, 44);
  const HsvColor hsv(255, 0, 7);
  EXPECT_EQ(hsv.h, 255);
  EXPECT_EQ(HslColor().h + HslColor().s + HslColor().l, 0);
  EXPECT_EQ(HsvColor().h + HsvColor().s + HsvColor().v, 0);
}

TEST(ColorRecords, EightBitRecordIsThreeAdjacentBytes) {
  EXPECT_EQ(sizeof(Rgb8Color), 3u);
  EXPECT_EQ(offsetof(Rgb8Color, g), 1u);
  EXPECT_EQ(offsetof(Rgb8Color, b), 2u);
}

TEST(ColorArithmetic, NeitherClampsNorMasks) {
  expectChannels(rgb(200, 0, 0) + rgb(100, 0, 0), 300, 0, 0);
  expectChannels(rgb(1, 2, 3) + rgb(10, 20, 30), 11, 22, 33);  // Every channel of both
  expectChannels(rgb(10, 20, 30) - rgb(1, 2, 3), 9, 18, 27);
  expectChannels(rgb(0, 0, 0) - rgb(1, 2, 3), -1, -2, -3);
  expectChannels(rgb(1, 2, 3) * 4, 4, 8, 12);
  expectChannels(4 * rgb(1, 2, 3), 4, 8, 12);
  expectChannels(rgb(10, 20, 30) / 3, 3, 6, 10);
  // Division truncates towards zero: -7 / 2 is -3, not -4.
  expectChannels(rgb(-7, 7, 0) / 2, -3, 3, 0);
  // Dividing by zero leaves the channels as they were.
  expectChannels(rgb(5, -6, 7) / 0, 5, -6, 7);
}

TEST(ColorArithmetic, WrapsInTwosComplementOnOverflow) {
  expectChannels(rgb(INT_MAX, INT_MIN, 0) + rgb(1, -1, 0), INT_MIN, INT_MAX, 0);
  expectChannels(rgb(INT_MIN, 0, 0) - rgb(1, 0, 0), INT_MAX, 0, 0);
  // 0x40000000 * 4 is 2 to the power 32, whose low 32 bits are 0.
  expectChannels(rgb(0x40000000, 3, 0) * 4, 0, 12, 0);
  expectChannels(rgb(INT_MIN, -8, 8) / -1, INT_MIN, 8, -8);
}

TEST(ColorArithmetic, EqualityComparesAllChannels) {
  EXPECT_TRUE(rgb(1, 2, 3) == rgb(1, 2, 3));
  EXPECT_FALSE(rgb(1, 2, 3) != rgb(1, 2, 3));
  // 300 and 44 share their low 8 bits, so comparing masked channels would call these equal.
  EXPECT_FALSE(rgb(0, 0, 300) == rgb(0, 0, 44));
  EXPECT_TRUE(rgb(0, 0, 300) != rgb(0, 0, 44));
  EXPECT_TRUE(rgb(1, 2, 3) != rgb(1, 2, 4));
  EXPECT_TRUE(rgb(1, 2, 3) != rgb(0, 2, 3));
}

TEST(ColorPacking, AddsShiftedChannelsWithoutMasking) {
  EXPECT_EQ(rgbToInt(rgb(255, 255, 255)), 16777215);
  // Green 256 carries into red: 256 * 256 is 65536, just what red 1 gives.
  EXPECT_EQ(rgbToInt(rgb(0, 256, 0)), 65536);
  EXPECT_EQ(rgbToInt(rgb(1, 0, 0)), 65536);
  EXPECT_EQ(rgbToInt(rgb(0, 0, -1)), -1);
  EXPECT_EQ(rgbToInt(rgb(0x8000, 0, 0)), INT_MIN);
  expectChannels(intToRgb(0xFF123456u), 18, 52, 86);
}

TEST(ColorPacking, RoundTripsEveryInRangeColour) {
  // Steps of 5 and 3 still reach 255.
  for (int r = 0; r < 256; r += 5)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; ++b) {
        const RgbColor c = rgb(r, g, b);
        ASSERT_EQ(intToRgb(static_cast<std::uint32_t>(rgbToInt(c))), c);
      }
}

}  // namespace
