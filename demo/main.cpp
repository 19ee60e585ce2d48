// The tunnel demo: an endless textured tunnel with a frames-per-second counter.
#include <cstdio>

#include "demo/fps_counter.h"
#include "demo/tunnel.h"
#include "framework/framework.h"

int main(int, char**) {
  std::printf("Hello");
  std::fflush(stdout);
  openScreen(tunnelWidth, tunnelHeight, false, "Tunnel Effect");
  buildTables();

  bool running = true;
  startTicks = SDL_GetTicks();
  SDL_Event event;
  while (running) {
    // At most one event per frame; the rest wait for later frames.
    if (SDL_PollEvent(&event)) {
      const FrameAction action = frameActionFor(event);
      if (action == FrameAction::endNow) return 0;
      if (action == FrameAction::endAfterFrame) running = false;
    }
    advanceOffsets(timeStep());
    composeFrame();
    blitBuffer(frameBuffer);
    fpsDrawingStep();
    presentScreen();
    fpsCountingStep();
  }
  return 0;
}
