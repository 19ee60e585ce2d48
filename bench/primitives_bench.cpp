// Each drawing primitive next to its SDL_gfx counterpart, both drawing the
// same seeded figures on the same screen surface.
#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include "bench/shapes.h"
#include "framework/display/detail/surface.h"
#include "framework/framework.h"

using namespace framework::detail;

namespace {

// The same opaque white in the two forms the text benchmarks need: the framework's record and
// SDL_gfx's packed word.
const RgbColor white(255, 255, 255);
constexpr Uint32 whiteRgba = 0xFFFFFFFFu;

// Runs draw on every figure of the list once per iteration.
template <typename Figure, typename Draw>
void drawAll(benchmark::State& state, const std::vector<Figure>& figures, Draw draw) {
  for (auto _ : state) {
    // DoNotOptimize needs a value, so draw must return something other than void; passing the
    // result through it also keeps the compiler from dropping the call.
    for (const Figure& figure : figures) benchmark::DoNotOptimize(draw(figure));
    benchmark::ClobberMemory();
  }
  // An item is one figure, so the reported rate is figures per second: an iteration over 4096
  // points adds 4096 items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(figures.size()));
}

void BM_setPixel(benchmark::State& state) {
  drawAll(state, benchShapes().points, [](const Point& p) {
    setPixel(p.x, p.y, p.paint.rgb);
    // A constant that only gives drawAll a value to pass on.
    return 0;
  });
}
void BM_gfx_pixelColor(benchmark::State& state) {
  // Uses the packed form made in advance with the figure, so no colour conversion is timed.
  drawAll(state, benchShapes().points,
          [](const Point& p) { return pixelColor(screenSurface, p.x, p.y, p.paint.rgba); });
}

// getPixel against what it replaces: SDL_GetRGB on the same word.
void BM_getPixel(benchmark::State& state) {
  // The colour read is the result itself; if it were not returned to drawAll, the compiler could
  // remove the read.
  drawAll(state, benchShapes().points, [](const Point& p) { return getPixel(p.x, p.y); });
}
void BM_sdl_getRGB(benchmark::State& state) {
  drawAll(state, benchShapes().points, [](const Point& p) {
    Rgb8Color color;
    // The word is fetched with screenWord, so the two read benchmarks visit the same pixels.
    // SDL_GetRGB writes through three pointers, and returning the whole record keeps all three
    // channels in use.
    SDL_GetRGB(screenWord(p.x, p.y), screenSurface->format, &color.r, &color.g, &color.b);
    return color;
  });
}

// from and to are drawn independently, so a span may run right to left (from 500 to 20, say), and
// both libraries are given the ends in that order.
void BM_drawHorizontalLine(benchmark::State& state) {
  drawAll(state, benchShapes().rows,
          [](const Span& s) { return drawHorizontalLine(s.fixed, s.from, s.to, s.paint.rgb); });
}
void BM_gfx_hlineColor(benchmark::State& state) {
  // hlineColor takes the two x ends first and the row last, hence fixed in third place.
  drawAll(state, benchShapes().rows,
          [](const Span& s) { return hlineColor(screenSurface, s.from, s.to, s.fixed, s.paint.rgba); });
}

// For columns fixed is x, and from and to are rows; both libraries take them in this order.
void BM_drawVerticalLine(benchmark::State& state) {
  drawAll(state, benchShapes().columns,
          [](const Span& s) { return drawVerticalLine(s.fixed, s.from, s.to, s.paint.rgb); });
}
void BM_gfx_vlineColor(benchmark::State& state) {
  drawAll(state, benchShapes().columns,
          [](const Span& s) { return vlineColor(screenSurface, s.fixed, s.from, s.to, s.paint.rgba); });
}

void BM_drawLine(benchmark::State& state) {
  drawAll(state, benchShapes().lines,
          [](const Segment& s) { return drawLine(s.x1, s.y1, s.x2, s.y2, s.paint.rgb); });
}
void BM_gfx_lineColor(benchmark::State& state) {
  drawAll(state, benchShapes().lines,
          [](const Segment& s) { return lineColor(screenSurface, s.x1, s.y1, s.x2, s.y2, s.paint.rgba); });
}

// The boxes' corners are already ordered, x1 <= x2 and y1 <= y2, so neither side is timed on
// swapped corners.
void BM_fillRect(benchmark::State& state) {
  drawAll(state, benchShapes().boxes,
          [](const Segment& s) { return fillRect(s.x1, s.y1, s.x2, s.y2, s.paint.rgb); });
}
void BM_gfx_boxColor(benchmark::State& state) {
  drawAll(state, benchShapes().boxes,
          [](const Segment& s) { return boxColor(screenSurface, s.x1, s.y1, s.x2, s.y2, s.paint.rgba); });
}

// The circles lie wholly on screen, so this pair measures drawing without any part cut off.
void BM_drawCircle(benchmark::State& state) {
  drawAll(state, benchShapes().circles, [](const Round& c) { return drawCircle(c.xc, c.yc, c.r, c.paint.rgb); });
}
void BM_gfx_circleColor(benchmark::State& state) {
  drawAll(state, benchShapes().circles,
          [](const Round& c) { return circleColor(screenSurface, c.xc, c.yc, c.r, c.paint.rgba); });
}

// Unlike the circles, disks may extend past an edge, so the time includes what each library does
// with the parts outside.
void BM_drawDisk(benchmark::State& state) {
  drawAll(state, benchShapes().disks, [](const Round& c) { return drawDisk(c.xc, c.yc, c.r, c.paint.rgb); });
}
void BM_gfx_filledCircleColor(benchmark::State& state) {
  drawAll(state, benchShapes().disks,
          [](const Round& c) { return filledCircleColor(screenSurface, c.xc, c.yc, c.r, c.paint.rgba); });
}

// One colour for all text: SDL_gfx keeps rendered glyphs only for the colour
// it last drew with, so changing colours would measure its glyph cache instead.
void BM_printText(benchmark::State& state) {
  drawAll(state, benchShapes().labels,
          [](const Label& l) { return printText(l.text, l.x, l.y, white, false, white, 0); });
}
void BM_gfx_stringColor(benchmark::State& state) {
  drawAll(state, benchShapes().labels,
          [](const Label& l) { return stringColor(screenSurface, l.x, l.y, l.text, whiteRgba); });
}

// Registration happens before main, but the functions run only after openScreen. Keep
// benchShapes() and screenSurface inside the function bodies: the figures depend on the screen's
// size.
BENCHMARK(BM_setPixel);
BENCHMARK(BM_gfx_pixelColor);
BENCHMARK(BM_getPixel);
BENCHMARK(BM_sdl_getRGB);
BENCHMARK(BM_drawHorizontalLine);
BENCHMARK(BM_gfx_hlineColor);
BENCHMARK(BM_drawVerticalLine);
BENCHMARK(BM_gfx_vlineColor);
BENCHMARK(BM_drawLine);
BENCHMARK(BM_gfx_lineColor);
BENCHMARK(BM_fillRect);
BENCHMARK(BM_gfx_boxColor);
BENCHMARK(BM_drawCircle);
BENCHMARK(BM_gfx_circleColor);
BENCHMARK(BM_drawDisk);
BENCHMARK(BM_gfx_filledCircleColor);
BENCHMARK(BM_printText);
BENCHMARK(BM_gfx_stringColor);

}  // namespace
