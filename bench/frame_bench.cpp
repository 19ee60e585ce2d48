// The demo's frame: composing, copying to the screen, the counter text and
// the whole frame, with the literal loops and a plain memcpy as yardsticks.
#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/literal.h"
#include "demo/fps_counter.h"
#include "demo/tunnel.h"
#include "framework/framework.h"

namespace {

constexpr int framePixels = tunnelWidth * tunnelHeight;
constexpr std::uint32_t frameStep = 37;  // Moves the tunnel by a fraction of a texel per frame

// Both are arrays and not pointers, so sizeof gives the whole frame in bytes in the copy below.
std::int32_t copySource[framePixels];
std::int32_t copyTarget[framePixels];

// The counter shows a four-digit rate; the frozen clock never updates it.
double frozenClock() { return 500.0; }

// The text takes 10 bytes with its terminator, which fpsText must have room for.
void showCounter() { std::strcpy(fpsText, "fps: 1234"); }

void BM_memcpyFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::memcpy(copyTarget, copySource, sizeof copyTarget);
    benchmark::DoNotOptimize(copyTarget);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sizeof copyTarget));
}

void BM_composeFrame(benchmark::State& state) {
  for (auto _ : state) {
    // The offsets move on before each frame, so successive iterations don't compose the same
    // picture again.
    advanceOffsets(frameStep);
    composeFrame();
    benchmark::ClobberMemory();
  }
}

void BM_literalComposeFrame(benchmark::State& state) {
  for (auto _ : state) {
    // The step is the same as in BM_composeFrame, so both versions advance the tunnel at the same
    // pace.
    advanceOffsets(frameStep);
    literalComposeFrame();
    benchmark::ClobberMemory();
  }
}

void BM_blitBuffer(benchmark::State& state) {
  for (auto _ : state) {
    // Nothing is composed in this loop: the same buffer is copied again and again, and the time is
    // that of the copy alone.
    blitBuffer(frameBuffer);
    benchmark::ClobberMemory();
  }
}

void BM_literalBlitBuffer(benchmark::State& state) {
  for (auto _ : state) {
    literalBlitBuffer(frameBuffer);
    benchmark::ClobberMemory();
  }
}

void BM_composeAndBlit(benchmark::State& state) {
  for (auto _ : state) {
    advanceOffsets(frameStep);
    composeFrame();
    // The copy comes second because it takes what composeFrame has just left in frameBuffer.
    blitBuffer(frameBuffer);
    benchmark::ClobberMemory();
  }
}

void BM_literalComposeAndBlit(benchmark::State& state) {
  for (auto _ : state) {
    advanceOffsets(frameStep);
    literalComposeFrame();
    literalBlitBuffer(frameBuffer);
    benchmark::ClobberMemory();
  }
}

void BM_counterText(benchmark::State& state) {
  showCounter();
  for (auto _ : state) {
    // The same text is drawn each time, so the loop times drawing and the step's own check of the
    // clock.
    fpsDrawingStep(frozenClock);
    benchmark::ClobberMemory();
  }
}

void BM_gfx_counterText(benchmark::State& state) {
  showCounter();
  for (auto _ : state) {
    // This draws the same string with SDL_gfx, in opaque white, directly on the screen surface.
    benchmark::DoNotOptimize(stringColor(screenSurface, 10, 10, fpsText, 0xFFFFFFFFu));
    benchmark::ClobberMemory();
  }
}

// Everything the demo does per frame but polling events.
void BM_wholeFrame(benchmark::State& state) {
  showCounter();
  for (auto _ : state) {
    advanceOffsets(frameStep);
    composeFrame();
    blitBuffer(frameBuffer);
    // The text has to follow the blit, which would otherwise copy the frame over it, and precede
    // presentScreen, so that it is part of the frame shown.
    fpsDrawingStep(frozenClock);
    presentScreen();
    fpsCountingStep();
    benchmark::ClobberMemory();
  }
}

void BM_buildTables(benchmark::State& state) {
  for (auto _ : state) {
    // The tables are built anew in each iteration, so this is the full cost of building them and
    // not of a first use.
    buildTables();
    benchmark::ClobberMemory();
  }
}

void BM_literalBuildTables(benchmark::State& state) {
  for (auto _ : state) {
    literalBuildTables();
    benchmark::ClobberMemory();
  }
}

// Each routine is registered next to its yardstick, so the report lists them one after the other.
BENCHMARK(BM_memcpyFrame);
BENCHMARK(BM_composeFrame);
BENCHMARK(BM_literalComposeFrame);
BENCHMARK(BM_blitBuffer);
BENCHMARK(BM_literalBlitBuffer);
BENCHMARK(BM_composeAndBlit);
BENCHMARK(BM_literalComposeAndBlit);
BENCHMARK(BM_counterText);
BENCHMARK(BM_gfx_counterText);
BENCHMARK(BM_wholeFrame);
// Table building is reported in milliseconds; the benchmarks above keep the library's default of
// nanoseconds.
BENCHMARK(BM_buildTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_literalBuildTables)->Unit(benchmark::kMillisecond);

}  // namespace
