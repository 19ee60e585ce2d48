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

// The frame is composed block by block: a block's texture indices are worked
// out first, in a loop the compiler runs on vector registers, and then its
// texels are fetched with plain loads. Both sums are positive, so the
// remainders by 256 are the low 8 bits.
constexpr int composeBlock = 256;
static_assert(tunnelWidth * tunnelHeight % composeBlock == 0, "the frame is made of whole blocks");

__attribute__((always_inline)) inline void composeAll(std::int32_t dShift, std::int32_t aShift) {
  std::uint32_t index[composeBlock];
  for (int first = 0; first < tunnelWidth * tunnelHeight; first += composeBlock) {
    const std::int32_t* distance = distanceTable + first;
    const std::int32_t* angle = angleTable + first;
    for (int k = 0; k < composeBlock; ++k) {
      const auto d = static_cast<std::uint32_t>(distance[k] + dShift) & 255u;
      const auto a = static_cast<std::uint32_t>(angle[k] + aShift) & 255u;
      index[k] = a * textureSize + d;
    }
    std::int32_t* frame = frameBuffer + first;
    for (int k = 0; k < composeBlock; ++k) frame[k] = texture[index[k]];
  }
}

void composePortable(std::int32_t dShift, std::int32_t aShift) { composeAll(dShift, aShift); }

#if defined(__x86_64__) || defined(__i386__)
// The same code for processors with AVX2, picked at run time.
__attribute__((target("avx2"))) void composeAvx2(std::int32_t dShift, std::int32_t aShift) {
  composeAll(dShift, aShift);
}
#endif

}  // namespace

void fillTables() {
  // Rows y and 400 - y lie at dy and -dy: the same radius, and angles of
  // opposite sign, since atan2 is odd in its first argument and scaling and
  // truncation keep that symmetry. So the rows above the centre row are
  // worked out and mirrored below it, halving the square roots and arc tangents.
  const int centreRow = static_cast<int>(centreY);
  static_assert(2 * static_cast<int>(centreY) + 1 >= tunnelHeight, "every row is worked out or mirrored");
  for (int x = 0; x < tunnelWidth; ++x) {
    std::int32_t* distanceColumn = distanceTable + x * tunnelHeight;
    std::int32_t* angleColumn = angleTable + x * tunnelHeight;
    const double dx = x - centreX;
    for (int y = 0; y <= centreRow; ++y) {
      const double dy = y - centreY;
      const std::int32_t distance = distanceEntry(dx, dy);
      const auto angle = static_cast<std::int32_t>(std::trunc(std::atan2(dy, dx) * angleScale / angleDivisor));
      distanceColumn[y] = distance;
      angleColumn[y] = angle;
      const int mirror = 2 * centreRow - y;
      if (mirror != y && mirror < tunnelHeight) {
        distanceColumn[mirror] = distance;
        angleColumn[mirror] = -angle;
      }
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
#if defined(__x86_64__) || defined(__i386__)
  if (__builtin_cpu_supports("avx2")) {
    composeAvx2(distanceShift, angleShift);
    return;
  }
#endif
  composePortable(distanceShift, angleShift);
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
