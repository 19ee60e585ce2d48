// Mixing: the CPU time SDL_mixer's thread spends on one second of output with 16 sounds
// playing (looped tones at several volumes, panned apart), next to SDL_MixAudio adding the
// same 16 seconds of samples into one buffer at those volumes, without SDL_mixer's channels
// and panning. The mixer runs on the disk driver into /dev/null with no pause between
// buffers (classic SDL's SDL_DISKAUDIODELAY), so it mixes as fast as it can; its thread's own
// CPU clock, read after each buffer, gives the time.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/framework.h"

namespace {

constexpr int rate = 44100;
constexpr int soundCount = 16;

std::atomic<std::int64_t> mixedFrames{0};
std::atomic<std::int64_t> mixerNanoseconds{0};

// SDL_mixer's post-mix hook: runs on the mixer's thread after each buffer.
void countMixedBuffer(void*, Uint8*, int bytes) {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  mixerNanoseconds = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  mixedFrames += bytes / 4;
}

double volumeOf(int k) { return 0.3 + 0.04 * k; }
double panOf(int k) { return -1 + 2.0 * k / (soundCount - 1); }
double hzOf(int k) { return 110.0 * (1 + k); }

void BM_mixSecond16Sounds(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  if (!openAudio()) {
    state.SkipWithError(audioError());
    return;
  }
  Mix_SetPostMix(countMixedBuffer, nullptr);
  for (int k = 0; k < soundCount; ++k)
    playSound(makeTone(static_cast<Waveform>(k % 5), hzOf(k), hzOf(k), 1, 1), volumeOf(k), panOf(k), -1);
  for (auto _ : state) {
    const std::int64_t startFrames = mixedFrames, startNanoseconds = mixerNanoseconds;
    const Uint32 startTicks = SDL_GetTicks();
    while (mixedFrames - startFrames < rate && SDL_GetTicks() - startTicks < 60000) SDL_Delay(1);
    const std::int64_t frames = mixedFrames - startFrames;
    if (frames < rate) {
      state.SkipWithError("the mixer stopped");
      break;
    }
    // Whole buffers were timed: scaled to one second of output.
    state.SetIterationTime(static_cast<double>(mixerNanoseconds - startNanoseconds) / 1e9 * rate / static_cast<double>(frames));
  }
  Mix_SetPostMix(nullptr, nullptr);
  closeAudio();
}
BENCHMARK(BM_mixSecond16Sounds)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_sdl_mixAudio16(benchmark::State& state) {
  std::vector<std::vector<Sint16>> sounds(soundCount, std::vector<Sint16>(2 * rate));
  for (int k = 0; k < soundCount; ++k)
    for (int i = 0; i < 2 * rate; ++i) sounds[k][i] = static_cast<Sint16>((i * (k + 3) * 97) % 40000 - 20000);
  std::vector<Sint16> output(2 * rate);
  for (auto _ : state) {
    std::fill(output.begin(), output.end(), 0);
    for (int k = 0; k < soundCount; ++k)
      SDL_MixAudio(reinterpret_cast<Uint8*>(output.data()), reinterpret_cast<const Uint8*>(sounds[k].data()),
                   static_cast<Uint32>(output.size() * 2), static_cast<int>(volumeOf(k) * SDL_MIX_MAXVOLUME));
    benchmark::DoNotOptimize(output.data());
  }
}
BENCHMARK(BM_sdl_mixAudio16)->Unit(benchmark::kMillisecond);

}  // namespace
