// The frame loop's input on the dummy driver: events pushed with SDL_PushEvent
// become one frame's state at the next updateInput.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/framework.h"

namespace {

// ASSERT_EQ needs a void function and on failure leaves only this helper, so the calling test runs
// on. SDL_PushEvent returns 0 once the event is queued; fields not set here stay zero from the
// braces.
void pushKey(Uint8 type, SDLKey key) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// Queues two events and no updateInput between them, so both fall into the same frame.
void tapKey(SDLKey key) {
  pushKey(SDL_KEYDOWN, key);
  pushKey(SDL_KEYUP, key);
}

// With x and y left out the event carries position (0, 0), and the pointer follows button events:
// a test that checks the pointer must pass both.
void pushButton(Uint8 type, Uint8 button, Uint16 x = 0, Uint16 y = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void click(Uint8 button) {
  pushButton(SDL_MOUSEBUTTONDOWN, button);
  pushButton(SDL_MOUSEBUTTONUP, button);
}

void pushMotion(Uint16 x, Uint16 y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// Serves keys and mouse buttons alike. The tests fill it by position, so the order down, pressed,
// released must stay.
struct KeyState {
  bool down, pressed, released;
  bool operator==(const KeyState& other) const {
    return down == other.down && pressed == other.pressed && released == other.released;
  }
};

// googletest finds this by argument lookup and prints it when an EXPECT_EQ fails; without it the
// message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyState& s) {
  return out << "{down " << s.down << ", pressed " << s.pressed << ", released " << s.released
             << "}";
}

KeyState keyState(SDLKey key) { return {keyDown(key), keyPressed(key), keyReleased(key)}; }

KeyState buttonState(int button) {
  return {mouseButtonDown(button), mouseButtonPressed(button), mouseButtonReleased(button)};
}

class FrameInput : public testing::Test {
 protected:
  // Every test starts from a frame with nothing held and nothing new.
  void SetUp() override {
    // These are the keys the tests below press, and some tests end with one still held. A test
    // that presses another key should add it here.
    for (SDLKey key : {SDLK_a, SDLK_SPACE, SDLK_ESCAPE, SDLK_LEFT}) pushKey(SDL_KEYUP, key);
    for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT})
      pushButton(SDL_MOUSEBUTTONUP, button);
    // The first call takes in the releases and whatever the last test left queued. A release
    // counts as released even without a press, so a second call with no events is needed to clear
    // that.
    updateInput();
    updateInput();
  }
};

TEST_F(FrameInput, AKeyHeldOverFramesIsPressedOnceAndReleasedOnce) {
  pushKey(SDL_KEYDOWN, SDLK_LEFT);
  updateInput();
  EXPECT_EQ(keyState(SDLK_LEFT), (KeyState{true, true, false}));
  EXPECT_EQ(keyPresses(SDLK_LEFT), 1);
  // No event arrives before this frame: down carries over, while pressed and the count start
  // again.
  updateInput();
  EXPECT_EQ(keyState(SDLK_LEFT), (KeyState{true, false, false}));
  EXPECT_EQ(keyPresses(SDLK_LEFT), 0);
  pushKey(SDL_KEYUP, SDLK_LEFT);
  updateInput();
  EXPECT_EQ(keyState(SDLK_LEFT), (KeyState{false, false, true}));
  updateInput();
  EXPECT_EQ(keyState(SDLK_LEFT), (KeyState{false, false, false}));
}

TEST_F(FrameInput, ATapWithinOneFrameIsPressedAndReleasedButNotDown) {
  tapKey(SDLK_a);
  updateInput();
  EXPECT_EQ(keyState(SDLK_a), (KeyState{false, true, true}));
  EXPECT_EQ(keyState(SDLK_SPACE), (KeyState{false, false, false}));
  updateInput();
  EXPECT_EQ(keyState(SDLK_a), (KeyState{false, false, false}));
}

TEST_F(FrameInput, AReleaseAndANewPressInOneFrameLeaveTheKeyDown) {
  pushKey(SDL_KEYDOWN, SDLK_a);
  updateInput();
  pushKey(SDL_KEYUP, SDLK_a);
  pushKey(SDL_KEYDOWN, SDLK_a);
  updateInput();
  // Both edges are kept, and the order of events decides down: the press came last, so the key
  // ends held.
  EXPECT_EQ(keyState(SDLK_a), (KeyState{true, true, true}));
}

TEST_F(FrameInput, ManyEventsInOneFrameAreAllCounted) {
  // 40 key taps, 15 left clicks, 3 middle clicks and 2 wheel steps: 120 events, close to
  // what SDL 1.2's queue holds.
  for (int k = 0; k < 40; ++k) tapKey(SDLK_SPACE);
  for (int k = 0; k < 15; ++k) click(SDL_BUTTON_LEFT);
  for (int k = 0; k < 3; ++k) click(SDL_BUTTON_MIDDLE);
  // One wheel step arrives as a press and a release but counts once, so two steps down give -2,
  // not -4.
  click(SDL_BUTTON_WHEELDOWN);
  click(SDL_BUTTON_WHEELDOWN);
  updateInput();
  EXPECT_EQ(keyPresses(SDLK_SPACE), 40);
  EXPECT_EQ(keyState(SDLK_SPACE), (KeyState{false, true, true}));
  EXPECT_EQ(mouseButtonPresses(SDL_BUTTON_LEFT), 15);
  EXPECT_EQ(mouseButtonPresses(SDL_BUTTON_MIDDLE), 3);
  EXPECT_EQ(mouseButtonPresses(SDL_BUTTON_RIGHT), 0);
  EXPECT_EQ(mouseWheelSteps(), -2);
  updateInput();
  EXPECT_EQ(keyPresses(SDLK_SPACE), 0);
  EXPECT_EQ(mouseButtonPresses(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(mouseWheelSteps(), 0);
}

TEST_F(FrameInput, EachOfTheThreeButtonsHasItsOwnState) {
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  click(SDL_BUTTON_MIDDLE);
  // Nothing held this button, yet its release must still show for one frame.
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  updateInput();
  EXPECT_EQ(buttonState(SDL_BUTTON_LEFT), (KeyState{true, true, false}));
  EXPECT_EQ(buttonState(SDL_BUTTON_MIDDLE), (KeyState{false, true, true}));
  EXPECT_EQ(buttonState(SDL_BUTTON_RIGHT), (KeyState{false, false, true}));
  updateInput();
  EXPECT_EQ(buttonState(SDL_BUTTON_LEFT), (KeyState{true, false, false}));
  EXPECT_EQ(buttonState(SDL_BUTTON_MIDDLE), (KeyState{false, false, false}));
}

TEST_F(FrameInput, TheWheelCountsStepsAwayFromTheUserAndIsNoButton) {
  for (int k = 0; k < 5; ++k) click(SDL_BUTTON_WHEELUP);
  click(SDL_BUTTON_WHEELDOWN);
  // A press without a release counts as a full step: 5 up, 1 down and this one make 5 - 1 + 1 = 5.
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP);
  updateInput();
  EXPECT_EQ(mouseWheelSteps(), 5);
  for (int button : {SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN})
    EXPECT_EQ(buttonState(button), (KeyState{false, false, false})) << button;
}

TEST_F(FrameInput, KeysAndButtonsOutsideTheirRangesAreNeverSet) {
  // Real presses in the same frame make the state non-empty, so an index that strayed onto these
  // entries would show up below.
  tapKey(SDLK_a);
  click(SDL_BUTTON_LEFT);
  updateInput();
  for (int key : {-1, static_cast<int>(SDLK_LAST), 100000}) {
    const SDLKey outside = static_cast<SDLKey>(key);
    EXPECT_EQ(keyState(outside), (KeyState{false, false, false})) << key;
    EXPECT_EQ(keyPresses(outside), 0) << key;
  }
  // Buttons 1 to 5 run from left to wheel down, so 0 and 6 are the nearest outside; 256 would turn
  // into 0 if cut to 8 bits.
  for (int button : {-1, 0, 6, 256}) {
    EXPECT_EQ(buttonState(button), (KeyState{false, false, false})) << button;
    EXPECT_EQ(mouseButtonPresses(button), 0) << button;
  }
}

TEST_F(FrameInput, EscapeIsAnOrdinaryKey) {
  tapKey(SDLK_ESCAPE);
  updateInput();
  EXPECT_EQ(keyState(SDLK_ESCAPE), (KeyState{false, true, true}));
  EXPECT_FALSE(closeRequested());
}

TEST_F(FrameInput, ThePointerFollowsMotionAndButtonEvents) {
  pushMotion(101, 61);
  updateInput();
  EXPECT_EQ(mouseX(), 101);
  EXPECT_EQ(mouseY(), 61);
  pushMotion(5, 6);
  // Both events fall in one frame, and the later position wins over (5, 6).
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 639, 399);
  updateInput();
  EXPECT_EQ(mouseX(), 639);
  EXPECT_EQ(mouseY(), 399);
}

TEST_F(FrameInput, EventsArrivingDuringWaitForFrameWaitForUpdateInput) {
  waitForFrame(100);
  tapKey(SDLK_a);
  click(SDL_BUTTON_LEFT);
  // The waits must neither consume nor repeat queued events: after two of them each count is still
  // exactly 1.
  waitForFrame(100);
  waitForFrame(100);
  updateInput();
  EXPECT_EQ(keyPresses(SDLK_a), 1);
  EXPECT_EQ(mouseButtonPresses(SDL_BUTTON_LEFT), 1);
}

// A quit event stays seen for the rest of the process, so it is tested in a child of its own.
using FrameInputDeathTest = FrameInput;

TEST_F(FrameInputDeathTest, AQuitEventIsSeenByUpdateInputAndStaysSeen) {
  // The block runs in a child process, and its exit code names the step that failed: 2 a quit seen
  // before any was pushed, 3 seen before updateInput, 4 the quit or the key queued after it
  // missed, 5 the quit forgotten a frame later.
  EXPECT_EXIT(
      {
        if (closeRequested()) std::exit(2);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        tapKey(SDLK_a);
        if (closeRequested()) std::exit(3);
        updateInput();
        if (!closeRequested() || !keyPressed(SDLK_a)) std::exit(4);
        updateInput();
        std::exit(closeRequested() ? 0 : 5);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
