// A page for the browser tests: the frame loop's count of presses of A and of the left mouse
// button, printed whenever it changes; Escape ends the program.
#include <cstdio>

#include "framework/framework.h"

int main(int, char**) {
  openScreen(320, 200, false, "Input counts");
  int keys = 0;
  int clicks = 0;
  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) break;
    const int newKeys = keyPresses(SDLK_a);
    const int newClicks = mouseButtonPresses(SDL_BUTTON_LEFT);
    if (newKeys + newClicks > 0) {
      keys += newKeys;
      clicks += newClicks;
      std::printf("keys %d clicks %d\n", keys, clicks);
      std::fflush(stdout);
    }
    clearScreen(RgbColor(0, 0, 0));
    drawDisk(160, 100, 10 + keys + clicks, RgbColor(255, 200, 0));
    presentScreen();
    waitForFrame(60);
  }
  return 0;
}
