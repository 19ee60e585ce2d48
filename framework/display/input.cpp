#include "framework/display/input.h"

#include <cstdlib>

#include "framework/display/display.h"
#include "framework/display/detail/window.h"

using namespace framework::detail;

Uint8* keyState = nullptr;

namespace {

constexpr Uint32 passDelayMs = 5;  // Sleep per pass of every waiting loop

}  // namespace

void waitForKeyPress() {
  // Before openScreen no key press can ever arrive: return instead of waiting forever.
  if (screenSurface == nullptr) return;
  bool pressed = false;
  SDL_Event event;
  while (!pressed) {
    // Drain the whole queue, so a quit event behind a key press still ends the program.
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) endProgram();
      if (event.type == SDL_KEYDOWN) pressed = true;
    }
    SDL_Delay(passDelayMs);
  }
}

void waitUntilElapsed(float start, float duration) {
  SDL_Event event;
  float now = static_cast<float>(ticksNow());
  // The test uses the reading from the start of the previous pass.
  while (duration > static_cast<double>(now) - static_cast<double>(start)) {
    now = static_cast<float>(ticksNow());
    if (SDL_PollEvent(&event) && event.type == SDL_QUIT) endProgram();
    keyState = SDL_GetKeyState(nullptr);
    if (keyState[SDLK_ESCAPE]) endProgram();
    SDL_Delay(passDelayMs);
  }
}

bool quitRequested() {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return false;
  keyState = SDL_GetKeyState(nullptr);
  return keyState[SDLK_ESCAPE] != 0 || event.type == SDL_QUIT;
}

void endProgram() {
  SDL_Quit();
  std::exit(1);
}

void readKeyState() { keyState = SDL_GetKeyState(nullptr); }

namespace {

// SDL gives window positions; on a scaled screen they become screen positions.
void toScreenPosition(int* x, int* y) {
  if (x != nullptr) *x = screenCoordinate(*x);
  if (y != nullptr) *y = screenCoordinate(*y);
}

}  // namespace

void readMouse(int* x, int* y) {
  SDL_GetMouseState(x, y);
  toScreenPosition(x, y);
}

void readMouseButtons(int* x, int* y, bool* left, bool* right) {
  const Uint8 buttons = static_cast<Uint8>(SDL_GetMouseState(x, y));
  toScreenPosition(x, y);
  *left = (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
  *right = (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
}

double ticksNow() { return static_cast<double>(SDL_GetTicks()); }
