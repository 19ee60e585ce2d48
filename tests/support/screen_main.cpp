// Test main for tests that draw: opens a 640x400 screen on the dummy driver first.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/framework.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  testing::GTEST_FLAG(death_test_style) = "threadsafe";
  openScreen(640, 400, false, "tests");
  return RUN_ALL_TESTS();
}
