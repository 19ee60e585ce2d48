// Waits and ticks against a scripted clock: SDL_GetTicks, SDL_Delay and
// SDL_PollEvent are replaced at link time by the functions below.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <vector>

#include "framework/framework.h"

namespace {

Uint32 fakeTicks = 0;
int polls = 0;
int delays = 0;
std::vector<Uint32> delayLengths;  // The milliseconds asked of each sleep
int keyDownAfterDelay = 0;  // A key press arrives during this sleep; 0 for never
std::deque<Uint8> pendingEvents;

// waitForKeyPress waits only once a screen is open; a small surface of our
// own stands in for the window, which the scripted clock does not need.
class StandInScreen : public testing::Environment {
 public:
  void SetUp() override { screenSurface = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0, 0, 0, 0); }
  void TearDown() override {
    SDL_FreeSurface(screenSurface);
    screenSurface = nullptr;
  }
};
const testing::Environment* const standInScreen = testing::AddGlobalTestEnvironment(new StandInScreen);

void resetClock(Uint32 ticks) {
  fakeTicks = ticks;
  polls = 0;
  delays = 0;
  delayLengths.clear();
  keyDownAfterDelay = 0;
  pendingEvents.clear();
  SDL_GetKeyState(nullptr)[SDLK_ESCAPE] = 0;
}

}  // namespace

extern "C" {
Uint32 __wrap_SDL_GetTicks() { return fakeTicks; }
void __wrap_SDL_Delay(Uint32 ms) {
  ++delays;
  delayLengths.push_back(ms);
  fakeTicks += ms;
  if (delays == keyDownAfterDelay) pendingEvents.push_back(SDL_KEYDOWN);
}
int __wrap_SDL_PollEvent(SDL_Event* event) {
  ++polls;
  if (pendingEvents.empty()) return 0;
  if (event != nullptr) {
    *event = SDL_Event{};
    event->type = pendingEvents.front();
  }
  pendingEvents.pop_front();
  return 1;
}
}

namespace {

TEST(TicksNow, ConvertsTheTickCountAsUnsigned) {
  resetClock(4294967295u);
  EXPECT_EQ(ticksNow(), 4294967295.0);
  resetClock(123);
  EXPECT_EQ(ticksNow(), 123.0);
}

TEST(WaitUntilElapsed, TestsTheReadingOfThePreviousPass) {
  // Readings 1000, 1005, ... : the reading taken at the start of the fifth
  // pass is 20 ms after the start, so the loop ends after five polls.
  resetClock(1000);
  waitUntilElapsed(1000.0f, 20.0f);
  EXPECT_EQ(polls, 5);
  EXPECT_EQ(delayLengths, std::vector<Uint32>(5, 5));  // Five sleeps of 5 ms
}

TEST(WaitUntilElapsed, AZeroOrNaNDurationReturnsWithoutPolling) {
  resetClock(500);
  waitUntilElapsed(500.0f, 0.0f);
  waitUntilElapsed(500.0f, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(polls, 0);
}

TEST(WaitUntilElapsed, DiscardsEventsOtherThanQuit) {
  resetClock(0);
  pendingEvents = {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_KEYUP};
  waitUntilElapsed(0.0f, 10.0f);
  EXPECT_TRUE(pendingEvents.empty());
  EXPECT_EQ(polls, 3);
}

TEST(WaitForKeyPress, SleepsAtLeastOnceEvenWithAKeyWaiting) {
  resetClock(0);
  pendingEvents = {SDL_KEYDOWN};
  waitForKeyPress();
  EXPECT_EQ(delays, 1);
  EXPECT_EQ(polls, 2);  // The key press, then the empty queue
}

TEST(WaitForKeyPress, KeepsWaitingThroughMouseEventsAndKeyReleases) {
  resetClock(0);
  pendingEvents = {SDL_MOUSEMOTION, SDL_KEYUP, SDL_MOUSEBUTTONDOWN};
  keyDownAfterDelay = 3;
  waitForKeyPress();
  EXPECT_EQ(delayLengths, std::vector<Uint32>(4, 5));
  EXPECT_TRUE(pendingEvents.empty());
}

}  // namespace
