/*
 * Shows a frame rate averaged over periods of just over a second: fpsCountingStep adds up frames,
 * and fpsDrawingStep turns the count into text and clears it.
 */
#include "demo/fps_counter.h"

#include <cmath>
#include <cstdio>

std::int32_t frameCount = 0;
float currentTicks = 0.0f;
float lastFpsTicks = 0.0f;
char fpsText[64] = "";

namespace {

constexpr double counterPeriodMs = 1000.0;

}  // namespace

void fpsDrawingStep(double (*readTicks)()) {
  currentTicks = static_cast<float>(readTicks());
  const double elapsed = static_cast<double>(currentTicks) - static_cast<double>(lastFpsTicks);
  if (elapsed > counterPeriodMs) {
    // The product wraps in 32 bits rather than overflowing.
    const auto frames = static_cast<std::int32_t>(static_cast<std::uint32_t>(frameCount) * 1000u);
    // For example, 61 frames in 1016 ms give 61000 / 1016 = 60.04, shown as 60.
    const auto rate = static_cast<int>(std::trunc(frames / elapsed));
    std::snprintf(fpsText, sizeof fpsText, "fps: %d", rate);
    lastFpsTicks = static_cast<float>(readTicks());  // A second reading, not currentTicks
    frameCount = 0;
  }
  printText(fpsText, 10, 10, RgbColor(255, 255, 255), false, RgbColor(0, 0, 0), 0);
}

void fpsCountingStep() { ++frameCount; }
