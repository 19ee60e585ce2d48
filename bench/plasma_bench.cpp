// A per-pixel effect as a user writes it: a plasma over the whole screen,
// one colour worked out per pixel from sine tables, drawn with setPixel, or
// written into a column-major buffer shown with blitBuffer, next to the same
// plasma drawn with SDL_gfx's pixelColor.
#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/plasma.h"
#include "framework/framework.h"

namespace {

void countPixels(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(screenWidth) * screenHeight);
}

void BM_plasmaSetPixel(benchmark::State& state) {
  int t = 0;
  for (auto _ : state) {
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x) setPixel(x, y, plasmaColor(x, y, t));
    ++t;
    benchmark::ClobberMemory();
  }
  countPixels(state);
}

void BM_plasmaBlitBuffer(benchmark::State& state) {
  std::vector<std::int32_t> buffer(static_cast<std::size_t>(screenWidth) * screenHeight);
  int t = 0;
  for (auto _ : state) {
    std::int32_t* entry = buffer.data();
    for (int x = 0; x < screenWidth; ++x)
      for (int y = 0; y < screenHeight; ++y) *entry++ = rgbToInt(plasmaColor(x, y, t));
    blitBuffer(buffer.data());
    ++t;
    benchmark::ClobberMemory();
  }
  countPixels(state);
}

void BM_gfx_plasmaPixelColor(benchmark::State& state) {
  int t = 0;
  for (auto _ : state) {
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x) {
        const RgbColor c = plasmaColor(x, y, t);
        const Uint32 rgba = static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 |
                            static_cast<Uint32>(c.b) << 8 | 0xFFu;
        benchmark::DoNotOptimize(pixelColor(screenSurface, static_cast<Sint16>(x), static_cast<Sint16>(y), rgba));
      }
    ++t;
    benchmark::ClobberMemory();
  }
  countPixels(state);
}

BENCHMARK(BM_plasmaSetPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_plasmaBlitBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gfx_plasmaPixelColor)->Unit(benchmark::kMicrosecond);

}  // namespace
