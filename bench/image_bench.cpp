// Image drawing next to SDL_BlitSurface of the same 64x64 image, both drawing
// at the same seeded positions (some across the screen's edges) on the same
// screen surface: opaque against a plain blit, keyed against SDL_SRCCOLORKEY,
// blended against per-pixel SDL_SRCALPHA.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench_image.h"
#include "framework/framework.h"

namespace {

constexpr int size = benchImageSize;
constexpr Uint32 keyWord = 0xFF00FF;
const RgbColor key(255, 0, 255);

}  // namespace

const BenchImage& benchImage() {
  static const BenchImage image = [] {
    std::mt19937 random(64);
    BenchImage made;
    made.pixels.resize(size * size);
    made.surface = SDL_CreateRGBSurface(SDL_SWSURFACE, size, size, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // A round sprite: key colour (and alpha 0) outside, soft alpha at its rim.
        const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
        const int distance = dx * dx + dy * dy;
        const Uint32 alpha = distance > 62 * 62 ? 0 : distance > 54 * 54 ? 128 : 255;
        const Uint32 colour = alpha == 0 ? keyWord : random() & 0xFFFFFF;
        const Uint32 word = alpha << 24 | colour;
        made.pixels[x * size + y] = static_cast<std::int32_t>(word);
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(made.surface->pixels) + y * made.surface->pitch)[x] = word;
      }
    }
    for (int i = 0; i < 64; ++i) {
      made.positions.push_back({static_cast<int>(random() % (640 + size)) - size / 2,
                                static_cast<int>(random() % (400 + size)) - size / 2});
    }
    return made;
  }();
  return image;
}

namespace {

// SDL_BlitSurface with the surface's flags set for one kind of blit.
void sdlBlitAll(benchmark::State& state, Uint32 keyFlag, Uint32 alphaFlag) {
  SDL_Surface* surface = benchImage().surface;
  SDL_SetColorKey(surface, keyFlag, keyWord);
  SDL_SetAlpha(surface, alphaFlag, 255);
  drawAll(state, [&](const BenchImage&, const Position& p) {
    SDL_Rect where = {static_cast<Sint16>(p.x), static_cast<Sint16>(p.y), 0, 0};
    return SDL_BlitSurface(surface, nullptr, screenSurface, &where);
  });
}

void BM_drawImage(benchmark::State& state) {
  drawAll(state, [](const BenchImage& i, const Position& p) { return drawImage(i.pixels.data(), size, size, p.x, p.y); });
}
void BM_sdl_blitPlain(benchmark::State& state) { sdlBlitAll(state, 0, 0); }

void BM_drawImageKeyed(benchmark::State& state) {
  drawAll(state, [](const BenchImage& i, const Position& p) {
    return drawImageKeyed(i.pixels.data(), size, size, p.x, p.y, key);
  });
}
void BM_sdl_blitColorKey(benchmark::State& state) { sdlBlitAll(state, SDL_SRCCOLORKEY, 0); }

void BM_drawImageBlended(benchmark::State& state) {
  drawAll(state, [](const BenchImage& i, const Position& p) {
    return drawImageBlended(i.pixels.data(), size, size, p.x, p.y);
  });
}
void BM_sdl_blitAlpha(benchmark::State& state) { sdlBlitAll(state, 0, SDL_SRCALPHA); }

BENCHMARK(BM_drawImage);
BENCHMARK(BM_sdl_blitPlain);
BENCHMARK(BM_drawImageKeyed);
BENCHMARK(BM_sdl_blitColorKey);
BENCHMARK(BM_drawImageBlended);
BENCHMARK(BM_sdl_blitAlpha);

}  // namespace
