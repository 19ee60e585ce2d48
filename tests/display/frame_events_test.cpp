// The frame loop's event list, typed text, gamepads and clock on the dummy driver:
// events pushed with SDL_PushEvent come out of the next updateInput in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

// A full queue makes SDL_PushEvent fail; the assertion reports that here, but it leaves only this
// helper and the test goes on.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }

SDL_Event keyEvent(Uint8 type, SDLKey key, Uint16 unicode = 0) {
  // Zeroing first gives the fields not set below a known value, here and in the other event
  // builders.
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  // The character travels apart from the key, so a test can pair any key with any code unit; 0
  // stands for a key that types nothing.
  event.key.keysym.unicode = unicode;
  return event;
}

SDL_Event buttonEvent(Uint8 type, Uint8 button, Uint16 x, Uint16 y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event motionEvent(Uint16 x, Uint16 y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event padButtonEvent(Uint8 type, Uint8 pad, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.jbutton.which = pad;
  event.jbutton.button = button;
  event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

SDL_Event padAxisEvent(Uint8 pad, Uint8 axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_JOYAXISMOTION;
  event.jaxis.which = pad;
  event.jaxis.axis = axis;
  event.jaxis.value = value;
  return event;
}

SDL_Event padHatEvent(Uint8 pad, Uint8 hat, Uint8 value) {
  SDL_Event event{};
  event.type = SDL_JOYHATMOTION;
  event.jhat.which = pad;
  event.jhat.hat = hat;
  event.jhat.value = value;
  return event;
}

InputEvent entry(InputEventType type) {
  // Fields that do not apply to a type stay zero. The comparison below covers them too, so
  // updateInput must also leave them at zero in its entries.
  InputEvent e{};
  e.type = type;
  return e;
}
InputEvent keyEntry(InputEventType type, SDLKey key) {
  InputEvent e = entry(type);
  e.key = key;
  return e;
}
InputEvent pointerEntry(InputEventType type, int button, int x, int y, int wheel = 0) {
  InputEvent e = entry(type);
  e.button = button;
  e.x = x;
  e.y = y;
  e.wheel = wheel;
  return e;
}
InputEvent padEntry(InputEventType type, int pad, int button, int axis, double value) {
  InputEvent e = entry(type);
  e.pad = pad;
  e.button = button;
  e.axis = axis;
  e.value = value;
  return e;
}

}  // namespace

// In the namespace of InputEvent, where the comparisons of std::vector look.
bool operator==(const InputEvent& a, const InputEvent& b) {
  // The value is compared exactly, with no tolerance, so expected readings must be the very double
  // that the input code computes.
  return a.type == b.type && a.key == b.key && a.button == b.button && a.x == b.x &&
         a.y == b.y && a.wheel == b.wheel && a.pad == b.pad && a.axis == b.axis &&
         a.value == b.value;
}

// Lets a failed comparison print the entries readably; the type appears as its number.
std::ostream& operator<<(std::ostream& out, const InputEvent& e) {
  return out << "{type " << static_cast<int>(e.type) << ", key " << e.key << ", button "
             << e.button << ", at " << e.x << "," << e.y << ", wheel " << e.wheel << ", pad "
             << e.pad << ", axis " << e.axis << ", value " << e.value << "}";
}

namespace {

class FrameEvents : public testing::Test {
 protected:
  // Every test starts from an empty frame with no pad button held and every axis at rest.
  void SetUp() override {
    // The state of the pads outlives a test, so it is reset through ordinary release and rest
    // events.
    for (Uint8 pad = 0; pad < 8; ++pad) {
      for (Uint8 button = 0; button < 32; ++button)
        push(padButtonEvent(SDL_JOYBUTTONUP, pad, button));
      for (Uint8 axis = 0; axis < 8; ++axis) push(padAxisEvent(pad, axis, 0));
      push(padHatEvent(pad, 0, SDL_HAT_CENTERED));
      // Each pad takes 41 events: 32 buttons, 8 axes and a hat. Emptying the queue after each pad
      // keeps the 328 in total from overflowing SDL's bounded queue.
      updateInput();
    }
    // The frame before this one still lists the last pad's events; an update with nothing queued
    // clears the list and the pressed and released marks.
    updateInput();
  }
};

TEST_F(FrameEvents, EveryKindOfEventComesOutInTheOrderItArrived) {
  using T = InputEventType;
  push(keyEvent(SDL_KEYDOWN, SDLK_a, 'a'));
  push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  push(keyEvent(SDL_KEYUP, SDLK_a));
  push(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 21));
  push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 12, 22));
  // Thirteen events go in and twelve entries come out: a wheel step arrives as a button press and
  // release, and the release adds nothing to the list.
  push(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP, 12, 22));
  push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 13, 23));
  push(motionEvent(300, 200));
  push(padButtonEvent(SDL_JOYBUTTONDOWN, 1, 31));
  // -32768 is one step beyond the positive range and comes out as exactly -1.0.
  push(padAxisEvent(2, 7, -32768));
  push(padHatEvent(3, 0, SDL_HAT_RIGHTUP));
  push(padButtonEvent(SDL_JOYBUTTONUP, 1, 31));
  push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 639, 399));
  updateInput();
  const std::vector<InputEvent> expected = {
      keyEntry(T::keyDown, SDLK_a),
      pointerEntry(T::buttonDown, SDL_BUTTON_LEFT, 10, 20),
      keyEntry(T::keyUp, SDLK_a),
      pointerEntry(T::buttonUp, SDL_BUTTON_LEFT, 11, 21),
      pointerEntry(T::wheel, 0, 12, 22, 1),
      pointerEntry(T::wheel, 0, 13, 23, -1),
      pointerEntry(T::motion, 0, 300, 200),
      padEntry(T::gamepadButtonDown, 1, 31, 0, 0.0),
      padEntry(T::gamepadAxis, 2, 0, 7, -1.0),
      padEntry(T::gamepadHat, 3, 0, 0, SDL_HAT_RIGHTUP),
      padEntry(T::gamepadButtonUp, 1, 31, 0, 0.0),
      pointerEntry(T::buttonDown, SDL_BUTTON_RIGHT, 639, 399),
  };
  EXPECT_EQ(inputEvents(), expected);
  // The state agrees with the list.
  EXPECT_TRUE(keyPressed(SDLK_a) && keyReleased(SDLK_a) && !keyDown(SDLK_a));
  // Pressed and released are both true when a click begins and ends within one frame, although the
  // button is no longer down at its end.
  EXPECT_TRUE(mouseButtonPressed(SDL_BUTTON_LEFT) && mouseButtonReleased(SDL_BUTTON_LEFT));
  EXPECT_TRUE(mouseButtonDown(SDL_BUTTON_RIGHT));
  // One step up and one step down cancel out; the list still shows both.
  EXPECT_EQ(mouseWheelSteps(), 0);
  // The position is that of the last mouse event, the right button press at 639, 399, and not of
  // the motion to 300, 200 before it.
  EXPECT_EQ(mouseX(), 639);
  EXPECT_TRUE(gamepadButtonPressed(1, 31) && gamepadButtonReleased(1, 31));
  EXPECT_FALSE(gamepadButtonDown(1, 31));
  EXPECT_EQ(gamepadAxis(2, 7), -1.0);
  EXPECT_EQ(gamepadHat(3), SDL_HAT_RIGHTUP);
  EXPECT_EQ(typedText(), std::string("a"));
  // An update with no events clears what belongs to a single frame, namely the list and the
  // pressed marks, but not the held readings.
  updateInput();
  EXPECT_TRUE(inputEvents().empty());
  EXPECT_EQ(gamepadAxis(2, 7), -1.0);  // Axes and hats hold their last reading
  EXPECT_FALSE(gamepadButtonPressed(1, 31));
}

TEST_F(FrameEvents, TwoClicksInOneFrameAreDownUpDownUp) {
  using T = InputEventType;
  // Both clicks fall into one frame, where a pressed flag alone could not tell two from one; the
  // order of the list and the press count can.
  for (int k = 0; k < 2; ++k) {
    push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
    push(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5));
  }
  updateInput();
  std::vector<InputEventType> types;
  for (const InputEvent& e : inputEvents()) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<T>{T::buttonDown, T::buttonUp, T::buttonDown, T::buttonUp}));
  EXPECT_EQ(mouseButtonPresses(SDL_BUTTON_LEFT), 2);
}

TEST_F(FrameEvents, TypedTextHoldsEveryCharacterAsUtf8AndNoControlCharacters) {
  struct Press {
    SDLKey key;
    Uint16 unicode;
  };
  const Press presses[] = {
      {SDLK_h, 'H'},        {SDLK_BACKSPACE, 8}, {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27},
      {SDLK_TAB, 9},        {SDLK_DELETE, 127},  {SDLK_e, 0xE9},    {SDLK_SPACE, ' '},
      {SDLK_4, 0x20AC},     {SDLK_LSHIFT, 0},    {SDLK_1, '!'},     {SDLK_KP0, '0'},
      {SDLK_WORLD_1, 0x7FF}, {SDLK_WORLD_2, 0x800},
      // Each side of every boundary: the last control, the last and first of each length
      // (U+0080 opens the C1 controls, which type nothing).
      {SDLK_WORLD_3, 0x1F}, {SDLK_WORLD_4, '~'}, {SDLK_WORLD_5, 0x80}, {SDLK_WORLD_6, 0xFFFF},
      // C1 controls, a lone second half, a pair of halves (U+1F600), lone halves by a letter
      {SDLK_WORLD_7, 0x85},   {SDLK_WORLD_8, 0x9F},   {SDLK_WORLD_9, 0xDC00}, {SDLK_WORLD_10, 0xA0},
      {SDLK_WORLD_11, 0xD83D}, {SDLK_WORLD_12, 0xDE00}, {SDLK_WORLD_13, 0xD800}, {SDLK_a, 'a'},
      {SDLK_WORLD_14, 0xDFFF},
  };
  for (const Press& p : presses) {
    push(keyEvent(SDL_KEYDOWN, p.key, p.unicode));
    // The release of the first surrogate half lies between the two halves of the pair, so joining
    // them must survive a key release in between. The character 'x' would show up in the text if
    // releases typed anything.
    push(keyEvent(SDL_KEYUP, p.key, 'x'));  // Releases type nothing
  }
  updateInput();
  // 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC. The pair D83D, DE00 joins as 0x10000 + (0x3D
  // << 10) + 0x200 = 0x1F600, or F0 9F 98 80, while unpaired halves vanish without taking the
  // following letter with them. The literal is split before the final a because a hex escape would
  // swallow it as another digit.
  EXPECT_EQ(typedText(), std::string("H\xC3\xA9 \xE2\x82\xAC!0\xDF\xBF\xE0\xA0\x80~\xEF\xBF\xBF"
                                     "\xC2\xA0\xF0\x9F\x98\x80" "a"));
  // Keys that type nothing still enter the list: 27 presses and 27 releases make 54 entries.
  EXPECT_EQ(inputEvents().size(), 2 * std::size(presses));
  updateInput();
  EXPECT_EQ(typedText(), std::string());
}

TEST_F(FrameEvents, GamepadAxesHaveADeadZoneAndNoRescaling) {
  struct Case {
    Sint16 raw;
    double value;
  };
  // Beyond the dead zone the reading is the raw value divided by 32767, with no stretching to
  // start from 0 at the edge, so 4916 jumps straight to about 0.15 and 16384 reads just over 0.5.
  const Case cases[] = {
      {0, 0.0},           {4915, 0.0},      {-4915, 0.0},  // 0.149998: inside
      {4916, 4916 / 32767.0}, {-4916, -4916 / 32767.0},    // 0.150029: outside, as it is
      {16384, 16384 / 32767.0}, {32767, 1.0}, {-32767, -1.0},
      {-32768, -1.0},                                       // -1.00003 clamped
  };
  for (const Case& c : cases) {
    push(padAxisEvent(4, 3, c.raw));
    updateInput();
    EXPECT_EQ(gamepadAxis(4, 3), c.value) << c.raw;
    // An entry appears even when the reading does not change: 4915 and -4915 both follow a reading
    // of 0.0 and are still listed with the value 0.0.
    ASSERT_EQ(inputEvents().size(), 1u) << c.raw;
    EXPECT_EQ(inputEvents()[0].value, c.value) << c.raw;
  }
}

TEST_F(FrameEvents, GamepadButtonsAreDownPressedAndReleasedLikeKeys) {
  push(padButtonEvent(SDL_JOYBUTTONDOWN, 0, 2));
  updateInput();
  EXPECT_TRUE(gamepadButtonDown(0, 2) && gamepadButtonPressed(0, 2));
  EXPECT_FALSE(gamepadButtonReleased(0, 2) || gamepadButtonDown(1, 2) || gamepadButtonDown(0, 3));
  // With no new event the button stays down, but pressed holds for just the frame in which it went
  // down.
  updateInput();
  EXPECT_TRUE(gamepadButtonDown(0, 2));
  EXPECT_FALSE(gamepadButtonPressed(0, 2));
  push(padButtonEvent(SDL_JOYBUTTONUP, 0, 2));
  updateInput();
  EXPECT_TRUE(gamepadButtonReleased(0, 2));
  EXPECT_FALSE(gamepadButtonDown(0, 2));
}

TEST_F(FrameEvents, TheFirstAndLastPadsButtonsAndAxesAreTaken) {
  struct Case {
    Uint8 pad, button, axis;
  };
  // The corners of the accepted range, pads 0 to 7, buttons 0 to 31 and axes 0 to 7, in
  // combinations that would reveal one index being used for another.
  const Case cases[] = {{0, 0, 0}, {7, 31, 7}, {7, 0, 0}, {0, 31, 7}};
  for (const Case& c : cases) {
    push(padButtonEvent(SDL_JOYBUTTONDOWN, c.pad, c.button));
    push(padAxisEvent(c.pad, c.axis, 32767));
    push(padHatEvent(c.pad, 0, SDL_HAT_LEFTDOWN));
    updateInput();
    EXPECT_EQ(inputEvents().size(), 3u) << int(c.pad);
    EXPECT_TRUE(gamepadButtonDown(c.pad, c.button) && gamepadButtonPressed(c.pad, c.button))
        << int(c.pad) << " " << int(c.button);
    EXPECT_EQ(gamepadAxis(c.pad, c.axis), 1.0) << int(c.pad) << " " << int(c.axis);
    EXPECT_EQ(gamepadHat(c.pad), SDL_HAT_LEFTDOWN) << int(c.pad);
    // Putting the pad back at rest inside the loop checks the way back as well, and leaves nothing
    // held for the next case.
    push(padButtonEvent(SDL_JOYBUTTONUP, c.pad, c.button));
    push(padAxisEvent(c.pad, c.axis, 0));
    push(padHatEvent(c.pad, 0, SDL_HAT_CENTERED));
    updateInput();
    EXPECT_TRUE(gamepadButtonReleased(c.pad, c.button) && !gamepadButtonDown(c.pad, c.button));
    EXPECT_EQ(gamepadAxis(c.pad, c.axis), 0.0);
    EXPECT_EQ(gamepadHat(c.pad), SDL_HAT_CENTERED);
  }
}

TEST_F(FrameEvents, PadsButtonsAxesAndHatsOutOfRangeReadNothing) {
  // Events for pad 8, button 32, axis 8 and hat 1 are not taken.
  push(padButtonEvent(SDL_JOYBUTTONDOWN, 8, 0));
  // Pad 0 is valid here and the button is one too many, so each index must be checked separately;
  // the same goes for axis 8 and hat 1 of pad 0.
  push(padButtonEvent(SDL_JOYBUTTONDOWN, 0, 32));
  push(padAxisEvent(0, 8, 32767));
  push(padAxisEvent(8, 0, 32767));
  push(padHatEvent(0, 1, SDL_HAT_UP));
  push(padHatEvent(8, 0, SDL_HAT_UP));
  updateInput();
  EXPECT_TRUE(inputEvents().empty());
  EXPECT_EQ(gamepadHat(0), 0);
  // The queries mix valid pads with invalid buttons and the other way round. Indices out of range,
  // negative ones included, must read as at rest, as must axis 0 of pads 0 and 7, which no event
  // has moved.
  for (int pad : {-1, 0, 7, 8, 1000}) {
    for (int button : {-1, 32, 1000}) {
      EXPECT_FALSE(gamepadButtonDown(pad, button)) << pad << " " << button;
      EXPECT_FALSE(gamepadButtonPressed(pad, button)) << pad << " " << button;
      EXPECT_FALSE(gamepadButtonReleased(pad, button)) << pad << " " << button;
    }
    for (int axis : {-1, 0, 8, 1000}) EXPECT_EQ(gamepadAxis(pad, axis), 0.0) << pad << " " << axis;
  }
  for (int pad : {-1, 8, 1000}) EXPECT_EQ(gamepadHat(pad), 0) << pad;
}

TEST_F(FrameEvents, PadsWithNoDeviceReadAtRest) {
  // These machines have no joystick: every pad reads at rest.
  EXPECT_EQ(gamepadCount(), SDL_NumJoysticks());
  for (int pad = 0; pad < 8; ++pad) {
    for (int button = 0; button < 32; ++button)
      EXPECT_FALSE(gamepadButtonDown(pad, button) || gamepadButtonPressed(pad, button) ||
                   gamepadButtonReleased(pad, button));
    for (int axis = 0; axis < 8; ++axis) EXPECT_EQ(gamepadAxis(pad, axis), 0.0);
    EXPECT_EQ(gamepadHat(pad), 0);
  }
}

TEST_F(FrameEvents, ShowCursorSetsSdlsCursorState) {
  showCursor(false);
  // SDL_QUERY returns the current state without changing it. The test ends with the cursor shown.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  showCursor(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(FrameClock, FrameSecondsOver120FramesIsNotAllWholeMilliseconds) {
  // This first wait gives the loop a starting point, so its first reading already spans two waits.
  waitForFrame(60);
  int fractional = 0;
  for (int k = 0; k < 120; ++k) {
    waitForFrame(60);
    const double ms = frameSeconds() * 1000.0;
    // A frame at 60 per second lasts about 16.667 ms. A clock counting whole milliseconds would
    // make every reading whole, within the 1e-6 left for rounding, and the count would stay at 0.
    if (std::fabs(ms - std::round(ms)) > 1e-6) ++fractional;
  }
  EXPECT_GT(fractional, 0);
}

// A quit event stays seen for the rest of the process: it is tested in a child of its own.
TEST(FrameEventsDeathTest, AQuitComesInItsPlaceAmongTheOthers) {
  // The quit lies between a key press and a motion, so the three entries show that it neither
  // jumps the queue nor cuts off what follows. The child passes its verdict on as the exit status,
  // 0 for success.
  EXPECT_EXIT(
      {
        push(keyEvent(SDL_KEYDOWN, SDLK_q, 'q'));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
        push(motionEvent(1, 2));
        updateInput();
        const std::vector<InputEvent>& events = inputEvents();
        const bool inOrder = events.size() == 3 && events[0].type == InputEventType::keyDown &&
                             events[1] == entry(InputEventType::quit) &&
                             events[2].type == InputEventType::motion;
        std::exit(inOrder && closeRequested() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
