/*
 * Drives the waiting, quitting, keyboard and mouse routines by pushing events into SDL's queue and
 * writing straight into its key array. Both outlive a single test, so the fixture empties the
 * queue and releases Escape before and after each one. Cases in which the program must end run in
 * a child process and check for exit status 1.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/framework.h"

namespace {

void push(Uint8 type, SDLKey key = SDLK_UNKNOWN) {
  SDL_Event event{};
  event.type = type;
  // The event is a union, so the key is filled in just for the types that carry one.
  if (type == SDL_KEYDOWN || type == SDL_KEYUP) event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

int queuedEvents() {
  SDL_Event events[64];
  // Peeking leaves the events in place, and the count stops at 64.
  return SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

void drainQueue() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

Uint8* keys() { return SDL_GetKeyState(nullptr); }

class Events : public testing::Test {
 protected:
  void SetUp() override {
    drainQueue();
    keys()[SDLK_ESCAPE] = 0;
  }
  void TearDown() override {
    drainQueue();
    keys()[SDLK_ESCAPE] = 0;
  }
};

using EventsDeathTest = Events;

TEST_F(EventsDeathTest, WaitForKeyPressEndsOnAQuitBehindTheKeyPress) {
  // Returning as soon as the key press is read would fail here: the quit queued behind it must
  // still end the program.
  EXPECT_EXIT(
      {
        push(SDL_KEYDOWN, SDLK_a);
        push(SDL_QUIT);
        waitForKeyPress();
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(Events, WaitForKeyPressIgnoresMouseEventsAndKeyReleases) {
  std::atomic<bool> keyPushed{false};
  push(SDL_MOUSEBUTTONDOWN);
  push(SDL_MOUSEMOTION);
  push(SDL_KEYUP, SDLK_b);
  std::thread presser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    // Set before the push, so that a wait ended by this key finds the flag true, while one ended
    // by an earlier event finds it false.
    keyPushed = true;
    push(SDL_KEYDOWN, SDLK_LSHIFT);
  });
  waitForKeyPress();
  EXPECT_TRUE(keyPushed);
  presser.join();
  EXPECT_EQ(queuedEvents(), 0);
}

TEST_F(Events, WaitUntilElapsedWithAPassedDurationReturnsWithoutPolling) {
  push(SDL_QUIT);
  // Neither wait has time left: the first lasts 0 ms, the second began 50 ms ago and lasts 20.
  // Polling would take the quit and end the test program.
  waitUntilElapsed(static_cast<float>(ticksNow()), 0.0f);
  waitUntilElapsed(static_cast<float>(ticksNow()) - 50.0f, 20.0f);
  EXPECT_EQ(queuedEvents(), 1);
}

TEST_F(Events, WaitUntilElapsedWaitsAtLeastTheDuration) {
  const double start = ticksNow();
  waitUntilElapsed(static_cast<float>(start), 30.0f);
  EXPECT_GE(ticksNow() - start, 30.0);
}

TEST_F(EventsDeathTest, WaitUntilElapsedEndsWhileEscapeIsHeld) {
  EXPECT_EXIT(
      {
        keys()[SDLK_ESCAPE] = 1;
        waitUntilElapsed(static_cast<float>(ticksNow()), 60000.0f);
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(EventsDeathTest, WaitUntilElapsedEndsOnAQuitEvent) {
  EXPECT_EXIT(
      {
        push(SDL_QUIT);
        waitUntilElapsed(static_cast<float>(ticksNow()), 60000.0f);
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(Events, QuitRequestedLooksAtEscapeOnlyWhenAnEventArrives) {
  keys()[SDLK_ESCAPE] = 1;
  EXPECT_FALSE(quitRequested());
  // The held Escape is noticed once any event comes, here a mouse motion, which is consumed.
  push(SDL_MOUSEMOTION);
  EXPECT_TRUE(quitRequested());
  EXPECT_EQ(queuedEvents(), 0);
  keys()[SDLK_ESCAPE] = 0;
  push(SDL_MOUSEMOTION);
  EXPECT_FALSE(quitRequested());
  EXPECT_EQ(queuedEvents(), 0);
  push(SDL_QUIT);
  EXPECT_TRUE(quitRequested());
}

TEST_F(Events, QuitRequestedTakesOneEventPerCall) {
  push(SDL_KEYDOWN, SDLK_x);
  push(SDL_QUIT);
  EXPECT_FALSE(quitRequested());
  EXPECT_TRUE(quitRequested());
  EXPECT_FALSE(quitRequested());
}

TEST(EndProgramDeathTest, ExitsWithStatusOne) {
  EXPECT_EXIT(endProgram(), testing::ExitedWithCode(1), "");
}

TEST(KeyState, ReadKeyStatePointsAtSdlsArray) {
  readKeyState();
  EXPECT_EQ(keyState, SDL_GetKeyState(nullptr));
}

// The input routines compare with SDL's names; these are the values they stand for.
TEST(SdlCodes, KeepTheValuesTheInputRoutinesAnswerTo) {
  EXPECT_EQ(SDL_KEYDOWN, 2);
  EXPECT_EQ(SDL_QUIT, 12);
  EXPECT_EQ(SDLK_ESCAPE, 27);
  EXPECT_EQ(SDL_BUTTON(SDL_BUTTON_LEFT), 1);
  EXPECT_EQ(SDL_BUTTON(SDL_BUTTON_RIGHT), 4);
}

TEST(Mouse, ReadMouseStoresThePointerPosition) {
  // The two pairs start out different, so a position that was never stored cannot compare equal.
  int x = -1, y = -1, sdlX = -2, sdlY = -2;
  readMouse(&x, &y);
  SDL_GetMouseState(&sdlX, &sdlY);
  EXPECT_EQ(x, sdlX);
  EXPECT_EQ(y, sdlY);
  bool left = true, right = true;
  readMouseButtons(&x, &y, &left, &right);
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
}

}  // namespace
