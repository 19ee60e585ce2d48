// Triangles, polygons, ellipses and flood fill next to their SDL_gfx
// counterparts, both drawing the same seeded figures on the same screen.
#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/shapes.h"
#include "framework/framework.h"

namespace {

// How many figures of each kind are made, and so the number of items in one iteration over a list.
constexpr int figureCount = 256;

struct Trio {
  Sint16 xs[3], ys[3];
  Paint paint;
};

// Holds the same corners twice, as Sint16 for SDL_gfx and as int for the framework, so that
// neither benchmark spends time converting arrays.
struct Star {
  static constexpr int points = 10;
  Sint16 xs[points], ys[points];
  int intXs[points], intYs[points];
  Paint paint;
};

struct Oval {
  int cx, cy, rx, ry;
  Paint paint;
};

struct Figures {
  std::vector<Trio> triangles;  // On screen, up to 200 pixels across
  std::vector<Star> stars;      // Ten points about a centre, wholly on screen
  std::vector<Oval> ovals;      // Wholly on screen, radii up to 100 by 100
};

// Builds both forms from the same three draws: (10, 120, 250) gives the packed word 0x0A78FAFF,
// with alpha fixed at 255.
Paint paintOf(std::mt19937& random) {
  std::uniform_int_distribution<int> channel(0, 255);
  const int r = channel(random), g = channel(random), b = channel(random);
  return {RgbColor(r, g, b), static_cast<Uint32>(r) << 24 | static_cast<Uint32>(g) << 16 |
                                 static_cast<Uint32>(b) << 8 | 0xFFu};
}

// One engine serves all three kinds in turn, so a changed draw for one kind also alters the
// figures that follow it.
Figures makeFigures() {
  std::mt19937 random(1616);
  auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Figures figures;
  for (int i = 0; i < figureCount; ++i) {
    Trio t;
    // Leaves room for the 200-pixel offsets below: at a width of 640 left is at most 439, and a
    // corner at most 639.
    const int left = between(0, screenWidth - 201), top = between(0, screenHeight - 201);
    // The corners are independent, so they come in either winding order and may coincide or lie on
    // one line.
    for (int k = 0; k < 3; ++k) {
      t.xs[k] = static_cast<Sint16>(left + between(0, 200));
      t.ys[k] = static_cast<Sint16>(top + between(0, 200));
    }
    t.paint = paintOf(random);
    figures.triangles.push_back(t);

    Star s;
    // The centre stays 100 pixels from the edges, matching the longest reach: at 640x400 x spans
    // 100 to 539 and y 100 to 299.
    const int cx = between(100, screenWidth - 101), cy = between(100, screenHeight - 101);
    const double turn = between(0, 359) * 3.14159265358979 / 180.0;
    for (int k = 0; k < Star::points; ++k) {
      // Even corners lie far out and odd ones close in. The two ranges do not overlap, so the
      // outline always alternates and the polygon has five tips with notches between them.
      const double reach = k % 2 == 0 ? between(60, 100) : between(20, 50);
      // Ten corners are 36 degrees apart; with a turn of 90 degrees, corner 3 lies at 198.
      const double angle = turn + k * 2.0 * 3.14159265358979 / Star::points;
      // Rounded to the nearest pixel before being copied to Sint16, so both libraries get
      // identical corners.
      s.intXs[k] = cx + static_cast<int>(std::lround(reach * std::cos(angle)));
      s.intYs[k] = cy + static_cast<int>(std::lround(reach * std::sin(angle)));
      s.xs[k] = static_cast<Sint16>(s.intXs[k]);
      s.ys[k] = static_cast<Sint16>(s.intYs[k]);
    }
    s.paint = paintOf(random);
    figures.stars.push_back(s);

    // A radius may be 0, so the list can hold ovals flattened to a line or a single point.
    const int rx = between(0, 100), ry = between(0, 100);
    // The radii bound the centre: with rx = 100 at a width of 640, cx lies between 100 and 539,
    // and the oval touches the edge at most.
    figures.ovals.push_back({between(rx, screenWidth - 1 - rx), between(ry, screenHeight - 1 - ry), rx, ry,
                             paintOf(random)});
  }
  return figures;
}

// Built on the first call, which comes from a running benchmark and so after openScreen;
// makeFigures needs the screen's size.
const Figures& figures() {
  static const Figures made = makeFigures();
  return made;
}

// Runs draw on every figure of the list once per iteration.
template <typename Figure, typename Draw>
void drawAll(benchmark::State& state, const std::vector<Figure>& list, Draw draw) {
  for (auto _ : state) {
    // The result goes to DoNotOptimize, so a lambda passed as draw must return a value.
    for (const Figure& figure : list) benchmark::DoNotOptimize(draw(figure));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}

void BM_fillTriangle(benchmark::State& state) {
  drawAll(state, figures().triangles, [](const Trio& t) {
    return fillTriangle(t.xs[0], t.ys[0], t.xs[1], t.ys[1], t.xs[2], t.ys[2], t.paint.rgb);
  });
}
void BM_gfx_filledTrigonColor(benchmark::State& state) {
  drawAll(state, figures().triangles, [](const Trio& t) {
    return filledTrigonColor(screenSurface, t.xs[0], t.ys[0], t.xs[1], t.ys[1], t.xs[2], t.ys[2], t.paint.rgba);
  });
}

void BM_drawTriangle(benchmark::State& state) {
  drawAll(state, figures().triangles, [](const Trio& t) {
    return drawTriangle(t.xs[0], t.ys[0], t.xs[1], t.ys[1], t.xs[2], t.ys[2], t.paint.rgb);
  });
}
void BM_gfx_trigonColor(benchmark::State& state) {
  drawAll(state, figures().triangles, [](const Trio& t) {
    return trigonColor(screenSurface, t.xs[0], t.ys[0], t.xs[1], t.ys[1], t.xs[2], t.ys[2], t.paint.rgba);
  });
}

void BM_fillPolygon(benchmark::State& state) {
  // The framework reads the int arrays here, and the SDL_gfx benchmark below reads the Sint16
  // copies of the same corners.
  drawAll(state, figures().stars,
          [](const Star& s) { return fillPolygon(s.intXs, s.intYs, Star::points, s.paint.rgb); });
}
void BM_gfx_filledPolygonColor(benchmark::State& state) {
  drawAll(state, figures().stars, [](const Star& s) {
    return filledPolygonColor(screenSurface, s.xs, s.ys, Star::points, s.paint.rgba);
  });
}

void BM_drawPolygon(benchmark::State& state) {
  drawAll(state, figures().stars,
          [](const Star& s) { return drawPolygon(s.intXs, s.intYs, Star::points, s.paint.rgb); });
}
void BM_gfx_polygonColor(benchmark::State& state) {
  drawAll(state, figures().stars,
          [](const Star& s) { return polygonColor(screenSurface, s.xs, s.ys, Star::points, s.paint.rgba); });
}

void BM_drawEllipse(benchmark::State& state) {
  drawAll(state, figures().ovals, [](const Oval& o) { return drawEllipse(o.cx, o.cy, o.rx, o.ry, o.paint.rgb); });
}
void BM_gfx_ellipseColor(benchmark::State& state) {
  drawAll(state, figures().ovals, [](const Oval& o) {
    // The casts lose nothing, since centres and radii are kept within the screen by makeFigures.
    return ellipseColor(screenSurface, static_cast<Sint16>(o.cx), static_cast<Sint16>(o.cy),
                        static_cast<Sint16>(o.rx), static_cast<Sint16>(o.ry), o.paint.rgba);
  });
}

void BM_fillEllipse(benchmark::State& state) {
  drawAll(state, figures().ovals, [](const Oval& o) { return fillEllipse(o.cx, o.cy, o.rx, o.ry, o.paint.rgb); });
}
void BM_gfx_filledEllipseColor(benchmark::State& state) {
  drawAll(state, figures().ovals, [](const Oval& o) {
    return filledEllipseColor(screenSurface, static_cast<Sint16>(o.cx), static_cast<Sint16>(o.cy),
                              static_cast<Sint16>(o.rx), static_cast<Sint16>(o.ry), o.paint.rgba);
  });
}

// The whole empty screen, filled in two colours in turn so that every
// iteration changes every pixel.
void BM_floodFillScreen(benchmark::State& state) {
  // Earlier benchmarks leave figures on the screen; without one uniform colour the fill from the
  // centre could stop at their outlines.
  clearScreen(RgbColor());
  const RgbColor colors[2] = {RgbColor(200, 40, 90), RgbColor(10, 120, 250)};
  int turn = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(floodFill(screenWidth / 2, screenHeight / 2, colors[turn]));
    // Switches between 0 and 1, so each fill meets the other colour. Filling with the same one
    // twice would leave nothing to change.
    turn = 1 - turn;
    benchmark::ClobberMemory();
  }
  // Items are pixels here, not figures: 640 * 400 gives 256000 per iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(screenWidth) * screenHeight);
}

}  // namespace

// Each framework routine is registered just before its SDL_gfx counterpart, which puts the two
// side by side in the results; the flood fill stands alone.
BENCHMARK(BM_fillTriangle);
BENCHMARK(BM_gfx_filledTrigonColor);
BENCHMARK(BM_drawTriangle);
BENCHMARK(BM_gfx_trigonColor);
BENCHMARK(BM_fillPolygon);
BENCHMARK(BM_gfx_filledPolygonColor);
BENCHMARK(BM_drawPolygon);
BENCHMARK(BM_gfx_polygonColor);
BENCHMARK(BM_drawEllipse);
BENCHMARK(BM_gfx_ellipseColor);
BENCHMARK(BM_fillEllipse);
BENCHMARK(BM_gfx_filledEllipseColor);
BENCHMARK(BM_floodFillScreen);
