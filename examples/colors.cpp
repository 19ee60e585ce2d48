// Colors: the colour records, conversion from hue, saturation and lightness, and arithmetic.
//
// The framework's working colour is RgbColor: three channels on the scale 0-255. HslColor and
// HsvColor describe a colour by hue (a full turn is 0-255), saturation and lightness or value,
// and the conversion functions go back and forth. The channels of RgbColor are plain integers
// that are never clamped: keep sums and products within 0-255, or only their low 8 bits show.
#include "framework/framework.h"

namespace {

const RgbColor background(20, 20, 28);
const RgbColor labelColor(200, 205, 225);
const RgbColor white(255, 255, 255);

// Hue runs across and lightness down, at full saturation: black on top, the pure hues in the
// middle row, white at the bottom. Every pixel is one hslToRgb call.
void drawHueLightnessPicture(int left, int top, int width, int height) {
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const HslColor hsl(x * 256 / width, 255, y * 256 / height);
      setPixel(left + x, top + y, hslToRgb(hsl));
    }
  }
}

// One hue from full saturation at the top to grey at the bottom, beside its HSV counterpart:
// value instead of lightness, so the strip stays bright where the HSL one turns grey.
void drawSaturationStrips(int left, int top, int width, int height, int hue) {
  for (int y = 0; y < height; ++y) {
    const int saturation = 255 - y * 256 / height;
    const RgbColor fromHsl = hslToRgb(HslColor(hue, saturation, 128));
    const RgbColor fromHsv = hsvToRgb(HsvColor(hue, saturation, 255));
    drawHorizontalLine(top + y, left, left + width - 1, fromHsl);
    drawHorizontalLine(top + y, left + width + 4, left + 2 * width + 3, fromHsv);
  }
}

// A labelled square of one colour.
void drawSwatch(int x, int y, RgbColor color, const char* label) {
  fillRect(x, y, x + 47, y + 47, color);
  printText(label, x, y + 52, labelColor, false, background, 0);
}

// The operators work channel by channel: +, -, * and / by an integer, == and !=.
void drawArithmetic(int left, int top, RgbColor a, RgbColor b) {
  drawSwatch(left, top, a, "a");
  drawSwatch(left + 64, top, b, "b");
  drawSwatch(left + 128, top, a + b, "a+b");
  drawSwatch(left + 192, top, (a + b) / 2, "(a+b)/2");
  drawSwatch(left + 256, top, a / 2, "a/2");
  drawSwatch(left + 320, top, b * 4 / 3, "b*4/3");

  // A blend from a to b in 72 steps: (a * (n - i) + b * i) / n, each step a few vertical
  // spans. The products stay far below the 32-bit limit, and the quotient is back in 0-255.
  const int steps = 72;
  for (int i = 0; i < steps; ++i) {
    const RgbColor mix = (a * (steps - i) + b * i) / steps;
    for (int k = 0; k < 5; ++k) drawVerticalLine(left + i * 5 + k, top + 80, top + 120, mix);
  }
  printText("(a*(n-i) + b*i) / n, i = 0 to n-1", left, top + 128, labelColor, false,
            background, 0);
}

// A label and three numbers in columns.
void printRow(const char* label, int x, int y, int first, int second, int third) {
  printText(label, x, y, labelColor, false, background, 0);
  printInt(first, x + 104, y, white, false, background, false, 0);
  printInt(second, x + 144, y, white, false, background, false, 0);
  printInt(third, x + 184, y, white, false, background, false, 0);
}

// Converting to HSL or HSV and back, and packing into one integer, printed as numbers.
void drawConversions(int left, int top, RgbColor a) {
  const HslColor hsl = rgbToHsl(a);
  const HsvColor hsv = rgbToHsv(a);
  const RgbColor back = hslToRgb(hsl);

  printRow("a (r g b)", left, top, a.r, a.g, a.b);
  printRow("rgbToHsl(a)", left, top + 16, hsl.h, hsl.s, hsl.l);
  printRow("rgbToHsv(a)", left, top + 32, hsv.h, hsv.s, hsv.v);
  // Fields enter the real range divided by 256 and come back times 255, so a round trip
  // can lose a step or two.
  printRow("and back", left, top + 48, back.r, back.g, back.b);

  // rgbToInt packs a colour the way a 32-bit pixel holds it: 65536 r + 256 g + b.
  printText("rgbToInt(a)", left, top + 72, labelColor, false, background, 0);
  printInt(rgbToInt(a), left + 104, top + 72, white, false, background, false, 0);
  printText("intToRgb", left, top + 88, labelColor, false, background, 0);
  printText(intToRgb(rgbToInt(a)) == a ? "gives a back" : "differs", left + 104, top + 88,
            white, false, background, 0);
}

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Colors");
  clearScreen(background);
  printText("Colors: hue across, lightness down", 10, 6, white, false, background, 0);
  drawHueLightnessPicture(10, 20, 512, 180);

  printText("HSL HSV", 530, 6, white, false, background, 0);
  drawSaturationStrips(530, 20, 48, 180, 160);

  printText("Colour arithmetic", 10, 214, white, false, background, 0);
  const RgbColor a(200, 60, 20);   // Orange-red
  const RgbColor b(20, 100, 180);  // Sea blue
  drawArithmetic(10, 230, a, b);
  drawConversions(400, 230, a);
  presentScreen();

  // Wait for Escape or a closed window; endProgram then ends the program (status 1).
  while (!quitRequested()) SDL_Delay(5);
  endProgram();
}
