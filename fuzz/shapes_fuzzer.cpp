// The clipping shapes with arbitrary int arguments on a small screen of a
// size taken from the input: each one's pixel set equals the plain reference
// of the tests, its result says whether it drew, and nothing is written
// outside the screen. Blending is held against its formulas; under a draw alpha
// below 255 each pixel of the set is the background mixed with the ink once.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/display/detail/simd_paths.h"
#include "framework/framework.h"
#include "fuzz_support.h"
#include "tests/reference/guarded_screen.h"
#include "tests/reference/shapes_reference.h"
#include "tests/reference/wide_shapes_reference.h"

namespace {

// Shared by the helpers below. LLVMFuzzerTestOneInput opens it at the input's size before the
// first drawOne and closes it after the last, so nothing here may draw or read screenWidth outside
// that span.
GuardedScreen screen;

// Differs from the wall colour RgbColor(1, 2, 3) of the flood fill case, which picks between the
// two as its fill colour.
const RgbColor ink(200, 120, 40);

// This input's draw alpha (any int, mostly 255) and the background it mixes over.
int alpha = 255;
// Set once per input, before the first drawOne; its channels come from single bytes and so stay
// within 0 to 255.
RgbColor background;

// Draws with draw() under the draw alpha on a screen of the background and checks
// it against reference(), plotted in the mixed ink's word into the canvas.
template <typename Draw, typename Reference>
void compare(Draw draw, Reference reference, const char* what) {
  // The canvas has to start from this background too: below, only the expected pixels are plotted
  // into it, yet the whole screen is compared.
  screen.clear(GuardedScreen::word(background));
  // The alpha is in force for this one draw only. Cases of drawOne that bypass compare() rely on
  // finding it at 255 again.
  setDrawAlpha(alpha);
  const bool result = draw();
  setDrawAlpha(255);
  require(screen.guardsStand(), "nothing is written outside the screen");
  ReferenceGrid grid(screenWidth, screenHeight);
  reference(grid);
  const auto expected = grid.plotted();
  ReferenceCanvas& canvas = screen.canvas();
  // The canvas takes the finished mix, so plotting a pixel twice changes nothing there, while a
  // draw that mixes a pixel twice is caught. With red 0 under ink 200 at alpha 128, one mix gives
  // (200 * 128 + 127) / 255 = 100; a second would give 150.
  canvas.setInk(GuardedScreen::word(mixColors(background, ink, alpha)));
  for (const auto& [x, y] : expected) canvas.plot(x, y);
  require(screen.matchesCanvas(), what);
  // The result follows the pixel set, not the visible change: at alpha 0 the screen keeps its
  // background, yet a shape with pixels on the screen must still return true.
  require(result == !expected.empty(), "the result says whether a pixel was drawn");
}

// The expected mix of one channel: the low 8 bits of each side, weighted by the amount clamped to
// 0 to 255. Adding 127 before dividing by 255 rounds to nearest: from 0 to 1, amount 127 gives 254
// / 255 = 0 and amount 128 gives 255 / 255 = 1.
int mixedChannel(std::int32_t a, std::int32_t b, int amount) {
  const long long clamped = std::clamp(amount, 0, 255);
  return static_cast<int>(((a & 255) * (255 - clamped) + (b & 255) * clamped + 127) / 255);
}

// Works on colour values alone and never touches the screen. Amounts may be negative or above 255,
// which the formula clamps.
void checkBlending(FuzzedDataProvider& input) {
  const RgbColor a = consumeColor(input);
  const RgbColor b = consumeColor(input);
  const int amount = consumeInt(input, 300);
  const RgbColor mixed = mixColors(a, b, amount);
  require(mixed.r == mixedChannel(a.r, b.r, amount) && mixed.g == mixedChannel(a.g, b.g, amount) &&
              mixed.b == mixedChannel(a.b, b.b, amount),
          "mixColors rounds the mix of the low 8 bits");
  const RgbColor sum = addColorsClamped(a, b);
  // Sums in long long, so two large channels cannot overflow before the clamp. Unlike the mix, the
  // whole channel value counts: 300 + 0 must give 255, not the 44 left in its low 8 bits.
  auto clampedSum = [](long long x, long long y) { return std::clamp(x + y, 0LL, 255LL); };
  require(sum.r == clampedSum(a.r, b.r) && sum.g == clampedSum(a.g, b.g) && sum.b == clampedSum(a.b, b.b),
          "addColorsClamped clamps the channel sums");
}

// Reads a shape's arguments into constants first and only then draws, so the framework call and
// its reference see the same values. Each case that draws resets the screen itself, so the calls
// of one input do not build on each other.
void drawOne(FuzzedDataProvider& input) {
  // Three times the longer side, 96 on a 32 by 24 screen. It also caps the radii whose references
  // walk step by step.
  const int span = 3 * std::max(screenWidth, screenHeight);
  auto coordinate = [&] { return consumeInt(input, span); };
  switch (input.ConsumeIntegralInRange(0, 11)) {
    case 0: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      const int x3 = coordinate(), y3 = coordinate();
      compare(
          [&] { return fillTriangle(x1, y1, x2, y2, x3, y3, ink); },
          [&](ReferenceGrid& grid) { referenceFillTriangle(grid, x1, y1, x2, y2, x3, y3); },
          "fillTriangle fills the reference's pixels");
      compare(
          [&] { return drawTriangle(x1, y1, x2, y2, x3, y3, ink); },
          [&](ReferenceGrid& grid) {
            // Neighbouring edges share a corner, so it is plotted twice here, but under a draw
            // alpha the framework must still mix it only once.
            referenceLine(grid, x1, y1, x2, y2);
            referenceLine(grid, x2, y2, x3, y3);
            referenceLine(grid, x3, y3, x1, y1);
          },
          "drawTriangle draws its three edges' walks");
      break;
    }
    case 1: {
      // Small counts are legal: 0 must draw nothing, 1 gives a line from the point to itself, and
      // 2 gives the same edge there and back.
      const int count = input.ConsumeIntegralInRange(0, 8);
      std::vector<int> xs, ys;
      for (int i = 0; i < count; ++i) {
        xs.push_back(coordinate());
        ys.push_back(coordinate());
      }
      compare(
          [&] { return fillPolygon(xs.data(), ys.data(), count, ink); },
          [&](ReferenceGrid& grid) { referenceFillPolygon(grid, xs.data(), ys.data(), count); },
          "fillPolygon fills the reference's pixels");
      compare(
          [&] { return drawPolygon(xs.data(), ys.data(), count, ink); },
          [&](ReferenceGrid& grid) {
            // With count 0 the body never runs, so the modulo never divides by zero.
            for (int i = 0; i < count; ++i)
              referenceLine(grid, xs[i], ys[i], xs[(i + 1) % count], ys[(i + 1) % count]);
          },
          "drawPolygon draws its edges' walks");
      break;
    }
    case 2:
    case 3: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      compare(
          [&] { return drawLineClipped(x1, y1, x2, y2, ink); },
          [&](ReferenceGrid& grid) { referenceLine(grid, x1, y1, x2, y2); },
          "drawLineClipped draws the on-screen steps of the walk");
      break;
    }
    case 4: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      compare(
          [&] { return fillRectClipped(x1, y1, x2, y2, ink); },
          [&](ReferenceGrid& grid) {
            // Scans the screen, not the rectangle, so extreme corners cost no extra time. Corners
            // may come in either order and both ends belong: x1 = 5, x2 = 2 covers the four
            // columns 2 to 5.
            for (int y = 0; y < screenHeight; ++y)
              for (int x = 0; x < screenWidth; ++x)
                if (x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) &&
                    y <= std::max(y1, y2))
                  grid.plot(x, y);
          },
          "fillRectClipped fills the rectangle cut to the screen");
      break;
    }
    case 5: {
      const int xc = coordinate(), yc = coordinate();
      const int r = input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 2 * span) : coordinate();
      // The reference steps the whole circle: only radii it walks quickly are compared.
      if (r > 4 * span) {
        // Only the guards are checked here; the pixels and the result are not compared.
        screen.clear(0);
        drawCircleClipped(xc, yc, r, ink);
        require(screen.guardsStand(), "nothing is written outside the screen");
        break;
      }
      compare(
          [&] { return drawCircleClipped(xc, yc, r, ink); },
          [&](ReferenceGrid& grid) { referenceCircle(grid, xc, yc, r); },
          "drawCircleClipped draws the on-screen points of the circle");
      break;
    }
    case 6: {
      const int cx = coordinate(), cy = coordinate();
      const bool small = input.ConsumeBool();
      const int rx = small ? input.ConsumeIntegralInRange(-1, span) : coordinate();
      const int ry = small ? input.ConsumeIntegralInRange(-1, span) : coordinate();
      // Radii walked step by step are compared with the stepped walk where it
      // runs quickly, radii past the walk with the inside test the framework
      // switches to.
      const long long walk = static_cast<long long>(rx) + ry;
      // Together with the next test this makes three ranges. At span 96, a radius sum up to 384 is
      // compared with the walk, a sum from 385 to 4194304 is only checked against the guards, and
      // a larger one is compared with the inside test.
      const bool walked = walk <= (1 << 22);
      if (walked && walk > 4 * span) {
        screen.clear(0);
        input.ConsumeBool() ? fillEllipse(cx, cy, rx, ry, ink) : drawEllipse(cx, cy, rx, ry, ink);
        require(screen.guardsStand(), "nothing is written outside the screen");
        break;
      }
      compare(
          [&] { return fillEllipse(cx, cy, rx, ry, ink); },
          [&](ReferenceGrid& grid) {
            walked ? referenceFillEllipseWalk(grid, cx, cy, rx, ry) : referenceFillEllipse(grid, cx, cy, rx, ry);
          },
          "fillEllipse fills the reference's pixels");
      compare(
          [&] { return drawEllipse(cx, cy, rx, ry, ink); },
          [&](ReferenceGrid& grid) {
            walked ? referenceDrawEllipseWalk(grid, cx, cy, rx, ry) : referenceDrawEllipse(grid, cx, cy, rx, ry);
          },
          "drawEllipse draws the reference's outline");
      break;
    }
    // Does not use compare(), because a fill depends on what is already on the screen. The vector
    // words is the model: it seeds the screen and later holds the expected outcome.
    case 7: {
      // Walls from the input's bits, then a fill from a seed anywhere.
      std::vector<std::uint32_t> words(static_cast<std::size_t>(screenWidth) * screenHeight);
      const Uint32 wall = screenPixelValue(RgbColor(1, 2, 3));
      for (std::size_t i = 0; i < words.size(); i += 8) {
        // One input byte sets eight pixels, lowest bit first. A 5 by 3 screen has 15 words and
        // takes two bytes; the bound on k drops the last bit.
        const auto bits = input.ConsumeIntegral<std::uint8_t>();
        for (std::size_t k = 0; k < 8 && i + k < words.size(); ++k) words[i + k] = (bits >> k) & 1 ? wall : 0;
      }
      ReferenceCanvas& canvas = screen.canvas();
      for (int y = 0; y < screenHeight; ++y)
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(y) * screenWidth, screenWidth,
                    canvas.row(y));
      screen.copyFromCanvas();
      const int x = input.ConsumeBool() ? coordinate() : input.ConsumeIntegralInRange(0, screenWidth - 1);
      const int y = input.ConsumeBool() ? coordinate() : input.ConsumeIntegralInRange(0, screenHeight - 1);
      // Filling with the wall's own colour also covers seeds that lie on a wall, where the region
      // already has the fill colour.
      const RgbColor color = input.ConsumeBool() ? ink : RgbColor(1, 2, 3);
      // Fills the region in words as well as counting it, which is why words is copied to the
      // canvas again after the framework's fill.
      const int expected = referenceFloodFill(words, screenWidth, screenHeight, x, y, screenPixelValue(color));
      require(floodFill(x, y, color) == expected, "floodFill counts the region's pixels");
      require(screen.guardsStand(), "nothing is written outside the screen");
      for (int y = 0; y < screenHeight; ++y)
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(y) * screenWidth, screenWidth,
                    canvas.row(y));
      require(screen.matchesCanvas(), "floodFill changes exactly the region");
      break;
    }
    case 8: {
      const int x = coordinate(), y = coordinate();
      const RgbColor color = consumeColor(input);
      const int amount = consumeInt(input, 300);
      screen.clear(screenPixelValue(RgbColor(90, 160, 230)));
      // Its own blend, whatever the draw alpha.
      setDrawAlpha(input.ConsumeIntegral<int>());
      setPixelBlended(x, y, color, amount);
      setDrawAlpha(255);
      require(screen.guardsStand(), "nothing is written outside the screen");
      const Uint32 expected = screenPixelValue(mixColors(RgbColor(90, 160, 230), color, amount));
      const bool on = x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
      // The test of on comes first so that pixel() is not asked for a point outside the screen.
      require(!on || screen.pixel(x, y) == expected, "setPixelBlended mixes over the pixel");
      break;
    }
    case 9: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      // Radii the reference's literal disk walk can take; widths of any size.
      const int radius = input.ConsumeIntegralInRange(-2, span);
      const int width = input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, span) : coordinate();
      compare([&] { return drawRect(x1, y1, x2, y2, ink); },
              [&](ReferenceGrid& grid) { referenceDrawRect(grid, x1, y1, x2, y2); },
              "drawRect draws the rectangle's border");
      compare([&] { return drawThickLine(x1, y1, x2, y2, width, ink); },
              [&](ReferenceGrid& grid) {
                // Widths of 1 and below, negative ones included, are expected to draw the plain
                // line walk.
                if (width <= 1) return referenceLine(grid, x1, y1, x2, y2);
                referenceThickLine(grid, x1, y1, x2, y2, width);
              },
              "drawThickLine draws the capsule's pixels");
      compare([&] { return fillRoundedRect(x1, y1, x2, y2, radius, ink); },
              [&](ReferenceGrid& grid) { referenceFillRoundedRect(grid, x1, y1, x2, y2, radius); },
              "fillRoundedRect fills the rounded rectangle");
      compare([&] { return drawRoundedRect(x1, y1, x2, y2, radius, ink); },
              [&](ReferenceGrid& grid) { referenceDrawRoundedRect(grid, x1, y1, x2, y2, radius); },
              "drawRoundedRect draws the sides and the corner arcs");
      break;
    }
    case 10: {
      const int cx = coordinate(), cy = coordinate();
      // Both radii stay within span, so their sum is at most 2 * span; only the thickness may be
      // any int.
      const int rx = input.ConsumeIntegralInRange(-1, span), ry = input.ConsumeIntegralInRange(-1, span);
      const int thickness = input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, span) : coordinate();
      compare([&] { return drawEllipseRing(cx, cy, rx, ry, thickness, ink); },
              [&](ReferenceGrid& grid) { referenceEllipseRing(grid, cx, cy, rx, ry, thickness); },
              "drawEllipseRing draws the outer fill without the inner");
      break;
    }
    default:
      checkBlending(input);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(1, 32);
  const int height = input.ConsumeIntegralInRange(1, 24);
  // Has to come before drawOne, which derives its coordinate range and grids from screenWidth and
  // screenHeight.
  screen.open(width, height, 0);
  // Any path the pen's fills and blends can take; one this processor lacks leaves the path as it was.
  framework::detail::setSimdPath(input.PickValueInArray(framework::detail::allSimdPaths));
  alpha = input.ConsumeBool() ? 255 : consumeInt(input, 300);
  background = RgbColor(input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint8_t>(),
                        input.ConsumeIntegral<std::uint8_t>());
  // Ends early once the input is used up, since further calls would have no bytes left to vary
  // their arguments.
  for (int calls = 0; calls < 4 && input.remaining_bytes() > 0; ++calls) drawOne(input);
  // The screen is global and the fuzzer calls this function many times in one process, so each
  // input closes what it opened.
  screen.close();
  return 0;
}
