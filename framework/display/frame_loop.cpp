#include "framework/display/frame_loop.h"

#include <cstdint>
#include <cstring>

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

bool isKey(int key) { return key >= 0 && key < keyCount; }
bool isButton(int button) { return button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT; }

void takeKey(const SDL_KeyboardEvent& event, bool pressed) {
  const int key = event.keysym.sym;
  if (!isKey(key)) return;
  keysHeld[key] = pressed;
  ++(pressed ? changes.keyPresses : changes.keyReleases)[key];
}

void takeButton(const SDL_MouseButtonEvent& event, bool pressed) {
  pointerX = screenCoordinate(event.x);
  pointerY = screenCoordinate(event.y);
  // SDL reports each wheel step as a press and a release of button 4 or 5.
  if (pressed && event.button == SDL_BUTTON_WHEELUP) ++changes.wheelSteps;
  if (pressed && event.button == SDL_BUTTON_WHEELDOWN) --changes.wheelSteps;
  if (!isButton(event.button)) return;
  buttonsHeld[event.button] = pressed;
  ++(pressed ? changes.buttonPresses : changes.buttonReleases)[event.button];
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
      pointerX = screenCoordinate(event.motion.x);
      pointerY = screenCoordinate(event.motion.y);
      break;
    case SDL_QUIT:
      quitSeen = true;
      break;
    default:
      break;
  }
}

// The frame schedule: frame k ends k periods after start.
struct Schedule {
  bool running = false;
  int framesPerSecond = 0;
  Uint32 start = 0;
  std::int64_t frame = 0;
};

Schedule schedule;
bool returnedBefore = false;
Uint32 lastReturn = 0;
double secondsBetweenReturns = 0.0;

void noteReturn(Uint32 now) {
  // Tick differences are taken in unsigned arithmetic, so they stay right
  // when the 32-bit tick count wraps around.
  if (returnedBefore) secondsBetweenReturns = static_cast<Uint32>(now - lastReturn) / 1000.0;
  lastReturn = now;
  returnedBefore = true;
}

}  // namespace

void updateInput() {
  std::memset(&changes, 0, sizeof changes);
  // Without SDL video there are no events, and SDL must not be asked for them.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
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

void waitForFrame(int framesPerSecond) {
  Uint32 now = SDL_GetTicks();
  if (framesPerSecond <= 0) {
    schedule.running = false;
    noteReturn(now);
    return;
  }
  // Times are kept as ms x framesPerSecond, a unit in which one frame is exactly
  // frameLength: frame k is due k x frameLength after the start, with no rounding to drift.
  constexpr std::int64_t frameLength = 1000;
  const std::int64_t rate = framesPerSecond;
  bool onSchedule = schedule.running && schedule.framesPerSecond == framesPerSecond;
  if (onSchedule) {
    const std::int64_t due = ++schedule.frame * frameLength;
    std::int64_t elapsed = static_cast<Uint32>(now - schedule.start) * rate;
    // More than a frame late, or a clock that went back: no catching up.
    onSchedule = elapsed <= due + frameLength && due - elapsed <= frameLength;
    // SDL_Delay leaves the event queue alone, so nothing that arrives meanwhile is lost.
    while (onSchedule && elapsed < due) {
      SDL_Delay(static_cast<Uint32>((due - elapsed + rate - 1) / rate));
      now = SDL_GetTicks();
      elapsed = static_cast<Uint32>(now - schedule.start) * rate;
    }
  }
  if (!onSchedule) schedule = Schedule{true, framesPerSecond, now, 0};
  noteReturn(now);
}

double frameSeconds() { return secondsBetweenReturns; }
