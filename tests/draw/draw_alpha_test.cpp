/*
 * Checks that translucent drawing gives the same picture as opaque drawing blended once per pixel.
 * A table of named calls covers the drawing and text routines. Each call first runs at draw alpha
 * 255 over a fixed background, and the screen read back from that run predicts what the same call
 * must leave at lower alphas. The screen and the draw alpha are shared state, so the background is
 * repainted before each run and the alpha goes back to 255 before the screens are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../support/fonts.h"
#include "drawing.h"
#include "framework/display/detail/surface.h"

namespace {

using framework::detail::screenRow;

// Every word of the screen, row by row.
std::vector<Uint32> screenWords() {
  std::vector<Uint32> words;
  for (int y = 0; y < screenHeight; ++y) words.insert(words.end(), screenRow(y), screenRow(y) + screenWidth);
  return words;
}

// A background of many colours, none of them the ink's or the paper's, put back before each call.
void paintBackground() {
  // Built on the first call and kept, so later calls only copy it back; this relies on the screen
  // keeping its size. Red runs from 100 to 139, away from the ink's 44 and the paper's 10, so an
  // opaque ink or paper pixel changes the word under it.
  static std::vector<Uint32> words;
  if (words.empty()) {
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x)
        words.push_back(screenPixelValue(RgbColor((x * 7 + y) % 40 + 100, (x + y * 3) % 256, (x * y) % 256)));
  }
  for (int y = 0; y < screenHeight; ++y)
    std::copy(words.begin() + y * screenWidth, words.begin() + (y + 1) * screenWidth, screenRow(y));
}

// The words a call writes at the draw alpha 255 blended over the background at the alpha:
// what every routine must write below 255, each pixel once.
std::vector<Uint32> blendedOver(const std::vector<Uint32>& background, const std::vector<Uint32>& opaque, int alpha) {
  std::vector<Uint32> expected = background;
  const SDL_PixelFormat* format = screenSurface->format;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // An unchanged word means the opaque call left this pixel alone, so the translucent call must
    // leave it alone too. This holds because the background contains none of the drawn colours.
    if (opaque[i] == background[i]) continue;
    Uint8 r, g, b, r2, g2, b2;
    SDL_GetRGB(background[i], format, &r, &g, &b);
    SDL_GetRGB(opaque[i], format, &r2, &g2, &b2);
    // The mix starts from the background's colour and is applied once, so a routine that visits a
    // pixel twice can end up with a different word and be caught.
    expected[i] = screenPixelValue(mixColors(RgbColor(r, g, b), RgbColor(r2, g2, b2), alpha));
  }
  return expected;
}

struct Call {
  const char* name;
  std::function<bool()> draw;  // Its result where it has one (true otherwise)
  bool countsChanges = false;  // The result says whether a word changed (floodFill's count)
};

const int xs[] = {100, 300, 180, 60, 90};
const int ys[] = {80, 120, 300, 260, 150};
// Used with the same ys: the second corner lies past the right edge of the screen and the fourth
// past the left.
const int clippedXs[] = {100, 700, 180, -60, 90};
const RgbColor ink = inkColor();
const RgbColor paper(10, 200, 30);

std::vector<Call> everyRoutine() {
  // Static, so the lambda that draws with it needs no capture and the font outlives the returned
  // list.
  static const Font font = loadFont(testFontFile, 20);
  // The flood fill starts at (5, 5), where the background is (100, 20, 25). Green differs by 1 or
  // 3 in the four neighbours, so its region is that single pixel.
  return {
      {"setPixel", [] { setPixel(645, -3, ink); return true; }},
      // clearScreen stores rgbToInt's unmasked value: a colour within 0-255 keeps its word the colour's.
      {"clearScreen", [] { clearScreen(RgbColor(44, 12, 77)); return true; }},
      {"drawHorizontalLine", [] { return drawHorizontalLine(50, -20, 700, ink); }},
      {"drawVerticalLine", [] { return drawVerticalLine(30, -20, 500, ink); }},
      {"drawLine", [] { return drawLine(10, 20, 600, 390, ink); }},
      {"fillRect", [] { return fillRect(20, 30, 400, 300, ink); }},
      {"fillRect wrapped", [] { return fillRect(300, 200, 100, 100, ink); }},
      {"drawCircle", [] { return drawCircle(320, 200, 150, ink); }},
      {"drawDisk", [] { return drawDisk(300, 180, 170, ink); }},
      {"drawDisk clipped", [] { return drawDisk(10, 390, 123, ink); }},
      {"drawDisk of radius 0", [] { return drawDisk(200, 100, 0, ink); }},
      {"drawLineClipped", [] { return drawLineClipped(-100, 500, 900, -50, ink); }},
      {"fillRectClipped", [] { return fillRectClipped(-10, -10, 700, 500, ink); }},
      {"drawCircleClipped", [] { return drawCircleClipped(0, 0, 300, ink); }},
      {"fillTriangle", [] { return fillTriangle(10, 10, 600, 100, 200, 390, ink); }},
      {"drawTriangle", [] { return drawTriangle(10, 10, 600, 100, 200, 390, ink); }},
      {"fillPolygon", [] { return fillPolygon(xs, ys, 5, ink); }},
      {"drawPolygon", [] { return drawPolygon(xs, ys, 5, ink); }},
      {"drawPolygon clipped", [] { return drawPolygon(clippedXs, ys, 5, ink); }},
      {"drawEllipse", [] { return drawEllipse(320, 200, 200, 90, ink); }},
      {"fillEllipse", [] { return fillEllipse(320, 200, 200, 90, ink); }},
      {"drawEllipse thin", [] { return drawEllipse(103, 292, 30, 1, ink); }},
      {"floodFill", [] { return floodFill(5, 5, ink) > 0; }, true},
      {"drawRect", [] { return drawRect(30, 40, 500, 41, ink) && drawRect(-5, 100, 600, 380, ink); }},
      {"drawThickLine", [] { return drawThickLine(20, 30, 500, 350, 15, ink); }},
      {"fillRoundedRect", [] { return fillRoundedRect(40, 50, 600, 350, 60, ink); }},
      {"drawRoundedRect", [] { return drawRoundedRect(40, 50, 47, 350, 60, ink); }},
      {"drawRoundedRect clipped", [] { return drawRoundedRect(-20, 300, 200, 450, 40, ink); }},
      {"drawEllipseRing", [] { return drawEllipseRing(320, 200, 150, 100, 12, ink); }},
      {"printText", [] { return printText("Alpha\nwraps", 630, 100, ink, true, paper) != 0; }},
      {"drawGlyph", [] { drawGlyph('g', 20, 20, ink, true, paper); return true; }},
      {"printInt", [] { return printInt(-1234, 40, 60, ink, true, paper, true, 8) != 0; }},
      {"printTextScaled", [] { return printTextScaled("Big", -5, 30, ink, 5); }},
      {"drawFontText", [] { return drawFontText(font, "Translucent", 30, 200, ink); }},
  };
}

TEST(DrawAlpha, StartsOpaqueAndIsClamped) {
  // Expects the starting value, so it depends on earlier tests in the same process having put the
  // alpha back.
  EXPECT_EQ(drawAlpha(), 255);
  const int given[] = {-5, 0, 1, 128, 254, 255, 256, 100000};
  // Pairs with given by index: -5 is kept as 0, 256 and 100000 as 255, and values from 0 to 255 as
  // they are.
  const int kept[] = {0, 0, 1, 128, 254, 255, 255, 255};
  for (int i = 0; i < 8; ++i) {
    setDrawAlpha(given[i]);
    EXPECT_EQ(drawAlpha(), kept[i]) << given[i];
  }
  setDrawAlpha(255);
}

TEST(DrawAlpha, EveryRoutineBlendsExactlyItsOpaquePixelsEachOnce) {
  paintBackground();
  const std::vector<Uint32> background = screenWords();
  for (const Call& call : everyRoutine()) {
    paintBackground();
    setDrawAlpha(255);
    const bool opaqueResult = call.draw();
    const std::vector<Uint32> opaque = screenWords();
    // A call that drew nothing would match the blends below without testing anything.
    EXPECT_NE(opaque, background) << call.name << " draws nothing at 255";
    for (const int alpha : {0, 1, 77, 128, 254}) {
      paintBackground();
      setDrawAlpha(alpha);
      const bool result = call.draw();
      setDrawAlpha(255);
      const std::vector<Uint32> expected = blendedOver(background, opaque, alpha);
      // The result must not depend on the alpha, except for the flood fill, which counts changed
      // words: when the blend gives back the background it has to report none.
      EXPECT_EQ(result, call.countsChanges ? expected != background : opaqueResult) << call.name << " at " << alpha;
      EXPECT_EQ(screenWords(), expected) << call.name << " at " << alpha;
    }
  }
}

TEST(DrawAlpha, EllipsesUpTo64BlendEachPixelOnce) {
  // 22 horizontal radii, 0 to 63 in steps of 3, against 65 vertical ones make 1430 ellipses. With
  // a radius of 0 the mirrored halves fall on the same pixels, where blending twice is an easy
  // slip.
  for (int rx = 0; rx <= 64; rx += 3)
    for (int ry = 0; ry <= 64; ++ry) {
      paintBackground();
      const std::vector<Uint32> background = screenWords();
      drawEllipse(320, 200, rx, ry, ink);
      const std::vector<Uint32> opaque = screenWords();
      paintBackground();
      setDrawAlpha(128);
      drawEllipse(320, 200, rx, ry, ink);
      // Reset before the assertion, which leaves the test at once on failure and would otherwise
      // carry alpha 128 into the next one.
      setDrawAlpha(255);
      ASSERT_EQ(screenWords(), blendedOver(background, opaque, 128)) << "radii " << rx << ", " << ry;
    }
}

}  // namespace
