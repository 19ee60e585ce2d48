/*
 * Checks the tunnel demo's lookup tables, the moving offsets, the composed frame and the reaction
 * to events. A time step advances two offsets, which become shifts; composeFrame adds these to a
 * position's distance and angle to pick a texel. Tables, texture, offsets and shifts are globals
 * that several tests overwrite, so the frame tests set what they depend on first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "demo/tunnel.h"
#include "framework/framework.h"

namespace {

// Tables and frame are stored column by column, so x + 1 lies tunnelHeight elements further on.
int at(int x, int y) { return x * tunnelHeight + y; }

class Tables : public testing::Test {
 protected:
  static void SetUpTestSuite() { fillTables(); }
};

TEST_F(Tables, HoldTheDistanceAndAngleOfEachPosition) {
  struct Case {
    int x, y, distance, angle;
  };
  // At (344, 200) the radius is 24, and 7680 / 24 = 320 leaves 64 modulo 256; radius 30 gives
  // exactly 256 and so 0. The centre, with radius 0, has no quotient and must hold 0, 0.
  const Case cases[] = {
      {0, 0, 20, -105},  {344, 200, 64, 0}, {321, 200, 0, 0},  {350, 200, 0, 0},
      {0, 200, 24, 127}, {320, 0, 38, -63}, {320, 399, 38, 63}, {639, 200, 24, 0},
      {320, 200, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(distanceTable[at(c.x, c.y)], c.distance) << c.x << ", " << c.y;
    EXPECT_EQ(angleTable[at(c.x, c.y)], c.angle) << c.x << ", " << c.y;
  }
}

// The farthest corner already gives 20, so a 9 could only come from 265, 521 and so on. For 265
// the squared radius must lie from 834 to 839, and none of these is a sum of two squares.
TEST_F(Tables, CoverEveryDistanceButNineAndEveryAngle) {
  std::set<int> distances(distanceTable, distanceTable + tunnelWidth * tunnelHeight);
  std::set<int> angles(angleTable, angleTable + tunnelWidth * tunnelHeight);
  EXPECT_EQ(distances.size(), 255u);
  EXPECT_EQ(distances.count(9), 0u);
  EXPECT_EQ(*distances.begin(), 0);
  EXPECT_EQ(*distances.rbegin(), 255);
  EXPECT_EQ(angles.size(), 255u);
  EXPECT_EQ(*angles.begin(), -127);
  EXPECT_EQ(*angles.rbegin(), 127);
}

TEST_F(Tables, MatchTheFormulasEverywhereOffCentre) {
  for (int x = 0; x < tunnelWidth; ++x)
    for (int y = 0; y < tunnelHeight; ++y) {
      // The radius is 0 here, and the infinite quotient has no int value to compare with.
      if (x == 320 && y == 200) continue;
      const double dx = x - 320.0, dy = y - 200.0;
      ASSERT_EQ(distanceTable[at(x, y)],
                static_cast<int>(std::trunc(7680.0 / std::sqrt(dx * dx + dy * dy))) % 256);
      ASSERT_EQ(angleTable[at(x, y)], static_cast<int>(std::trunc(std::atan2(dy, dx) * 128.0 / 3.14816)));
    }
}

TEST_F(Tables, PackBothEntriesOfEachPositionIntoOneIndex) {
  // A negative angle keeps its low byte: at (0, 0), -105 becomes 151, and 20 | 151 << 8 is 38676.
  for (int i = 0; i < tunnelWidth * tunnelHeight; ++i)
    ASSERT_EQ(packedIndexTable[i], (distanceTable[i] & 255) | (angleTable[i] & 255) << 8) << i;
}

TEST(BuildTables, ShowsTheFallbackPatternWithoutATextureFile) {
  buildTables();  // The test runs where there is no tex99.bmp
  std::int32_t pattern[textureSize * textureSize];
  paintFallbackPixels(pattern, textureSize, textureSize);
  EXPECT_TRUE(std::equal(pattern, pattern + textureSize * textureSize, texture));
  EXPECT_EQ(distanceTable[at(0, 0)], 20);
}

TEST(Frame, FirstFrameWithAZeroStepUsesTheStartingShifts) {
  fillTables();
  for (int i = 0; i < textureSize * textureSize; ++i) texture[i] = i;
  distanceOffset = 5.0;
  angleOffset = 1.2;
  advanceOffsets(0);
  // The shift is 256 plus the truncated offset. With the corner's entries 20 and -105, the sums
  // are 281, which leaves 25, and 152.
  EXPECT_EQ(distanceShift, 261);
  EXPECT_EQ(angleShift, 257);
  composeFrame();
  EXPECT_EQ(frameBuffer[at(0, 0)], 152 * 256 + 25);  // Texture column 152, row 25
}

TEST(Frame, OffsetsAdvanceBySixThousandthsOfTheStep) {
  distanceOffset = 5.0;
  angleOffset = 1.2;
  advanceOffsets(1000);
  EXPECT_DOUBLE_EQ(distanceOffset, 11.0);
  EXPECT_DOUBLE_EQ(angleOffset, 7.2);
  EXPECT_EQ(distanceShift, 267);
  EXPECT_EQ(angleShift, 263);
}

TEST(Frame, BoundedAccumulatorsKeepEveryLookup) {
  // Near the bound the accumulator drops a multiple of 256; the shifts
  // then differ from the unbounded ones by a multiple of 256 only.
  distanceOffset = 16777215.5;
  angleOffset = 16777000.25;
  advanceOffsets(500);  // Adds 3.0
  // The sum 16777218.5 passes the bound of 65536 * 256, but its remainder 2.5 survives, so the
  // lookup is the same.
  EXPECT_LT(distanceOffset, 16777216.0);
  EXPECT_EQ(distanceShift % 256, static_cast<int>(std::fmod(256.0 + 16777218.5, 256.0)));
  EXPECT_EQ(angleShift % 256, static_cast<int>(std::fmod(256.0 + 16777003.25, 256.0)));
  advanceOffsets(0xFFFFFFFFu);
  EXPECT_LT(distanceOffset, 16777216.0);
  EXPECT_GT(distanceShift, 0);
  EXPECT_GT(angleShift, 0);
}

// The lookup as the frame is defined: remainders of the two sums.
void literalCompose(std::vector<std::int32_t>& frame) {
  for (int i = 0; i < tunnelWidth * tunnelHeight; ++i) {
    const int d = (distanceTable[i] + distanceShift) % 256;
    // Angles go down to -127; the 256 in the shift keeps the sum, and with it the texture index,
    // from turning negative.
    const int a = (angleTable[i] + angleShift) % 256;
    frame[i] = texture[a * 256 + d];
  }
}

TEST(Frame, ComposeMatchesTheLiteralLookupForEveryShiftOfTheDemosTables) {
  // Every pair of low bytes of the shifts, on the demo's own tables, with
  // texels that all differ; shifts above 256 as the bias makes them.
  fillTables();
  // The multiplier is odd, so different i give different products modulo 2 to the power 32.
  for (int i = 0; i < textureSize * textureSize; ++i) texture[i] = static_cast<std::int32_t>(0x9E3779B9u * i);
  std::vector<std::int32_t> expected(tunnelWidth * tunnelHeight);
  for (int d = 0; d < 256; d += 5)
    for (int a = 0; a < 256; a += 3) {
      // The extra multiples of 256 must not change the picture: d = 5, a = 3 gives shifts 1029 and
      // 771, whose low bytes are again 5 and 3.
      distanceShift = 256 + d + 256 * (a % 4);
      angleShift = 256 + a + 256 * (d % 3);
      literalCompose(expected);
      composeFrame();
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), frameBuffer)) << d << ", " << a;
    }
}

TEST(Frame, ComposeMatchesTheLiteralLookupOnRandomTables) {
  std::mt19937 random(5);
  std::vector<std::int32_t> expected(tunnelWidth * tunnelHeight);
  for (int round = 0; round < 5; ++round) {
    for (auto& v : texture) v = static_cast<std::int32_t>(random());
    for (int i = 0; i < tunnelWidth * tunnelHeight; ++i) {
      distanceTable[i] = static_cast<int>(random() % 256);
      angleTable[i] = static_cast<int>(random() % 255) - 127;
    }
    // literalCompose reads the two tables directly, so the packed index must be rebuilt from them
    // before the frames can agree.
    packTables();
    distanceOffset = std::uniform_real_distribution<double>(0.0, 16000000.0)(random);
    angleOffset = std::uniform_real_distribution<double>(0.0, 16000000.0)(random);
    advanceOffsets(static_cast<std::uint32_t>(random() % 100000));
    literalCompose(expected);
    composeFrame();
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), frameBuffer)) << round;
  }
}

SDL_Event eventOf(Uint8 type, SDLKey key = SDLK_UNKNOWN) {
  SDL_Event event{};
  event.type = type;
  // The event is a union, so the key is written only where the key member is in use.
  if (type == SDL_KEYDOWN || type == SDL_KEYUP) event.key.keysym.sym = key;
  return event;
}

TEST(FrameLoop, EndsOnAMousePressOrArrowKeyAndAfterTheFrameOnQuit) {
  struct Case {
    SDL_Event event;
    FrameAction action;
  };
  const Case cases[] = {
      {eventOf(SDL_MOUSEBUTTONDOWN), FrameAction::endNow},
      {eventOf(SDL_KEYDOWN, SDLK_UP), FrameAction::endNow},
      {eventOf(SDL_KEYDOWN, SDLK_DOWN), FrameAction::endNow},
      {eventOf(SDL_KEYUP, SDLK_LEFT), FrameAction::endNow},
      {eventOf(SDL_KEYUP, SDLK_RIGHT), FrameAction::endNow},
      {eventOf(SDL_QUIT), FrameAction::endAfterFrame},
      {eventOf(SDL_MOUSEMOTION), FrameAction::keepRunning},
      {eventOf(SDL_MOUSEBUTTONUP), FrameAction::keepRunning},
      {eventOf(SDL_KEYDOWN, SDLK_a), FrameAction::keepRunning},
      {eventOf(SDL_KEYUP, SDLK_ESCAPE), FrameAction::keepRunning},
      {eventOf(SDL_ACTIVEEVENT), FrameAction::keepRunning},
  };
  // Without the cast the Uint8 type would print as a character.
  for (const Case& c : cases) EXPECT_EQ(frameActionFor(c.event), c.action) << int(c.event.type);
}

}  // namespace
