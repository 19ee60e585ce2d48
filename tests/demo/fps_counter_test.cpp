/*
 * Drives the demo's frame rate counter with scripted clock readings and checks its text, its
 * globals and the pixels it draws. A frame is a drawing step followed by a counting step, and
 * readings are used up in the order they were pushed. The counter's state is global, so the
 * fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../support/pixels.h"
#include "demo/fps_counter.h"

namespace {

std::vector<double> readings;
std::size_t nextReading = 0;

// If a drawing step reads the clock more often than scripted, at() throws and the test fails.
double scriptedTicks() { return readings.at(nextReading++); }

class FpsCounter : public testing::Test {
 protected:
  void SetUp() override {
    frameCount = 0;
    lastFpsTicks = 0.0f;
    fpsText[0] = 0;
    readings.clear();
    nextReading = 0;
  }
  // Runs frames whose drawing steps read the given ticks.
  void runFrames(int frames, double ticks) {
    for (int i = 0; i < frames; ++i) {
      readings.push_back(ticks);
      fpsDrawingStep(scriptedTicks);
      fpsCountingStep();
    }
  }
};

TEST_F(FpsCounter, StaysBlankUntilMoreThanASecondHasPassed) {
  runFrames(75, 1000.0);
  EXPECT_STREQ(fpsText, "");
  EXPECT_EQ(frameCount, 75);
}

TEST_F(FpsCounter, TruncatesTheRateAndRestartsFromASecondReading) {
  runFrames(75, 500.0);
  // An update reads the clock twice: the first reading gives the rate, the second starts the next
  // interval.
  readings.push_back(1001.0);
  readings.push_back(1003.0);
  fpsDrawingStep(scriptedTicks);
  EXPECT_STREQ(fpsText, "fps: 74");  // 75000 / 1001 = 74.9
  EXPECT_EQ(frameCount, 0);
  EXPECT_EQ(currentTicks, 1001.0f);
  EXPECT_EQ(lastFpsTicks, 1003.0f);
  fpsCountingStep();
  runFrames(29, 1500.0);
  runFrames(1, 2003.0);  // Exactly 1000 ms after the second reading
  EXPECT_STREQ(fpsText, "fps: 74");
  readings.push_back(2004.0);
  readings.push_back(2005.0);
  fpsDrawingStep(scriptedTicks);
  EXPECT_STREQ(fpsText, "fps: 30");  // 31 frames over 1001 ms
}

TEST_F(FpsCounter, ALateFirstFrameShowsZero) {
  // Serves the update's second clock call; no frame is counted yet, so the rate is 0.
  readings.push_back(5000.0);
  runFrames(1, 5000.0);
  EXPECT_STREQ(fpsText, "fps: 0");
  EXPECT_EQ(frameCount, 1);
}

TEST_F(FpsCounter, DrawsTheTextInWhiteWithoutBackgroundAtTenTen) {
  const PixelSet blank = drawnBy([] { fpsDrawingStep([] { return 0.0; }); });
  EXPECT_TRUE(blank.empty());
  std::strcpy(fpsText, "fps: 60");
  lastFpsTicks = 0.0f;
  // 10 ms is too short for an update, so the text set by hand stays.
  const PixelSet counter = drawnBy([] { fpsDrawingStep([] { return 10.0; }); });
  // The counter's own pixels, read before the expected picture is drawn over them.
  for (const Pixel& p : counter) ASSERT_EQ(getPixel(p.first, p.second), RgbColor(255, 255, 255));
  const PixelSet expected = drawnBy([] {
    printText("fps: 60", 10, 10, RgbColor(255, 255, 255), false, RgbColor(0, 0, 0), 0);
  });
  EXPECT_EQ(counter, expected);
  EXPECT_FALSE(counter.empty());
}

}  // namespace
