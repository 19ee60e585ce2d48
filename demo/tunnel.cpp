#include "demo/tunnel.h"

#include <cmath>

#include "framework/framework.h"

#include "framework/display/detail/simd.h"

// The SSE2 path is compiled in on x86-64 where the framework's are (see
// simd.h); the tests run against both.
#if FRAMEWORK_USE_SSE2 && defined(__x86_64__)
#define TUNNEL_USE_SSE2 1
#else
#define TUNNEL_USE_SSE2 0
#endif

std::int32_t texture[textureSize * textureSize];
std::int32_t distanceTable[tunnelWidth * tunnelHeight];
std::int32_t angleTable[tunnelWidth * tunnelHeight];
alignas(64) std::int32_t frameBuffer[tunnelWidth * tunnelHeight];
alignas(64) std::uint16_t packedIndexTable[tunnelWidth * tunnelHeight];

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

constexpr int framePixels = tunnelWidth * tunnelHeight;

// Both shifts in the packed form of the table entries. The sums of the
// specified lookup are positive, so their remainders by 256 are their low
// bytes, and the low byte of a sum depends only on the low bytes of its terms:
// adding the shifts' low bytes to the entries' bytes, each byte on its own
// and wrapping at 256, gives the texture index a * 256 + d directly.
std::uint16_t packedShift(std::int32_t dShift, std::int32_t aShift) {
  return static_cast<std::uint16_t>((static_cast<std::uint32_t>(dShift) & 0xFFu) |
                                    (static_cast<std::uint32_t>(aShift) & 0xFFu) << 8);
}

#if TUNNEL_USE_SSE2
// The texels of the four indices packed in a 64-bit word, as one vector.
inline __m128i fourTexels(std::uint64_t indices) {
  const __m128i first = _mm_unpacklo_epi32(_mm_cvtsi32_si128(texture[indices & 0xFFFFu]),
                                           _mm_cvtsi32_si128(texture[indices >> 16 & 0xFFFFu]));
  const __m128i second = _mm_unpacklo_epi32(_mm_cvtsi32_si128(texture[indices >> 32 & 0xFFFFu]),
                                            _mm_cvtsi32_si128(texture[indices >> 48]));
  return _mm_unpacklo_epi64(first, second);
}

// Eight entries at a time: paddb adds the shifts to all sixteen bytes at once
// with no carry between them; the indices go to general registers four at a
// time, and the texels are gathered into vectors, so that each pixel costs
// one load of its texel and a quarter of a store.
void composeWithShift(std::uint16_t shift) {
  const __m128i shifts = _mm_set1_epi16(static_cast<short>(shift));
  for (int i = 0; i < framePixels; i += 8) {
    const __m128i entries = _mm_load_si128(reinterpret_cast<const __m128i*>(packedIndexTable + i));
    const __m128i indices = _mm_add_epi8(entries, shifts);
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(indices));
    const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(indices, indices)));
    _mm_store_si128(reinterpret_cast<__m128i*>(frameBuffer + i), fourTexels(low));
    _mm_store_si128(reinterpret_cast<__m128i*>(frameBuffer + i + 4), fourTexels(high));
  }
}
#else
// One entry at a time: the low and the high byte are summed apart, so no
// carry crosses from one into the other.
void composeWithShift(std::uint16_t shift) {
  for (int i = 0; i < framePixels; ++i) {
    const unsigned entry = packedIndexTable[i];
    const unsigned distance = (entry + shift) & 0x00FFu;
    const unsigned angle = ((entry & 0xFF00u) + (shift & 0xFF00u)) & 0xFF00u;
    frameBuffer[i] = texture[angle | distance];
  }
}
#endif

}  // namespace

void packTables() {
  for (int i = 0; i < framePixels; ++i)
    packedIndexTable[i] = static_cast<std::uint16_t>((static_cast<std::uint32_t>(distanceTable[i]) & 0xFFu) |
                                                     (static_cast<std::uint32_t>(angleTable[i]) & 0xFFu) << 8);
}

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
  packTables();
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

void composeFrame() { composeWithShift(packedShift(distanceShift, angleShift)); }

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
