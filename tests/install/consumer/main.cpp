// Opens a screen, draws on it and checks one pixel: exit status 0 when the drawing arrived.
#include "framework/framework.h"

int main(int, char**) {
  openScreen(320, 200, false, "Consumer");
  clearScreen(RgbColor(0, 0, 64));
  drawDisk(160, 100, 40, RgbColor(255, 200, 0));
  printText("Hello", 8, 8, RgbColor(255, 255, 255), false, RgbColor(), 0);
  presentScreen();
  return getPixel(160, 100) == RgbColor(255, 200, 0) ? 0 : 1;
}
