// Scaled and turned image drawing next to SDL_gfx's zoomSurface and rotozoomSurface (not
// smoothed) of the same 64x64 sprite at the same seeded positions: the peer makes the
// zoomed or turned surface from the source each time, blits it onto the screen and frees it,
// as a program that animates does every frame; ours draws straight onto the screen. Both
// opaque.
#include <SDL.h>
#include <SDL_rotozoom.h>
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_image.h"
#include "framework/framework.h"

namespace {

constexpr int size = benchImageSize;
constexpr double degrees = 30;
constexpr double turnScale = 2;
const double radians = degrees * 3.14159265358979323846 / 180;

// The source surface with neither key nor alpha, so that the made surface blits plain.
SDL_Surface* plainSource() {
  SDL_Surface* surface = benchImage().surface;
  SDL_SetColorKey(surface, 0, 0);
  SDL_SetAlpha(surface, 0, 255);
  return surface;
}

// Blits the made surface with its top-left corner at (x, y), plain, and frees it.
int blitAndFree(SDL_Surface* made, int x, int y) {
  SDL_SetAlpha(made, 0, 255);
  SDL_Rect where = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  const int result = SDL_BlitSurface(made, nullptr, screenSurface, &where);
  SDL_FreeSurface(made);
  return result;
}

void BM_drawImageScaled(benchmark::State& state) {
  drawAll(state, [](const BenchImage& i, const Position& p) {
    return drawImageScaled(i.pixels.data(), size, size, p.x - size / 2, p.y - size / 2, 2 * size, 2 * size);
  });
}

void BM_gfx_zoomSurface(benchmark::State& state) {
  SDL_Surface* source = plainSource();
  drawAll(state, [&](const BenchImage&, const Position& p) {
    return blitAndFree(zoomSurface(source, 2, 2, SMOOTHING_OFF), p.x - size / 2, p.y - size / 2);
  });
}

void BM_drawImageRotated(benchmark::State& state) {
  drawAll(state, [](const BenchImage& i, const Position& p) {
    return drawImageRotated(i.pixels.data(), size, size, p.x + size / 2, p.y + size / 2, radians, turnScale);
  });
}

void BM_gfx_rotozoomSurface(benchmark::State& state) {
  SDL_Surface* source = plainSource();
  drawAll(state, [&](const BenchImage&, const Position& p) {
    SDL_Surface* made = rotozoomSurface(source, degrees, turnScale, SMOOTHING_OFF);
    return blitAndFree(made, p.x + size / 2 - made->w / 2, p.y + size / 2 - made->h / 2);
  });
}

BENCHMARK(BM_drawImageScaled);
BENCHMARK(BM_gfx_zoomSurface);
BENCHMARK(BM_drawImageRotated);
BENCHMARK(BM_gfx_rotozoomSurface);

}  // namespace
