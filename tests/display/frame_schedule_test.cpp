// waitForFrame and frameSeconds against a scripted clock: clock_gettime (the
// frame loop's steady clock) and SDL_Delay are replaced at link time by the
// functions below; the clock moves in whole milliseconds unless a test says otherwise. No screen is
// open here, which is also where the frame loop must do nothing harmful.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdint>
#include <vector>

#include "framework/framework.h"

namespace {

// Milliseconds as the 32-bit tick count shows them; extraMicroseconds adds a part below one.
Uint32 fakeTicks = 0;
std::int64_t wraps = 0;  // Times fakeTicks went round, so that the clock itself never goes back
std::int64_t extraMicroseconds = 0;
std::vector<Uint32> sleeps;

void advance(Uint32 ms) {
  if (fakeTicks + ms < fakeTicks) ++wraps;
  fakeTicks += ms;
}

}  // namespace

extern "C" {
int __wrap_clock_gettime(clockid_t, timespec* now) {
  const std::int64_t micros = ((wraps << 32) + fakeTicks) * 1000 + extraMicroseconds;
  now->tv_sec = static_cast<time_t>(micros / 1000000);
  now->tv_nsec = static_cast<long>(micros % 1000000 * 1000);
  return 0;
}
void __wrap_SDL_Delay(Uint32 ms) {
  sleeps.push_back(ms);
  advance(ms);
}
}

namespace {

// Runs frames of workMs each at the rate; returns the tick count at each return.
std::vector<Uint32> runFrames(int frames, int framesPerSecond, Uint32 workMs) {
  std::vector<Uint32> returns;
  for (int k = 0; k < frames; ++k) {
    advance(workMs);
    waitForFrame(framesPerSecond);
    returns.push_back(fakeTicks);
  }
  return returns;
}

// Each test starts a schedule of its own: a rate of 0 ends the one before.
void startClock(Uint32 ticks) {
  if (ticks < fakeTicks) ++wraps;
  fakeTicks = ticks;
  waitForFrame(0);
  sleeps.clear();
}

TEST(FrameSchedule, FrameSecondsIsZeroBeforeTheSecondReturn) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";  // A fresh process, no returns yet
  EXPECT_EXIT(
      {
        fakeTicks = 100;
        waitForFrame(60);
        const bool zeroAfterOne = frameSeconds() == 0.0;
        advance(5);
        waitForFrame(60);
        std::exit(zeroAfterOne && frameSeconds() == 0.017 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(FrameSchedule, FramesEndOnTheScheduleFromTheFirstCall) {
  // Frame k ends at the first tick at or after 1000 + k * 1000 / 60 ms, whatever the work.
  startClock(1000);
  const std::vector<Uint32> returns = runFrames(301, 60, 3);
  EXPECT_EQ(returns[0], 1003u);  // The first call starts the schedule and returns at once
  for (int k = 1; k <= 300; ++k) {
    const Uint32 due = 1003 + (k * 1000 + 59) / 60;
    ASSERT_EQ(returns[k], due) << "frame " << k;
  }
  EXPECT_EQ(returns[300] - returns[0], 5000u);
  EXPECT_DOUBLE_EQ(frameSeconds(), 0.016);  // 5000 ms after 299 * 16.67 ms: 16 ms
}

TEST(FrameSchedule, ALateFrameReturnsAtOnceAndTheScheduleHolds) {
  startClock(0);
  runFrames(1, 50, 0);   // Schedule from 0, a frame every 20 ms
  runFrames(1, 50, 35);  // Frame 1 was due at 20: 15 ms late, less than a frame
  EXPECT_TRUE(sleeps.empty());
  EXPECT_EQ(runFrames(1, 50, 0)[0], 40u);  // Frame 2 is still due at 40
  EXPECT_DOUBLE_EQ(frameSeconds(), 0.005);
}

TEST(FrameSchedule, MoreThanAFrameLateStartsTheScheduleAgain) {
  startClock(0);
  runFrames(1, 50, 0);
  const Uint32 late = runFrames(1, 50, 45)[0];  // Due at 20, 25 ms late: no catching up
  EXPECT_EQ(late, 45u);
  EXPECT_TRUE(sleeps.empty());
  EXPECT_EQ(runFrames(3, 50, 2), (std::vector<Uint32>{65, 85, 105}));
}

TEST(FrameSchedule, ANewRateStartsANewSchedule) {
  startClock(0);
  runFrames(3, 50, 1);  // 1, 21, 41
  EXPECT_EQ(runFrames(3, 25, 1), (std::vector<Uint32>{42, 82, 122}));
}

TEST(FrameSchedule, ARateOfZeroOrBelowNeverSleeps) {
  for (int rate : {0, -1, -60}) {
    startClock(7);
    EXPECT_EQ(runFrames(3, rate, 4), (std::vector<Uint32>{11, 15, 19})) << rate;
    EXPECT_TRUE(sleeps.empty()) << rate;
    EXPECT_DOUBLE_EQ(frameSeconds(), 0.004) << rate;
  }
}

TEST(FrameSchedule, TheScheduleSurvivesTheTickCountWrapping) {
  startClock(4294967295u - 30);  // Wraps 31 ms after the first return
  const std::vector<Uint32> returns = runFrames(4, 50, 0);
  EXPECT_EQ(returns, (std::vector<Uint32>{4294967265u, 4294967285u, 9, 29}));
  EXPECT_DOUBLE_EQ(frameSeconds(), 0.020);
}

TEST(FrameSchedule, SleepsNoLongerThanAFrameEvenAtHighRates) {
  startClock(0);
  runFrames(10, 1000, 0);
  EXPECT_EQ(fakeTicks, 9u);
  for (Uint32 ms : sleeps) EXPECT_EQ(ms, 1u);
  startClock(0);
  runFrames(2, 1, 0);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{1000}));
}

TEST(FrameSchedule, TheClockResolvesMicroseconds) {
  startClock(50);
  const double before = secondsNow();
  extraMicroseconds += 1234;
  waitForFrame(0);
  EXPECT_DOUBLE_EQ(frameSeconds(), 0.001234);
  EXPECT_NEAR(secondsNow() - before, 0.001234, 1e-7);  // A difference of two large readings
  // At 60 per second frame 1 is due 16666.67 us after the start: a tick later than 16 ms.
  startClock(100);
  waitForFrame(60);
  extraMicroseconds += 16600;  // 16.6 ms of work: the clock is 66.67 us short of the due time
  waitForFrame(60);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{1}));
  EXPECT_DOUBLE_EQ(frameSeconds(), 0.0176);
}

TEST(FrameLoopWithoutAScreen, InputStaysEmptyAndNothingFails) {
  updateInput();
  EXPECT_FALSE(keyDown(SDLK_a));
  EXPECT_FALSE(keyPressed(SDLK_ESCAPE));
  EXPECT_FALSE(mouseButtonPressed(SDL_BUTTON_LEFT));
  EXPECT_EQ(mouseWheelSteps(), 0);
  EXPECT_FALSE(closeRequested());
  EXPECT_FALSE(toggleFullscreen());
  EXPECT_EQ(screenSurface, nullptr);
}

}  // namespace
