#include "demo/tunnel.h"

#include <cmath>

#include "framework/framework.h"

std::int32_t texture[textureSize * textureSize];
std::int32_t distanceTable[tunnelWidth * tunnelHeight];
std::int32_t angleTable[tunnelWidth * tunnelHeight];
std::int32_t frameBuffer[tunnelWidth * tunnelHeight];

double distanceOffset = 5.0;
double angleOffset = 1.2;
std::int32_t distanceShift = 0;
std::int32_t angleShift = 0;
std::uint32_t startTicks = 0;

namespace {

constexpr double centreX = 320.0;
constexpr double centreY = 200.0;
constexpr double distanceScale = 7680.0;  // 30 rings of 256 texels
constexpr double angleScale = 128.0;
constexpr double angleDivisor = 3.14816;  // Not pi: a half turn truncates to +-127
constexpr double stepFactor = 0.006;
constexpr double bias = 256.0;            // Keeps shifted angle indices positive

// Texels the tunnel slides per millisecond is stepFactor * stepPerMillisecond.
constexpr std::uint32_t stepPerMillisecond = 4;
// Accumulators drop whole multiples of this, which keeps every lookup the same
// while the shifts stay far inside the int range.
constexpr double offsetPeriod = 16777216.0;

std::uint32_t previousFrameTicks = 0;
bool timerStarted = false;

std::int32_t distanceEntry(double dx, double dy) {
  const double radius = std::sqrt(dx * dx + dy * dy);
  // The centre has radius 0; its quotient would be infinite, its entry is 0.
  if (radius == 0.0) return 0;
  return static_cast<std::int32_t>(std::trunc(distanceScale / radius)) % 256;
}

double keepInPeriod(double offset) { return std::fmod(offset, offsetPeriod); }

}  // namespace

void fillTables() {
  int i = 0;
  for (int x = 0; x < tunnelWidth; ++x) {
    for (int y = 0; y < tunnelHeight; ++y, ++i) {
      const double dx = x - centreX;
      const double dy = y - centreY;
      distanceTable[i] = distanceEntry(dx, dy);
      angleTable[i] = static_cast<std::int32_t>(std::trunc(std::atan2(dy, dx) * angleScale / angleDivisor));
    }
  }
}

void buildTables() {
  // A missing or unusable file leaves the loader's fallback pattern in the texture.
  loadBitmapPixels("tex99.bmp", texture, textureSize, textureSize);
  fillTables();
}

// The step is the time since the previous frame (since the loop started, for
// the first frame) in milliseconds times stepPerMillisecond, so the tunnel
// moves at the same speed whatever the frame rate.
std::uint32_t timeStep() {
  if (!timerStarted) {
    previousFrameTicks = startTicks;
    timerStarted = true;
  }
  const std::uint32_t now = SDL_GetTicks();
  const std::uint32_t elapsed = now - previousFrameTicks;
  previousFrameTicks = now;
  return elapsed * stepPerMillisecond;
}

void advanceOffsets(std::uint32_t step) {
  const double stepValue = static_cast<double>(step);
  distanceOffset = keepInPeriod(stepFactor * stepValue + distanceOffset);
  angleOffset = keepInPeriod(stepFactor * stepValue + angleOffset);
  distanceShift = static_cast<std::int32_t>(std::trunc(bias + distanceOffset));
  angleShift = static_cast<std::int32_t>(std::trunc(bias + angleOffset));
}

void composeFrame() {
  // Both sums are positive, so the remainders by 256 are the low 8 bits.
  const std::int32_t dShift = distanceShift;
  const std::int32_t aShift = angleShift;
  for (int i = 0; i < tunnelWidth * tunnelHeight; ++i) {
    const std::int32_t d = (distanceTable[i] + dShift) & 255;
    const std::int32_t a = (angleTable[i] + aShift) & 255;
    frameBuffer[i] = texture[a * textureSize + d];
  }
}

FrameAction frameActionFor(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return FrameAction::endNow;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDLKey key = event.key.keysym.sym;
      const bool arrow = key == SDLK_UP || key == SDLK_DOWN || key == SDLK_RIGHT || key == SDLK_LEFT;
      return arrow ? FrameAction::endNow : FrameAction::keepRunning;
    }
    case SDL_QUIT:
      return FrameAction::endAfterFrame;
    default:
      return FrameAction::keepRunning;
  }
}
