// updateInput and the keyboard, mouse, typed text and event list it leaves for one frame.
#include "framework/display/frame_loop.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/display/detail/gamepads.h"
#include "framework/display/detail/window.h"

using namespace framework::detail;

namespace {

constexpr int keyCount = SDLK_LAST;
constexpr int buttonCount = SDL_BUTTON_RIGHT + 1;  // Indexed by button number, 1 to 3

// What happened since the previous updateInput. Counts, not flags, so that
// a key tapped twice within one frame still shows two presses.
struct Changes {
  int keyPresses[keyCount];
  int keyReleases[keyCount];
  int buttonPresses[buttonCount];
  int buttonReleases[buttonCount];
  int wheelSteps;
};

Changes changes;
bool keysHeld[keyCount];
bool buttonsHeld[buttonCount];
bool quitSeen = false;
int pointerX = 0;
int pointerY = 0;
std::string typed;
std::vector<InputEvent> events;

bool isKey(int key) { return key >= 0 && key < keyCount; }
bool isButton(int button) { return button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT; }

InputEvent entryOf(InputEventType type) {
  InputEvent entry{};
  entry.type = type;
  return entry;
}

void appendUtf8(std::uint32_t code) {
  if (code < 0x80) {
    typed += static_cast<char>(code);
  } else if (code < 0x800) {
    typed += static_cast<char>(0xC0 | (code >> 6));
    typed += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    typed += static_cast<char>(0xE0 | (code >> 12));
    typed += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    typed += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    typed += static_cast<char>(0xF0 | (code >> 18));
    typed += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    typed += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    typed += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The first half of a character past U+FFFF, kept until the next key press brings the second.
Uint16 highSurrogate = 0;

// SDL's 16-bit character as UTF-8; control characters (C0, Delete, C1) are keys, not text.
// A character past U+FFFF comes as two halves in two key presses; a lone half is dropped.
void appendCharacter(Uint16 code) {
  const Uint16 high = highSurrogate;
  highSurrogate = 0;
  if (code >= 0xD800 && code < 0xDC00) {
    highSurrogate = code;
  } else if (code >= 0xDC00 && code < 0xE000) {
    if (high != 0) appendUtf8(0x10000 + ((high - 0xD800u) << 10) + (code - 0xDC00u));
  } else if (code >= 0x20 && (code < 0x7F || code >= 0xA0)) {
    appendUtf8(code);
  }
}

void takeKey(const SDL_KeyboardEvent& event, bool pressed) {
  const int key = event.keysym.sym;
  if (pressed) appendCharacter(event.keysym.unicode);
  if (!isKey(key)) return;
  keysHeld[key] = pressed;
  ++(pressed ? changes.keyPresses : changes.keyReleases)[key];
  InputEvent entry = entryOf(pressed ? InputEventType::keyDown : InputEventType::keyUp);
  entry.key = event.keysym.sym;
  events.push_back(entry);
}

void movePointer(Uint16 x, Uint16 y) {
  pointerX = screenCoordinate(x);
  pointerY = screenCoordinate(y);
}

InputEvent pointerEntry(InputEventType type) {
  InputEvent entry = entryOf(type);
  entry.x = pointerX;
  entry.y = pointerY;
  return entry;
}

void takeButton(const SDL_MouseButtonEvent& event, bool pressed) {
  movePointer(event.x, event.y);
  // SDL reports each wheel step as a press and a release of button 4 or 5.
  if (pressed && (event.button == SDL_BUTTON_WHEELUP || event.button == SDL_BUTTON_WHEELDOWN)) {
    const int step = event.button == SDL_BUTTON_WHEELUP ? 1 : -1;
    changes.wheelSteps += step;
    InputEvent entry = pointerEntry(InputEventType::wheel);
    entry.wheel = step;
    events.push_back(entry);
  }
  if (!isButton(event.button)) return;
  buttonsHeld[event.button] = pressed;
  ++(pressed ? changes.buttonPresses : changes.buttonReleases)[event.button];
  InputEvent entry = pointerEntry(pressed ? InputEventType::buttonDown : InputEventType::buttonUp);
  entry.button = event.button;
  events.push_back(entry);
}

void take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      takeKey(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      takeButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      movePointer(event.motion.x, event.motion.y);
      events.push_back(pointerEntry(InputEventType::motion));
      break;
    case SDL_QUIT:
      quitSeen = true;
      events.push_back(entryOf(InputEventType::quit));
      break;
    default:
      takeGamepadEvent(event, events);
      break;
  }
}

// The first frame with SDL video turns on the characters of key events and opens the pads.
void startFrameLoop() {
  static bool started = false;
  if (started) return;
  started = true;
  SDL_EnableUNICODE(1);
  openGamepads();
}

}  // namespace

void updateInput() {
  std::memset(&changes, 0, sizeof changes);
  typed.clear();
  events.clear();
  startGamepadFrame();
  // Without SDL video there are no events, and SDL must not be asked for them.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  startFrameLoop();
  SDL_Event event;
  while (SDL_PollEvent(&event)) take(event);
}

bool keyDown(SDLKey key) { return isKey(key) && keysHeld[key]; }
bool keyPressed(SDLKey key) { return keyPresses(key) > 0; }
bool keyReleased(SDLKey key) { return isKey(key) && changes.keyReleases[key] > 0; }
int keyPresses(SDLKey key) { return isKey(key) ? changes.keyPresses[key] : 0; }

bool mouseButtonDown(int button) { return isButton(button) && buttonsHeld[button]; }
bool mouseButtonPressed(int button) { return mouseButtonPresses(button) > 0; }
bool mouseButtonReleased(int button) {
  return isButton(button) && changes.buttonReleases[button] > 0;
}
int mouseButtonPresses(int button) { return isButton(button) ? changes.buttonPresses[button] : 0; }
int mouseWheelSteps() { return changes.wheelSteps; }
int mouseX() { return pointerX; }
int mouseY() { return pointerY; }
bool closeRequested() { return quitSeen; }
const char* typedText() { return typed.c_str(); }
const std::vector<InputEvent>& inputEvents() { return events; }

void showCursor(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
