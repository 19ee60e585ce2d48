/*
 * Checks colour mixing and clamped adding against worked values and sweeps. Mixing looks at the
 * low 8 bits of each channel, while adding uses the full ints and clamps the sum.
 */
#include "framework/color/blending.h"

#include <gtest/gtest.h>

#include <climits>

#include "../support/channels.h"

namespace {

// The amount is the weight of b out of 255: 0 gives a and 255 gives b.
struct MixCase {
  RgbColor a, b;
  int amount;
  RgbColor mixed;
};

// Each channel is (a * (255 - amount) + b * amount + 127) / 255. For 10 and 200 by 64 that is
// 14837 / 255, or 58.
TEST(MixColors, RoundsEachChannelOfTheLow8BitsByTheClampedAmount) {
  const MixCase cases[] = {
      {rgb(0, 0, 0), rgb(255, 255, 255), 0, rgb(0, 0, 0)},
      {rgb(0, 0, 0), rgb(255, 255, 255), 255, rgb(255, 255, 255)},
      {rgb(0, 0, 0), rgb(255, 255, 255), 128, rgb(128, 128, 128)},
      {rgb(10, 20, 30), rgb(200, 100, 0), 64, rgb(58, 40, 22)},
      // (0 * 127 + 1 * 128 + 127) / 255 rounds up; with 127 it does not.
      {rgb(0, 0, 0), rgb(1, 1, 1), 128, rgb(1, 1, 1)},
      {rgb(0, 0, 0), rgb(1, 1, 1), 127, rgb(0, 0, 0)},
      // The amount is clamped to 0-255.
      {rgb(10, 20, 30), rgb(200, 100, 0), -5, rgb(10, 20, 30)},
      {rgb(10, 20, 30), rgb(200, 100, 0), INT_MAX, rgb(200, 100, 0)},
      {rgb(10, 20, 30), rgb(200, 100, 0), INT_MIN, rgb(10, 20, 30)},
      // Only the low 8 bits of each channel count.
      {rgb(300, -1, 256), rgb(0, 0, 0), 0, rgb(44, 255, 0)},
      {rgb(0, 0, 0), rgb(-256, 511, INT_MIN), 255, rgb(0, 255, 0)},
  };
  for (const MixCase& c : cases) {
    EXPECT_EQ(mixColors(c.a, c.b, c.amount), c.mixed)
        << c.a.r << "," << c.a.g << "," << c.a.b << " with " << c.b.r << "," << c.b.g << "," << c.b.b
        << " by " << c.amount;
  }
}

TEST(MixColors, KeepsAColourMixedWithItselfAndRampsFromBlackToWhite) {
  // The 127 added for rounding is less than 255, so the division returns the exact amount or value
  // here.
  for (int amount = 0; amount <= 255; ++amount) {
    EXPECT_EQ(mixColors(rgb(0, 0, 0), rgb(255, 255, 255), amount), rgb(amount, amount, amount));
    for (int value = 0; value <= 255; value += 15)
      EXPECT_EQ(mixColors(rgb(value, value, value), rgb(value, value, value), amount),
                rgb(value, value, value));
  }
}

TEST(AddColorsClamped, ClampsEachChannelSumTo0Through255) {
  // -10 + 20 gives 10; cutting -10 to its low 8 bits first would make it 246, and the sum would
  // clamp to 255.
  EXPECT_EQ(addColorsClamped(rgb(200, 10, 0), rgb(100, 10, -5)), rgb(255, 20, 0));
  EXPECT_EQ(addColorsClamped(rgb(-10, 300, 0), rgb(20, -100, 0)), rgb(10, 200, 0));
  // Sums beyond the int range clamp instead of wrapping.
  EXPECT_EQ(addColorsClamped(rgb(INT_MAX, INT_MIN, 5), rgb(INT_MAX, INT_MIN, 300)), rgb(255, 0, 255));
}

}  // namespace
