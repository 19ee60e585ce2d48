// Test main for the canvas tests: opens a screen of an odd size on the dummy
// driver, in the usual layout (red at bits 16-23), so that a canvas's colour
// bits can be compared with the screen's as they are.
#include <gtest/gtest.h>

#include <cstdlib>

#include "canvas_support.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  openScreen(oddWidth, oddHeight, false, "canvas tests");
  if (SDL_MapRGB(screenSurface->format, 1, 2, 3) != 0x010203u) return 1;
  return RUN_ALL_TESTS();
}
