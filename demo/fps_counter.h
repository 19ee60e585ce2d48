// The frames-per-second counter drawn over every frame of the demo.
#ifndef DEMO_FPS_COUNTER_H
#define DEMO_FPS_COUNTER_H

#include <cstdint>

#include "framework/framework.h"

extern std::int32_t frameCount;  // Frames presented since the last update
extern float currentTicks;       // Tick reading of the latest drawing step
extern float lastFpsTicks;       // Tick reading of the last update
extern char fpsText[64];         // "fps: N", empty until the first update

// After the blit: updates the text once more than 1000 ms have passed, then draws it.
// readTicks is the clock (ticksNow in the demo).
void fpsDrawingStep(double (*readTicks)() = ticksNow);
void fpsCountingStep();  // After presenting: counts the frame

#endif
