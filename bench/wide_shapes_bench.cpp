// Translucent drawing and the figures with a width, next to their opaque
// forms and their SDL_gfx counterparts, on the same seeded figures.
#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/shapes.h"
#include "framework/framework.h"

namespace {

// The whole screen, in two colours in turn, at a draw alpha (255: opaque).
void fillScreen(benchmark::State& state, int alpha) {
  // The two colours differ in every channel, so an opaque fill always changes the pixels the
  // previous fill left, and translucent fills keep blending instead of settling on one colour.
  const RgbColor colors[2] = {RgbColor(200, 40, 90), RgbColor(10, 120, 250)};
  int turn = 0;
  // The draw alpha is shared state that fillRectClipped picks up, so it is set once, outside the
  // timed loop.
  setDrawAlpha(alpha);
  for (auto _ : state) {
    benchmark::DoNotOptimize(fillRectClipped(0, 0, screenWidth - 1, screenHeight - 1, colors[turn]));
    turn = 1 - turn;
    benchmark::ClobberMemory();
  }
  // Back to opaque: the other benchmarks here do not set the alpha themselves and would otherwise
  // draw translucent after the 128 run.
  setDrawAlpha(255);
  // Items are pixels here, not calls: on a 640x400 screen each iteration counts 256000.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(screenWidth) * screenHeight);
}

void BM_fillRectClippedScreen(benchmark::State& state) { fillScreen(state, 255); }
void BM_fillRectClippedScreenTranslucent(benchmark::State& state) { fillScreen(state, 128); }
// SDL_gfx takes the alpha with each call, so 128 is the last argument of boxRGBA and there is no
// state to restore.
void BM_gfx_boxRGBAScreenTranslucent(benchmark::State& state) {
  const Uint8 reds[2] = {200, 10};
  int turn = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(boxRGBA(screenSurface, 0, 0, static_cast<Sint16>(screenWidth - 1),
                                     static_cast<Sint16>(screenHeight - 1), reds[turn], 40, 90, 128));
    turn = 1 - turn;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(screenWidth) * screenHeight);
}

// Runs draw on every box of the seeded figures once per iteration.
template <typename Draw>
void drawBoxes(benchmark::State& state, Draw draw) {
  // Fetched before the loop, so the time benchShapes takes is not measured.
  const std::vector<Segment>& boxes = benchShapes().boxes;
  for (auto _ : state) {
    for (const Segment& s : boxes) benchmark::DoNotOptimize(draw(s));
    benchmark::ClobberMemory();
  }
  // One iteration draws the whole list, so the item rate is per box while the reported time is per
  // list.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(boxes.size()));
}

// SDL_gfx takes 16-bit coordinates, so values must lie within -32768 to 32767 to arrive unchanged.
Sint16 sint16(int value) { return static_cast<Sint16>(value); }

void BM_drawRect(benchmark::State& state) {
  drawBoxes(state, [](const Segment& s) { return drawRect(s.x1, s.y1, s.x2, s.y2, s.paint.rgb); });
}
void BM_gfx_rectangleColor(benchmark::State& state) {
  drawBoxes(state, [](const Segment& s) {
    return rectangleColor(screenSurface, sint16(s.x1), sint16(s.y1), sint16(s.x2), sint16(s.y2), s.paint.rgba);
  });
}

// The corner radius of 12 must stay equal to the one in BM_gfx_roundedBoxColor, or the two no
// longer draw comparable figures.
void BM_fillRoundedRect(benchmark::State& state) {
  drawBoxes(state, [](const Segment& s) { return fillRoundedRect(s.x1, s.y1, s.x2, s.y2, 12, s.paint.rgb); });
}
void BM_gfx_roundedBoxColor(benchmark::State& state) {
  drawBoxes(state, [](const Segment& s) {
    return roundedBoxColor(screenSurface, sint16(s.x1), sint16(s.y1), sint16(s.x2), sint16(s.y2), 12, s.paint.rgba);
  });
}

void BM_drawRoundedRect(benchmark::State& state) {
  drawBoxes(state, [](const Segment& s) { return drawRoundedRect(s.x1, s.y1, s.x2, s.y2, 12, s.paint.rgb); });
}
void BM_gfx_roundedRectangleColor(benchmark::State& state) {
  drawBoxes(state, [](const Segment& s) {
    return roundedRectangleColor(screenSurface, sint16(s.x1), sint16(s.y1), sint16(s.x2), sint16(s.y2), 12,
                                 s.paint.rgba);
  });
}

// The seeded lines, 9 pixels wide.
template <typename Draw>
void drawLines(benchmark::State& state, Draw draw) {
  const std::vector<Segment>& lines = benchShapes().lines;
  for (auto _ : state) {
    for (const Segment& s : lines) benchmark::DoNotOptimize(draw(s));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

// The width of 9 is repeated in BM_gfx_thickLineColor; change both together.
void BM_drawThickLine(benchmark::State& state) {
  drawLines(state, [](const Segment& s) { return drawThickLine(s.x1, s.y1, s.x2, s.y2, 9, s.paint.rgb); });
}
void BM_gfx_thickLineColor(benchmark::State& state) {
  drawLines(state, [](const Segment& s) {
    return thickLineColor(screenSurface, sint16(s.x1), sint16(s.y1), sint16(s.x2), sint16(s.y2), 9, s.paint.rgba);
  });
}

}  // namespace

// Benchmarks run and report in registration order, which puts each SDL_gfx counterpart right after
// the framework routine it is compared with.
BENCHMARK(BM_fillRectClippedScreen);
BENCHMARK(BM_fillRectClippedScreenTranslucent);
BENCHMARK(BM_gfx_boxRGBAScreenTranslucent);
BENCHMARK(BM_drawRect);
BENCHMARK(BM_gfx_rectangleColor);
BENCHMARK(BM_fillRoundedRect);
BENCHMARK(BM_gfx_roundedBoxColor);
BENCHMARK(BM_drawRoundedRect);
BENCHMARK(BM_gfx_roundedRectangleColor);
BENCHMARK(BM_drawThickLine);
BENCHMARK(BM_gfx_thickLineColor);
