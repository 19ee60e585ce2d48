// Opens a screen, draws on it and checks two pixels, draws TrueType text (SDL_ttf linked
// in), then saves and reads back a PNG (which needs libpng and SDL_image linked in): exit
// status 0 when all of it arrived.
#include <cstdint>

#include "framework/framework.h"

int main(int, char**) {
  openScreen(320, 200, false, "Consumer");
  clearScreen(RgbColor(0, 0, 64));
  drawDisk(160, 100, 40, RgbColor(255, 200, 0));
  printText("Hello", 8, 8, RgbColor(255, 255, 255), false, RgbColor(), 0);
  const std::int32_t sprite[4] = {0x7F00FF00, 0x7F00FF00, 0x7F00FF00, 0x7F00FF00};
  drawImageBlended(sprite, 2, 2, 300, 180);
  presentScreen();
  if (getPixel(160, 100) != RgbColor(255, 200, 0) || getPixel(300, 180) != RgbColor(0, 127, 32)) return 1;
  const Font font = loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
  if (!drawFontText(font, "Hello", 8, 40, RgbColor(255, 255, 255))) return 1;
  std::int32_t shot[1];
  if (!saveScreenshot("consumer.png") || loadImagePixels("consumer.png", shot, 1, 1) != 1) return 1;
  return static_cast<std::uint32_t>(shot[0]) == 0xFF000040u ? 0 : 1;
}
