// Gamepads through SDL's joystick events: held buttons, this frame's presses and
// releases, axes and the first hat of pads 0 to 7.
#include "framework/display/detail/gamepads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int padCount = 8;
constexpr int buttonCount = 32;
constexpr int axisCount = 8;
constexpr double deadZone = 0.15;

struct Pad {
  // This stays set between frames and changes only with a button event, whereas the counts below
  // are cleared by startGamepadFrame.
  bool held[buttonCount];
  // These are counts, not flags, so a button pressed and let go within one frame still shows as
  // pressed and as released, although held ends up false.
  int presses[buttonCount];
  int releases[buttonCount];
  double axes[axisCount];
  int hat;
};

Pad pads[padCount];
int padsOpened = 0;
bool opened = false;

bool isPad(int pad) { return pad >= 0 && pad < padCount; }
bool isButton(int button) { return button >= 0 && button < buttonCount; }
bool isAxis(int axis) { return axis >= 0 && axis < axisCount; }

// SDL's reading / 32767 in -1..1; 0 inside the dead zone, unscaled outside it.
double axisReading(Sint16 raw) {
  // Sint16 goes down to -32768, which would give about -1.00003 without the clamp.
  const double value = std::clamp(raw / 32767.0, -1.0, 1.0);
  // The dead zone ends between raw 4915, about 0.149998 and so 0, and raw 4916, which passes as
  // about 0.15003.
  return std::fabs(value) < deadZone ? 0.0 : value;
}

InputEvent padEvent(InputEventType type, int pad) {
  InputEvent entry{};
  entry.type = type;
  entry.pad = pad;
  return entry;
}

bool takeButton(const SDL_JoyButtonEvent& event, bool pressed, std::vector<InputEvent>& events) {
  // Both numbers index fixed arrays, so an event outside them is refused before anything is stored
  // or appended.
  if (!isPad(event.which) || !isButton(event.button)) return false;
  Pad& pad = pads[event.which];
  pad.held[event.button] = pressed;
  // The conditional picks one of the two arrays, and only that one's entry for the button goes up.
  ++(pressed ? pad.presses : pad.releases)[event.button];
  InputEvent entry = padEvent(pressed ? InputEventType::gamepadButtonDown
                                      : InputEventType::gamepadButtonUp, event.which);
  entry.button = event.button;
  events.push_back(entry);
  return true;
}

bool takeAxis(const SDL_JoyAxisEvent& event, std::vector<InputEvent>& events) {
  if (!isPad(event.which) || !isAxis(event.axis)) return false;
  const double value = axisReading(event.value);
  pads[event.which].axes[event.axis] = value;
  InputEvent entry = padEvent(InputEventType::gamepadAxis, event.which);
  entry.axis = event.axis;
  entry.value = value;
  events.push_back(entry);
  return true;
}

bool takeHat(const SDL_JoyHatEvent& event, std::vector<InputEvent>& events) {
  // A pad has a single hat field, so a second hat's events would overwrite the first one's
  // position.
  if (!isPad(event.which) || event.hat != 0) return false;
  pads[event.which].hat = event.value;
  InputEvent entry = padEvent(InputEventType::gamepadHat, event.which);
  entry.value = event.value;
  events.push_back(entry);
  return true;
}

}  // namespace

namespace framework::detail {

void openGamepads() {
  if (opened) return;
  // Set before SDL is asked for joysticks, so a failed start is not tried again by later calls.
  opened = true;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  // Turning joystick events on empties the event queue: only when they are off.
  if (SDL_JoystickEventState(SDL_QUERY) != SDL_ENABLE) SDL_JoystickEventState(SDL_ENABLE);
  const int found = std::min(SDL_NumJoysticks(), padCount);
  for (int k = 0; k < found; ++k)
    if (SDL_JoystickOpen(k) != nullptr) ++padsOpened;
}

// Has to run before the new frame's events are taken, or their presses and releases are wiped.
// Held buttons, axes and hat stay, because SDL reports only changes to them.
void startGamepadFrame() {
  for (Pad& pad : pads) {
    std::memset(pad.presses, 0, sizeof pad.presses);
    std::memset(pad.releases, 0, sizeof pad.releases);
  }
}

// True means the event was recorded in pads and also appended to events; false leaves both
// untouched.
bool takeGamepadEvent(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      return takeButton(event.jbutton, event.type == SDL_JOYBUTTONDOWN, events);
    case SDL_JOYAXISMOTION:
      return takeAxis(event.jaxis, events);
    case SDL_JOYHATMOTION:
      return takeHat(event.jhat, events);
    default:
      return false;
  }
}

}  // namespace framework::detail

int gamepadCount() { return padsOpened; }

bool gamepadButtonDown(int pad, int button) {
  return isPad(pad) && isButton(button) && pads[pad].held[button];
}
bool gamepadButtonPressed(int pad, int button) {
  return isPad(pad) && isButton(button) && pads[pad].presses[button] > 0;
}
bool gamepadButtonReleased(int pad, int button) {
  return isPad(pad) && isButton(button) && pads[pad].releases[button] > 0;
}
double gamepadAxis(int pad, int axis) {
  return isPad(pad) && isAxis(axis) ? pads[pad].axes[axis] : 0.0;
}
// An unknown pad gives 0, the same value as a centred hat.
int gamepadHat(int pad) { return isPad(pad) ? pads[pad].hat : 0; }
