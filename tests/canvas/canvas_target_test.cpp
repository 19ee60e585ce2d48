// The draw target: switching between canvases and the screen, nesting,
// destroying and moving the target, canvas sizes, and the "over" rule of the
// blended routines on canvases of any alpha.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../reference/image_reference.h"
#include "framework/display/detail/simd_paths.h"
#include "canvas_support.h"

using framework::detail::SimdPath;
using framework::detail::simdPath;
using framework::detail::setSimdPath;

namespace {

// The words of a canvas, row-major.
std::vector<std::uint32_t> wordsOf(Canvas& canvas) {
  // Reading goes through the draw target, so the previous one is remembered and put back. A caller
  // can use this in the middle of drawing without losing its target.
  Canvas* const previous = drawTarget();
  setDrawTarget(&canvas);
  std::vector<std::uint32_t> words = targetWords();
  setDrawTarget(previous);
  return words;
}

// A canvas of row-major words.
Canvas canvasOfWords(const std::vector<std::uint32_t>& words, int width, int height) {
  // canvasFromImage takes column-major pixels, so this undoes the reordering in targetWords:
  // wordsOf on the new canvas gives the same words back.
  std::vector<std::int32_t> pixels(words.size());
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      pixels[static_cast<std::size_t>(x * height + y)] = static_cast<std::int32_t>(words[static_cast<std::size_t>(y * width + x)]);
  return canvasFromImage(pixels.data(), width, height);
}

// Interleaves drawing on two canvases and the screen, then compares each canvas with one drawn
// without interruption. A figure landing on the wrong target, or a stale size after a switch,
// shows up as a difference.
TEST(CanvasTarget, SwitchingBackAndForthDrawsEachPartWhereItBelongs) {
  paintScreenBackground();
  Canvas first(40, 30), second(13, 70);
  const RgbColor red(255, 0, 0), blue(0, 0, 255);
  setDrawTarget(&first);
  EXPECT_EQ(drawTarget(), &first);
  EXPECT_EQ(screenWidth, 40);
  EXPECT_EQ(screenHeight, 30);
  drawLine(0, 0, 39, 29, red);
  setDrawTarget(&second);
  EXPECT_EQ(screenWidth, 13);
  EXPECT_EQ(screenHeight, 70);
  fillRect(0, 0, 12, 69, blue);
  setDrawTarget(nullptr);
  EXPECT_EQ(drawTarget(), nullptr);
  EXPECT_EQ(screenWidth, oddWidth);
  EXPECT_EQ(screenHeight, oddHeight);
  drawHorizontalLine(5, 0, 96, blue);
  // Returning to the first canvas must keep its red line, so the blue one is added to it.
  setDrawTarget(&first);
  drawLine(39, 0, 0, 29, blue);
  setDrawTarget(nullptr);

  // The same figures, each drawn in one go on a canvas of its own.
  Canvas firstAlone(40, 30), secondAlone(13, 70);
  setDrawTarget(&firstAlone);
  drawLine(0, 0, 39, 29, red);
  drawLine(39, 0, 0, 29, blue);
  setDrawTarget(&secondAlone);
  fillRect(0, 0, 12, 69, blue);
  setDrawTarget(nullptr);
  EXPECT_EQ(wordsOf(first), wordsOf(firstAlone));
  EXPECT_EQ(wordsOf(second), wordsOf(secondAlone));
  for (int x = 0; x < oddWidth; ++x) EXPECT_EQ(getPixel(x, 5), blue) << x;
  // The row just below the blue line still holds the background, which is 0x204060 at (3, 6).
  EXPECT_EQ(getPixel(3, 6), intToRgb(backgroundColour(3, 6)));
}

TEST(CanvasTarget, ACanvasDrawnOnACanvasDrawnOnTheScreenLandsWhereBothPlaceIt) {
  paintScreenBackground();
  Canvas inner(10, 8), outer(30, 20);
  setDrawTarget(&inner);
  clearScreen(RgbColor(1, 2, 3));
  // Marks the inner canvas's corner. Drawn at y = -2 below, that corner is cut away, so its red
  // must not reach the screen.
  setPixel(0, 0, RgbColor(250, 0, 0));
  setDrawTarget(&outer);
  fillCanvas(outer, RgbColor(0, 90, 0), 255);
  EXPECT_TRUE(drawCanvas(inner, 25, -2));  // Cut at the right and top
  setDrawTarget(nullptr);
  EXPECT_TRUE(drawCanvas(outer, 70, 50));  // Cut at the right and bottom
  for (int y = 0; y < oddHeight; ++y)
    for (int x = 0; x < oddWidth; ++x) {
      std::uint32_t expected = backgroundColour(x, y);
      // Maps a screen position back through both offsets. Screen (95, 50) is outer (25, 0), which
      // is inner (0, 2), so 0x010203 is expected there.
      const int ox = x - 70, oy = y - 50;
      if (ox >= 0 && ox < 30 && oy >= 0 && oy < 20) {
        expected = 0x005A00;
        const int ix = ox - 25, iy = oy + 2;
        if (ix >= 0 && ix < 10 && iy >= 0 && iy < 8) expected = ix == 0 && iy == 0 ? 0xFA0000 : 0x010203;
      }
      ASSERT_EQ(rgbToInt(getPixel(x, y)), static_cast<std::int32_t>(expected)) << x << "," << y;
    }
}

// Each case makes a canvas the target and then ends that canvas's life or moves its contents. The
// checks after the run confirm that the target and the size variables have gone back to the
// screen.
TEST(CanvasTarget, DestroyingOrMovingTheTargetMakesTheScreenTheTarget) {
  struct Case {
    const char* name;
    void (*run)();
  };
  const Case cases[] = {
      {"destroyed", [] {
         Canvas canvas(5, 5);
         setDrawTarget(&canvas);
       }},
      {"moved from", [] {
         Canvas canvas(5, 5);
         setDrawTarget(&canvas);
         Canvas other(std::move(canvas));
         // The target does not follow the contents to the new canvas; it falls back to the screen
         // at once.
         EXPECT_EQ(drawTarget(), nullptr);
         EXPECT_EQ(other.width(), 5);
         EXPECT_TRUE(canvas.empty());
       }},
      {"assigned from", [] {
         Canvas canvas(5, 5), other(2, 2);
         setDrawTarget(&canvas);
         other = std::move(canvas);
       }},
      {"assigned to", [] {
         Canvas canvas(5, 5), other(2, 2);
         setDrawTarget(&canvas);
         // Here the target is the side being overwritten, and it takes over the 2 x 2 contents.
         canvas = std::move(other);
         EXPECT_EQ(canvas.width(), 2);
       }},
      {"another canvas destroyed", [] {
         Canvas canvas(5, 5);
         { Canvas other(7, 7); setDrawTarget(&other); setDrawTarget(&canvas); }
         // Destroying a canvas that is no longer the target must leave the current target alone.
         EXPECT_EQ(drawTarget(), &canvas);
         setDrawTarget(nullptr);
       }},
  };
  for (const Case& c : cases) {
    c.run();
    EXPECT_EQ(drawTarget(), nullptr) << c.name;
    EXPECT_EQ(screenWidth, oddWidth) << c.name;
    EXPECT_EQ(screenHeight, oddHeight) << c.name;
    // A round trip through a pixel shows that drawing really reaches the screen again, beyond the
    // pointer and sizes being right.
    setPixel(1, 1, RgbColor(9, 8, 7));
    EXPECT_EQ(getPixel(1, 1), RgbColor(9, 8, 7)) << c.name;
  }
}

TEST(CanvasTarget, ACanvasDrawnOnItselfDrawsNothing) {
  Canvas canvas(20, 20);
  fillCanvas(canvas, RgbColor(5, 6, 7), 200);
  // A snapshot for checking that the refused calls change no word, alpha included.
  const std::vector<std::uint32_t> before = wordsOf(canvas);
  setDrawTarget(&canvas);
  EXPECT_FALSE(drawCanvas(canvas, 3, 3));
  EXPECT_FALSE(drawCanvasPart(canvas, 0, 0, 5, 5, 1, 1, ImageBlend::alpha));
  setDrawTarget(nullptr);
  EXPECT_EQ(wordsOf(canvas), before);
  // Alpha 200 is 0xC8 in the top byte, followed by the colour 5, 6, 7.
  EXPECT_EQ(before[0], 0xC8050607u);
}

TEST(CanvasTarget, BadSizesGiveAnEmptyCanvasAndAReason) {
  // Covers zero and negative sides as well as products that are too large. 16385 x 16384 is 2^28 +
  // 16384 pixels, and the last two products do not fit in a 32-bit int.
  const struct {
    int width, height;
  } sizes[] = {{0, 5}, {5, 0}, {-1, 5}, {5, -7}, {-3, -3}, {16385, 16384}, {1 << 20, 1 << 20}, {2147483647, 2}};
  for (const auto& size : sizes) {
    Canvas canvas(size.width, size.height);
    EXPECT_TRUE(canvas.empty()) << size.width << " x " << size.height;
    EXPECT_EQ(canvas.width(), 0);
    EXPECT_EQ(canvas.height(), 0);
    // The message has to name the refused size as it was passed, for example "5 x -7", even though
    // the canvas itself reports 0 by 0.
    EXPECT_NE(std::string(imageError()).find(std::to_string(size.width) + " x " + std::to_string(size.height)),
              std::string::npos)
        << imageError();
    // An empty target: nothing lands, nothing crashes.
    setDrawTarget(&canvas);
    EXPECT_EQ(screenWidth, 0);
    setPixel(0, 0, RgbColor(1, 1, 1));
    EXPECT_EQ(getPixel(0, 0), RgbColor(0, 0, 0));
    EXPECT_FALSE(fillRectClipped(-5, -5, 5, 5, RgbColor(1, 1, 1)));
    EXPECT_EQ(floodFill(0, 0, RgbColor(1, 1, 1)), 0);
    clearScreen(RgbColor(1, 2, 3));
    setDrawTarget(nullptr);
    EXPECT_FALSE(drawCanvas(canvas, 0, 0));
    std::int32_t pixel = 0;
    EXPECT_FALSE(canvasToImage(canvas, &pixel));
  }
  // A good size with a null pixel pointer also gives an empty canvas.
  EXPECT_TRUE(canvasFromImage(nullptr, 3, 3).empty());
}

TEST(CanvasTarget, ACanvasWiderThanAnySurfaceTakesEveryRoutine) {
  // Together with the refused sizes above, this shows that a side over 16384 is accepted when the
  // pixel count is small.
  const int width = 20000;
  Canvas wide(width, 3);
  ASSERT_FALSE(wide.empty());
  setDrawTarget(&wide);
  EXPECT_TRUE(drawHorizontalLine(1, 0, width - 1, RgbColor(1, 2, 3)));
  EXPECT_TRUE(fillRect(19990, 0, width - 1, 0, RgbColor(4, 5, 6)));
  setPixel(width - 1, 2, RgbColor(7, 8, 9));
  EXPECT_EQ(getPixel(width - 1, 1), RgbColor(1, 2, 3));
  // Negative coordinates wrap by the canvas's width: -1 + 20000 = 19999, the pixel set above.
  EXPECT_EQ(getPixel(-1, 2), RgbColor(7, 8, 9));
  EXPECT_EQ(getPixel(19990, 0), RgbColor(4, 5, 6));
  // One pixel left of the rectangle, still the black of a new canvas.
  EXPECT_EQ(getPixel(19989, 0), RgbColor(0, 0, 0));
  setDrawTarget(nullptr);
}

// The blended routines on canvases of every alpha against the plain rule.
TEST(CanvasTarget, BlendedRoutinesCompositeOverTheCanvasWords) {
  // The lambdas below repeat these numbers as 37 and 23, so both places must change together.
  const int width = 37, height = 23;
  std::mt19937 random(17);
  std::vector<std::uint32_t> below(static_cast<std::size_t>(width) * height);
  const std::uint32_t alphas[] = {0u, 255u, 1u, 254u, 128u};
  // Even positions cycle through the fixed alphas and odd ones get a random byte. Position 4 takes
  // alphas[2] = 1, and position 8 takes alphas[4] = 128.
  for (std::size_t i = 0; i < below.size(); ++i)
    below[i] = (i % 2 == 0 ? alphas[i / 2 % 5] : static_cast<std::uint32_t>(random()) >> 24) << 24 |
               (static_cast<std::uint32_t>(random()) & 0xFFFFFF);
  const std::vector<std::int32_t> image = makeTestImage(width, height, 23);

  struct Case {
    const char* name;
    bool (*draw)(const std::vector<std::int32_t>& image);
  };
  const Case cases[] = {
      {"drawImageBlended", [](const std::vector<std::int32_t>& pixels) {
         return drawImageBlended(pixels.data(), 37, 23, 0, 0);
       }},
      {"drawImagePart", [](const std::vector<std::int32_t>& pixels) {
         return drawImagePart(pixels.data(), 37, 23, 0, 0, 37, 23, 0, 0, ImageBlend::alpha);
       }},
      {"drawCanvas", [](const std::vector<std::int32_t>& pixels) {
         const Canvas source = canvasFromImage(pixels.data(), 37, 23);
         return drawCanvas(source, 0, 0, ImageBlend::alpha);
       }},
  };
  // Starts as the words below the image; the loop then composites each image pixel over its word.
  ReferenceScreen expected{width, height, below, true};
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      std::uint32_t& word = expected.words[static_cast<std::size_t>(y * width + x)];
      // The image is indexed by column and the expected words by row, so the two indexes differ
      // for the same pixel.
      word = referenceOver(static_cast<std::uint32_t>(image[static_cast<std::size_t>(x * height + y)]), word);
    }
  const SimdPath initialPath = simdPath();
  for (SimdPath path : framework::detail::allSimdPaths) {
    if (!setSimdPath(path)) continue;
    for (const Case& c : cases) {
      // Compositing changes the canvas, so each case starts from a new copy of the words below.
      Canvas canvas = canvasOfWords(below, width, height);
      setDrawTarget(&canvas);
      EXPECT_TRUE(c.draw(image)) << c.name;
      setDrawTarget(nullptr);
      // Compares whole words, so the resulting alpha is checked as well as the colour.
      EXPECT_EQ(wordsOf(canvas), expected.words) << c.name << " on path " << static_cast<int>(path);
    }
  }
  setSimdPath(initialPath);

  // setPixelBlended: the colour's low 8 bits with the alpha clamped to 0-255.
  Canvas canvas = canvasOfWords(below, width, height);
  std::vector<std::uint32_t> pixelExpected = below;
  setDrawTarget(&canvas);
  for (int i = 0; i < width * height; ++i) {
    // Gives -20 to 279, so both ends of the clamping are exercised.
    const int alpha = static_cast<int>(random() % 300) - 20;
    // The three random() calls may be evaluated in any order, which does no harm because the same
    // colour goes to the routine and the expected value.
    const RgbColor color(static_cast<int>(random() & 0xFF), static_cast<int>(random() & 0xFF), static_cast<int>(random() & 0xFF));
    setPixelBlended(i % width, i / width, color, alpha);
    const std::uint32_t clamped = alpha < 0 ? 0u : alpha > 255 ? 255u : static_cast<std::uint32_t>(alpha);
    std::uint32_t& word = pixelExpected[static_cast<std::size_t>(i)];
    // Each position is visited once, so one application of the rule to the original word gives the
    // final value.
    word = referenceOver(clamped << 24 | static_cast<std::uint32_t>(rgbToInt(color)), word);
  }
  setDrawTarget(nullptr);
  EXPECT_EQ(wordsOf(canvas), pixelExpected);
}

TEST(CanvasTarget, TheOverRuleKeepsASoftLayerLookingAsIfDrawnDirectly) {
  // A layer of one colour at alpha a on a transparent canvas, drawn blended
  // onto the screen, gives the screen's own blend of that colour at a.
  for (int alpha = 0; alpha <= 255; alpha += 15) {
    paintScreenBackground();
    Canvas layer(oddWidth, oddHeight);
    setDrawTarget(&layer);
    // The diagonal from (0, 0) to (60, 60) fits inside the layer, so no point wraps round.
    for (int y = 0; y < oddHeight; ++y) setPixelBlended(y, y, RgbColor(200, 100, 50), alpha);
    setDrawTarget(nullptr);
    EXPECT_TRUE(drawCanvas(layer, 0, 0, ImageBlend::alpha));
    const std::vector<std::uint32_t> viaLayer = targetWords();
    // The direct drawing must start from the same background as the layer did, so the first result
    // is wiped.
    paintScreenBackground();
    for (int y = 0; y < oddHeight; ++y) setPixelBlended(y, y, RgbColor(200, 100, 50), alpha);
    EXPECT_EQ(differingColours(targetWords(), viaLayer), "") << alpha;
  }
}

}  // namespace
