// Every drawing routine on a canvas against the same call on a screen of the
// canvas's size: the same result, the same colour in every word, alpha 255.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "../support/fonts.h"
#include "canvas_support.h"
#include "framework/display/detail/simd_paths.h"

using framework::detail::SimdPath;
using framework::detail::simdPath;
using framework::detail::setSimdPath;

namespace {

struct Routine {
  const char* name;
  std::function<long long()> draw;  // Calls the routine, returns what it returned
};

// Packs a colour into one number that fits a routine's result: (1, 2, 3) becomes 0x100020003.
long long colourCode(RgbColor c) { return (static_cast<long long>(c.r) << 32) ^ (c.g << 16) ^ c.b; }

// Built on the first call and kept, so the screen run and the canvas run draw the same pixels.
const std::vector<std::int32_t>& sprite() {
  static const std::vector<std::int32_t> pixels = makeTestImage(23, 17, 7);
  return pixels;
}

const Canvas& spriteCanvas() {
  static const Canvas canvas = canvasFromImage(sprite().data(), 23, 17);
  return canvas;
}

// Some corners lie outside the 97 x 61 target, such as x = -10 and y = 70, so the polygon routines
// also have to cut at the edges.
const int polygonXs[] = {5, 90, 60, -10, 40};
const int polygonYs[] = {3, 10, 70, 50, 30};
const RgbColor ink(200, 40, 90);
const RgbColor paper(10, 220, 130);

// Each entry runs twice per SIMD path, once on the screen and once on a canvas, so it must draw
// the same thing on each call. Coordinates are written for a 97 x 61 target.
const Routine routines[] = {
    {"setPixel", [] { setPixel(5, 7, ink); return 0LL; }},
    {"setPixel wrapped", [] { setPixel(-3, 200, ink); setPixel(97 * 3 + 1, -62, paper); return 0LL; }},
    {"getPixel", [] { return colourCode(getPixel(10, 10)) ^ colourCode(getPixel(-1, -1)) * 3; }},
    {"clearScreen", [] { clearScreen(RgbColor(10, 20, 30)); return 0LL; }},
    {"blitBuffer", [] {
       // blitBuffer gets no size, so the buffer must hold exactly as many pixels as the target, 97
       // * 61.
       static const std::vector<std::int32_t> buffer = makeTestImage(97, 61, 3);
       blitBuffer(buffer.data());
       return 0LL;
     }},
    {"insideScreen", [] { return insideScreen(96, 60) * 4LL + insideScreen(97, 0) * 2 + insideScreen(0, 61); }},
    {"drawHorizontalLine", [] { return static_cast<long long>(drawHorizontalLine(30, 3, 90, ink)); }},
    {"drawHorizontalLine off the edge", [] { return static_cast<long long>(drawHorizontalLine(30, -5, 200, ink)); }},
    {"drawVerticalLine", [] { return static_cast<long long>(drawVerticalLine(40, 2, 58, ink)); }},
    {"drawLine", [] { return static_cast<long long>(drawLine(1, 3, 95, 59, ink)); }},
    {"drawLine steep", [] { return static_cast<long long>(drawLine(60, 60, 50, 0, paper)); }},
    {"fillRect", [] { return static_cast<long long>(fillRect(3, 4, 50, 40, ink)); }},
    {"fillRect corners swapped", [] { return static_cast<long long>(fillRect(50, 40, 3, 4, ink)); }},
    {"drawCircle", [] { return static_cast<long long>(drawCircle(48, 30, 25, ink)); }},
    {"drawDisk", [] { return static_cast<long long>(drawDisk(48, 30, 40, ink)); }},
    {"drawDisk off the edge", [] { return static_cast<long long>(drawDisk(90, 5, 20, paper)); }},
    {"regionCode", [] { return regionCode(-5, 100) * 16LL + regionCode(100, 30); }},
    {"clipLine", [] {
       // Zeroed so that the packed result is defined even if clipLine leaves the outputs alone.
       int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
       const bool visible = clipLine(-50, -20, 150, 90, &x1, &y1, &x2, &y2);
       // Gives each coordinate three decimal digits after the visible flag: true with 1, 2, 3, 4
       // becomes 1001002003004.
       return ((((visible * 1000LL + x1) * 1000 + y1) * 1000 + x2) * 1000) + y2;
     }},
    {"fillTriangle", [] { return static_cast<long long>(fillTriangle(5, 5, 90, 20, 30, 58, ink)); }},
    {"drawTriangle", [] { return static_cast<long long>(drawTriangle(-5, 5, 110, 20, 30, 70, ink)); }},
    {"fillPolygon", [] { return static_cast<long long>(fillPolygon(polygonXs, polygonYs, 5, ink)); }},
    {"drawPolygon", [] { return static_cast<long long>(drawPolygon(polygonXs, polygonYs, 5, ink)); }},
    {"drawRoundedRect", [] { return static_cast<long long>(drawRoundedRect(4, 3, 90, 55, 12, ink)); }},
    {"drawRoundedRect off the edge", [] { return static_cast<long long>(drawRoundedRect(-6, 20, 110, 70, 15, paper)); }},
    {"drawEllipse", [] { return static_cast<long long>(drawEllipse(48, 30, 45, 20, ink)); }},
    {"fillEllipse", [] { return static_cast<long long>(fillEllipse(48, 30, 60, 8, ink)); }},
    {"floodFill", [] { return static_cast<long long>(floodFill(20, 20, ink)); }},
    {"floodFill after a line", [] {
       // The line's own result is dropped and only the fill's is compared. The fill starts in a
       // block of one colour: 50 / 16 + 10 / 8 = 4, which selects blocks[1].
       drawLine(0, 0, 96, 60, paper);
       return static_cast<long long>(floodFill(50, 10, ink));
     }},
    {"drawLineClipped", [] { return static_cast<long long>(drawLineClipped(-100, 70, 300, -40, ink)); }},
    {"fillRectClipped", [] { return static_cast<long long>(fillRectClipped(-10, 50, 200, 80, ink)); }},
    {"drawCircleClipped", [] { return static_cast<long long>(drawCircleClipped(0, 60, 50, ink)); }},
    {"setPixelBlended", [] {
       // The alpha runs from 0 to 39 * 7 = 273, so the last three steps go past 255, while the
       // points stay inside the target.
       for (int i = 0; i < 40; ++i) setPixelBlended(i * 2, i, RgbColor(250, 100, 3), i * 7);
       return 0LL;
     }},
    {"printText", [] { return static_cast<long long>(printText("Hello, canvas", 3, 50, ink)); }},
    {"printText with background", [] { return static_cast<long long>(printText("Edge", 70, 57, ink, true, paper, 6)); }},
    {"printChar", [] { return static_cast<long long>(printChar('Q', 89, 3, ink, true, paper)); }},
    {"printTextScaled", [] { return static_cast<long long>(printTextScaled("Big\nand small", -4, 20, ink, 3)); }},
    {"drawFontText", [] {
       // Loaded once and kept, so both runs draw with the same font object.
       static const Font font = loadFont(testFontFile, 20);
       return static_cast<long long>(drawFontText(font, "Soft edges", 2, 30, ink));
     }},
    {"drawGlyph", [] { drawGlyph('@', 12, 12, ink, true, paper); return 0LL; }},
    {"printInt", [] { return static_cast<long long>(printInt(-12345, 1, 20, ink, true, paper, true, 8)); }},
    {"printUnsigned", [] { return static_cast<long long>(printUnsigned(4000000000u, 1, 30, ink, false, paper, false, 0)); }},
    {"printReal", [] { return static_cast<long long>(printReal(3.25, 3, 1, 40, ink, true, paper, true, 0)); }},
    {"drawImage", [] { return static_cast<long long>(drawImage(sprite().data(), 23, 17, 80, 50)); }},
    {"drawImageKeyed", [] { return static_cast<long long>(drawImageKeyed(sprite().data(), 23, 17, -3, 5, testKey)); }},
    {"drawImageBlended", [] { return static_cast<long long>(drawImageBlended(sprite().data(), 23, 17, 40, 22)); }},
    {"drawImagePart", [] {
       // The part is 30 wide from column 2 of a 23 wide image and lands at y = -2, so it is cut by
       // both the source and the target.
       return static_cast<long long>(drawImagePart(sprite().data(), 23, 17, 2, 3, 30, 9, 70, -2, ImageBlend::alpha));
     }},
    {"drawCanvas", [] { return static_cast<long long>(drawCanvas(spriteCanvas(), 5, 45)); }},
    {"drawCanvas keyed", [] { return static_cast<long long>(drawCanvas(spriteCanvas(), 85, 1, ImageBlend::keyed, testKey)); }},
    {"drawCanvas blended", [] { return static_cast<long long>(drawCanvas(spriteCanvas(), 33, 33, ImageBlend::alpha)); }},
    {"drawCanvasPart", [] {
       // The part starts left of the source and reaches below it. Source rows 2 to 16 would land
       // on rows 50 to 64, so the target's last row, 60, cuts them too.
       return static_cast<long long>(drawCanvasPart(spriteCanvas(), -4, 2, 20, 40, -1, 50, ImageBlend::keyed, testKey));
     }},
};

// For each path that can be selected, runs each routine on a freshly painted screen and on a fresh
// canvas with the same background, then compares the results and pixels.
TEST(CanvasTable, EveryRoutineDrawsOnACanvasAsOnAScreenOfItsSize) {
  // The table's literal coordinates assume this size, so a mismatch stops the test before anything
  // is drawn.
  ASSERT_EQ(screenWidth, oddWidth);
  ASSERT_EQ(screenHeight, oddHeight);
  // The path is shared state outside this test. The checks in the loop are EXPECTs, which do not
  // return early, so the restore at the end is still reached after a failure.
  const SimdPath initialPath = simdPath();
  for (SimdPath path : framework::detail::allSimdPaths) {
    if (!setSimdPath(path)) continue;
    SCOPED_TRACE(static_cast<int>(path));
    for (const Routine& routine : routines) {
      // Wipes what the previous routine drew. The screen must be the target here, because the
      // painting loops use its size.
      paintScreenBackground();
      const long long onScreen = routine.draw();
      // Read before the target changes, since targetWords reads whichever target is current.
      const std::vector<std::uint32_t> screenWords = targetWords();

      Canvas canvas = backgroundCanvas();
      setDrawTarget(&canvas);
      const long long onCanvas = routine.draw();
      const std::vector<std::uint32_t> canvasWords = targetWords();
      // Makes the screen the target again before the next round paints and draws on it.
      setDrawTarget(nullptr);

      EXPECT_EQ(onCanvas, onScreen) << routine.name;
      // Compares only the low 24 bits, because the background painted on the screen has 0 in its
      // top byte while the canvas has 255. The canvas's alpha is checked separately below.
      EXPECT_EQ(differingColours(screenWords, canvasWords), "") << routine.name;
      EXPECT_EQ(wordsWithoutFullAlpha(canvasWords), 0) << routine.name;
    }
  }
  setSimdPath(initialPath);
}

}  // namespace
