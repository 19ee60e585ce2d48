// Presenting a scaled screen: the copy that enlarges a 320x200 screen into its
// window at scale 2 and 3, against a plain memcpy of a frame of the window's size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "framework/display/detail/surface.h"
#include "framework/display/detail/window.h"
#include "framework/framework.h"

using namespace framework::detail;

namespace {

constexpr int smallWidth = 320;
constexpr int smallHeight = 200;

SDL_Surface* newSurface(int width, int height) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
}

void BM_scaleCopy(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  SDL_Surface* source = newSurface(smallWidth, smallHeight);
  SDL_Surface* window = newSurface(smallWidth * scale, smallHeight * scale);
  for (int y = 0; y < smallHeight; ++y)
    for (int x = 0; x < smallWidth; ++x)
      surfaceRow(source, y)[x] = static_cast<Uint32>(x * 7919 + y);
  for (auto _ : state) {
    scalePixels(source, window, scale);
    benchmark::DoNotOptimize(window->pixels);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * window->h *
                          static_cast<std::int64_t>(window->pitch));
  SDL_FreeSurface(window);
  SDL_FreeSurface(source);
}

void BM_memcpyWindowFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const std::size_t words = static_cast<std::size_t>(smallWidth * scale) * (smallHeight * scale);
  std::vector<Uint32> source(words, 0x123456u);
  std::vector<Uint32> target(words);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), words * sizeof(Uint32));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(words * sizeof(Uint32)));
}

BENCHMARK(BM_memcpyWindowFrame)->Arg(2)->Arg(3);
BENCHMARK(BM_scaleCopy)->Arg(2)->Arg(3);

}  // namespace
