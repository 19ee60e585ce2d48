// Presenting a scaled screen: the copy that enlarges a 320x200 screen into its
// window at scale 2 and 3, against a plain memcpy of a frame of the window's size.
// The frame loop's pacing: wall time per frame at 60 per second and the CPU share
// of the process, against a plain sleep_until on the same schedule.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstring>
#include <thread>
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

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One iteration is one frame of a small program on the frame loop.
void BM_frameLoop60(benchmark::State& state) {
  waitForFrame(60);  // The schedule starts here
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = processSeconds();
  int k = 0;
  for (auto _ : state) {
    updateInput();
    clearScreen(RgbColor(0, 0, 40));
    fillRect(k % 300, 90, k % 300 + 19, 109, RgbColor(255, 200, 0));
    presentScreen();
    waitForFrame(60);
    ++k;
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  state.counters["cpu_share"] = (processSeconds() - cpuStart) / wall.count();
  waitForFrame(0);
}

void BM_sleepUntil60(benchmark::State& state) {
  const auto period = std::chrono::microseconds(16667);
  auto due = std::chrono::steady_clock::now();
  for (auto _ : state) {
    due += period;
    std::this_thread::sleep_until(due);
  }
}

BENCHMARK(BM_memcpyWindowFrame)->Arg(2)->Arg(3);
BENCHMARK(BM_frameLoop60)->Iterations(300)->UseRealTime();
BENCHMARK(BM_sleepUntil60)->Iterations(300)->UseRealTime();
BENCHMARK(BM_scaleCopy)->Arg(2)->Arg(3);

}  // namespace
