// The 64x64 sprite the image benchmarks draw, made once, and the seeded positions they draw it at.
#ifndef BENCH_BENCH_IMAGE_H
#define BENCH_BENCH_IMAGE_H

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

constexpr int benchImageSize = 64;

struct Position {
  int x, y;
};

// The image in both layouts: column-major words for the framework, an ARGB
// surface (alpha in the top byte, as the words) for SDL.
struct BenchImage {
  std::vector<std::int32_t> pixels;
  SDL_Surface* surface;
  std::vector<Position> positions;
};

// A round sprite: the key colour (and alpha 0) outside, soft alpha at its rim.
const BenchImage& benchImage();

// Times draw(image, position) at every position of benchImage, an item each.
template <typename Draw>
void drawAll(benchmark::State& state, Draw draw) {
  const BenchImage& image = benchImage();
  for (auto _ : state) {
    for (const Position& p : image.positions) benchmark::DoNotOptimize(draw(image, p));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(image.positions.size()));
}

#endif
