// Fonts: text that fits, in the built-in 8x8 font and in a TrueType font.
//
// The title grows and shrinks with printTextScaled, which draws each glyph pixel as a
// scale x scale block; textWidth says how wide it is at that scale, so it stays centred.
// Below it a paragraph in DejaVu Sans (from Debian's fonts-dejavu-core), drawn anti-aliased
// with drawFontText, one line at a time, fontLineHeight apart. At the bottom a score counts
// up; it sits at the right edge because fontTextSize measures it first.
//
//   Escape or closing the window ends the program.
#include <cmath>
#include <cstdio>

#include "framework/framework.h"

namespace {

const char* const fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const RgbColor background(20, 24, 44);
const RgbColor titleColor(255, 210, 80);
const RgbColor paragraphColor(225, 230, 245);
const RgbColor scoreColor(120, 240, 160);

// A paragraph is a list of lines: drawFontText never wraps, so each line is drawn apart.
const char* const paragraph[] = {
    "A TrueType font draws smooth, proportional text:",
    "each pixel is blended by how much of it the glyph",
    "covers, so edges look soft on any background.",
    "Umlauts and accents work too: Grüße, café, naïve.",
};

// The title's scale swings between 1 and 7 about twice in five seconds.
int titleScale(double seconds) { return 4 + static_cast<int>(std::lround(3.0 * std::sin(seconds * 2.5))); }

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Fonts");
  const Font body = loadFont(fontFile, 20);
  const Font big = loadFont(fontFile, 32);
  if (body.empty() || big.empty()) {
    std::printf("%s\n", fontError());
    return 1;
  }
  double seconds = 0.0;
  double score = 0.0;
  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) break;
    clearScreen(background);

    // Centred: half the screen minus half the text's width at this frame's scale.
    const char* title = "FONTS";
    const int scale = titleScale(seconds);
    const int titleY = 70 - textHeight(title, scale) / 2;
    printTextScaled(title, (screenWidth - textWidth(title, scale)) / 2, titleY, titleColor, scale);

    int y = 150;
    for (const char* line : paragraph) {
      drawFontText(body, line, 40, y, paragraphColor);
      y += fontLineHeight(body);
    }

    // Right-aligned: measured first, then drawn so that it ends 20 pixels from the edge.
    char scoreText[32];
    std::snprintf(scoreText, sizeof scoreText, "Score: %d", static_cast<int>(score));
    int width = 0, height = 0;
    fontTextSize(big, scoreText, &width, &height);
    drawFontText(big, scoreText, screenWidth - 20 - width, screenHeight - 20 - height, scoreColor);
    printTextScaled("8x8 font, scale 2\nnew lines start at x", 20, 330, paragraphColor, 2);

    presentScreen();
    waitForFrame(60);
    seconds += frameSeconds();
    score += 137.0 * frameSeconds();
  }
  return 0;
}
