// The primitives on a 640x400 canvas beside the same calls on the screen, and
// drawCanvas of a 640x400 canvas onto the screen beside its peers: a memcpy of
// the same bytes (opaque), drawImageKeyed and drawImageBlended of an image of
// the same words.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench/shapes.h"
#include "framework/framework.h"

namespace {

const RgbColor white(255, 255, 255);
const RgbColor key(255, 0, 255);

// The canvas is made on the first call and then shared by every canvas case here, so what one
// benchmark draws is still there when the next one starts.
Canvas& screenSizedCanvas() {
  static Canvas canvas(640, 400);
  return canvas;
}

// Runs draw on every figure once per iteration, with the canvas as the
// target or the screen.
template <typename Figure, typename Draw>
void drawAllOn(benchmark::State& state, bool onCanvas, const std::vector<Figure>& figures, Draw draw) {
  // The target is chosen before the timed loop, so switching it costs nothing in the result. A
  // null pointer stands for the screen.
  setDrawTarget(onCanvas ? &screenSizedCanvas() : nullptr);
  for (auto _ : state) {
    // The result is handed to DoNotOptimize so that the call can't be dropped, which means draw
    // has to return a value.
    for (const Figure& figure : figures) benchmark::DoNotOptimize(draw(figure));
    benchmark::ClobberMemory();
  }
  // The drawCanvas and drawImage benchmarks below never set a target, so the screen has to be
  // selected again here.
  setDrawTarget(nullptr);
  // One figure counts as one item: 100 iterations over 256 figures report 25600 items, so lists of
  // different lengths can still be compared.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(figures.size()));
}

void BM_target_setPixel(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().points, [](const Point& p) {
    setPixel(p.x, p.y, p.paint.rgb);
    // The returned 0 only gives drawAllOn a value to pass to DoNotOptimize.
    return 0;
  });
}
void BM_target_getPixel(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().points, [](const Point& p) { return getPixel(p.x, p.y); });
}
void BM_target_drawHorizontalLine(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().rows,
            [](const Span& s) { return drawHorizontalLine(s.fixed, s.from, s.to, s.paint.rgb); });
}
void BM_target_drawVerticalLine(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().columns,
            [](const Span& s) { return drawVerticalLine(s.fixed, s.from, s.to, s.paint.rgb); });
}
void BM_target_drawLine(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().lines,
            [](const Segment& s) { return drawLine(s.x1, s.y1, s.x2, s.y2, s.paint.rgb); });
}
void BM_target_fillRect(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().boxes,
            [](const Segment& s) { return fillRect(s.x1, s.y1, s.x2, s.y2, s.paint.rgb); });
}
void BM_target_drawCircle(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().circles,
            [](const Round& c) { return drawCircle(c.xc, c.yc, c.r, c.paint.rgb); });
}
void BM_target_drawDisk(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().disks, [](const Round& c) { return drawDisk(c.xc, c.yc, c.r, c.paint.rgb); });
}
void BM_target_printText(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().labels,
            [](const Label& l) { return printText(l.text, l.x, l.y, white, false, white, 0); });
}
void BM_target_fillEllipse(benchmark::State& state, bool onCanvas) {
  // The second radius is about half the first: r = 20 gives 11. The added 1 keeps it at 1 or more
  // for small circles, as r = 1 gives 0 + 1.
  drawAllOn(state, onCanvas, benchShapes().circles,
            [](const Round& c) { return fillEllipse(c.xc, c.yc, c.r, c.r / 2 + 1, c.paint.rgb); });
}
void BM_target_fillTriangle(benchmark::State& state, bool onCanvas) {
  drawAllOn(state, onCanvas, benchShapes().lines, [](const Segment& s) {
    // The third corner (x1, y2) makes a right-angled triangle with the segment as its long side:
    // (10, 10)-(50, 30) gets its corner at (10, 30). A horizontal or vertical segment gives a flat
    // triangle.
    return fillTriangle(s.x1, s.y1, s.x2, s.y2, s.x1, s.y2, s.paint.rgb);
  });
}
// Two colours in turn, so that every fill changes every word.
void BM_target_floodFill(benchmark::State& state, bool onCanvas) {
  const std::vector<RgbColor> colours = {RgbColor(10, 20, 30), RgbColor(30, 20, 10)};
  // The target is set here as well as in drawAllOn, because the clear below has to reach the
  // surface that will be filled.
  setDrawTarget(onCanvas ? &screenSizedCanvas() : nullptr);
  // The surface starts in the last colour of the list, so the first fill, with colours[0], already
  // finds another colour. Each iteration ends on colours[1] again, which keeps this true for the
  // next one.
  clearScreen(colours[1]);
  drawAllOn(state, onCanvas, colours, [](RgbColor c) { return floodFill(320, 200, c); });
}

// A 640x400 picture of sprites: opaque insides, soft rims, the key colour
// with alpha 0 around them.
const std::vector<std::int32_t>& bigPicture() {
  // The picture is built by the first call and kept. The fixed seed gives the same pixels in every
  // run, so timings of different runs draw the same data.
  static const std::vector<std::int32_t> pixels = [] {
    std::mt19937 random(400);
    std::vector<std::int32_t> made(640 * 400);
    // The sprites repeat every 64 pixels: ten columns fill the 640 exactly, while 400 rows hold
    // six full sprites and the top 16 rows of a seventh.
    for (int x = 0; x < 640; ++x)
      for (int y = 0; y < 400; ++y) {
        // Doubled coordinates put the centre between pixels 31 and 32 without fractions: 0 gives
        // -63, 31 gives -1, 32 gives 1 and 63 gives 63.
        const int dx = 2 * (x % 64) - 63, dy = 2 * (y % 64) - 63;
        const int distance = dx * dx + dy * dy;
        // As distances are doubled, 62 and 54 mean radii of 31 and 27 pixels. The middle of an
        // edge has 63 * 63 + 1 = 3970, above 3844, so alpha is 0; a pixel beside the centre has 1
        // + 1 = 2, so alpha is 255.
        const std::uint32_t alpha = distance > 62 * 62 ? 0 : distance > 54 * 54 ? 128 : 255;
        const std::uint32_t colour = alpha == 0 ? 0xFF00FFu : random() & 0xFFFFFF;
        // Words are stored column by column, so (1, 0) is at index 400, and alpha goes in the top
        // byte: alpha 128 with colour 0x102030 makes 0x80102030.
        made[static_cast<std::size_t>(x * 400 + y)] = static_cast<std::int32_t>(alpha << 24 | colour);
      }
    return made;
  }();
  return pixels;
}

const Canvas& bigCanvas() {
  // The canvas is made from the very words that the drawImage benchmarks draw, so both sides of a
  // comparison meet the same mix of key, soft and opaque pixels.
  static const Canvas canvas = canvasFromImage(bigPicture().data(), 640, 400);
  return canvas;
}

void BM_drawCanvasOpaque(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawCanvas(bigCanvas(), 0, 0));
  // This is 1,024,000 bytes an iteration, the same amount as BM_memcpyCanvasBytes reports, so the
  // two rates compare directly.
  state.SetBytesProcessed(state.iterations() * 640 * 400 * 4);
}
void BM_memcpyCanvasBytes(benchmark::State& state) {
  // The buffers are static because the library may call this function several times while it
  // settles the iteration count; they are allocated and filled just once.
  static std::vector<std::uint32_t> source(640 * 400, 0x123456), target(640 * 400);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size() * 4);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 400 * 4);
}
void BM_drawCanvasKeyed(benchmark::State& state) {
  // The key is the colour that bigPicture puts around its sprites.
  for (auto _ : state) benchmark::DoNotOptimize(drawCanvas(bigCanvas(), 0, 0, ImageBlend::keyed, key));
}
void BM_drawImageKeyed640x400(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawImageKeyed(bigPicture().data(), 640, 400, 0, 0, key));
}
void BM_drawCanvasBlended(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawCanvas(bigCanvas(), 0, 0, ImageBlend::alpha));
}
void BM_drawImageBlended640x400(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawImageBlended(bigPicture().data(), 640, 400, 0, 0));
}

}  // namespace

// The second argument becomes the end of the reported name, as in BM_target_setPixel/screen, and
// the third is passed as onCanvas. The two have to agree, or a result is listed under the wrong
// target.
BENCHMARK_CAPTURE(BM_target_setPixel, screen, false);
BENCHMARK_CAPTURE(BM_target_setPixel, canvas, true);
BENCHMARK_CAPTURE(BM_target_getPixel, screen, false);
BENCHMARK_CAPTURE(BM_target_getPixel, canvas, true);
BENCHMARK_CAPTURE(BM_target_drawHorizontalLine, screen, false);
BENCHMARK_CAPTURE(BM_target_drawHorizontalLine, canvas, true);
BENCHMARK_CAPTURE(BM_target_drawVerticalLine, screen, false);
BENCHMARK_CAPTURE(BM_target_drawVerticalLine, canvas, true);
BENCHMARK_CAPTURE(BM_target_drawLine, screen, false);
BENCHMARK_CAPTURE(BM_target_drawLine, canvas, true);
BENCHMARK_CAPTURE(BM_target_fillRect, screen, false);
BENCHMARK_CAPTURE(BM_target_fillRect, canvas, true);
BENCHMARK_CAPTURE(BM_target_drawCircle, screen, false);
BENCHMARK_CAPTURE(BM_target_drawCircle, canvas, true);
BENCHMARK_CAPTURE(BM_target_drawDisk, screen, false);
BENCHMARK_CAPTURE(BM_target_drawDisk, canvas, true);
BENCHMARK_CAPTURE(BM_target_printText, screen, false);
BENCHMARK_CAPTURE(BM_target_printText, canvas, true);
BENCHMARK_CAPTURE(BM_target_fillEllipse, screen, false);
BENCHMARK_CAPTURE(BM_target_fillEllipse, canvas, true);
BENCHMARK_CAPTURE(BM_target_fillTriangle, screen, false);
BENCHMARK_CAPTURE(BM_target_fillTriangle, canvas, true);
BENCHMARK_CAPTURE(BM_target_floodFill, screen, false);
BENCHMARK_CAPTURE(BM_target_floodFill, canvas, true);
BENCHMARK(BM_drawCanvasOpaque);
BENCHMARK(BM_memcpyCanvasBytes);
BENCHMARK(BM_drawCanvasKeyed);
BENCHMARK(BM_drawImageKeyed640x400);
BENCHMARK(BM_drawCanvasBlended);
BENCHMARK(BM_drawImageBlended640x400);
