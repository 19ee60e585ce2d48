// The per-frame step against a scripted clock (SDL_GetTicks replaced at link time).
#include <gtest/gtest.h>

#include "demo/tunnel.h"

namespace {
Uint32 fakeTicks = 0;
}

extern "C" Uint32 __wrap_SDL_GetTicks() { return fakeTicks; }

namespace {

TEST(TimeStep, FollowsTheTimeSinceThePreviousFrame) {
  startTicks = 1000;
  fakeTicks = 1000;
  EXPECT_EQ(timeStep(), 0u);  // The first frame counts from the loop's start
  fakeTicks = 1016;
  const std::uint32_t sixteen = timeStep();
  EXPECT_GT(sixteen, 0u);
  EXPECT_EQ(timeStep(), 0u);
  fakeTicks = 1048;
  EXPECT_EQ(timeStep(), 2 * sixteen);  // Twice the time, twice the step
  // The tick counter wraps after 49 days; the step does not jump.
  fakeTicks = 0xFFFFFFF8u;
  timeStep();
  fakeTicks = 8;
  EXPECT_EQ(timeStep(), sixteen);
}

}  // namespace
