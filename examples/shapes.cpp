// Shapes: the drawing primitives, one panel each, and text and numbers to label them.
//
// Everything is drawn once onto the screen surface and shown with one presentScreen; then the
// program waits until the user presses Escape or closes the window.
#include <cmath>

#include "framework/framework.h"

namespace {

const RgbColor background(24, 26, 38);
const RgbColor panelColor(36, 40, 58);
const RgbColor labelColor(200, 205, 225);
const RgbColor white(255, 255, 255);

// A panel is a filled rectangle with a caption above its top-left corner.
void drawPanel(int left, int top, int right, int bottom, const char* caption) {
  fillRect(left, top, right, bottom, panelColor);
  printText(caption, left, top - 10, labelColor, false, background, 0);
}

// Spans are the fastest primitives: one row or one column of pixels in a single colour.
// They clip themselves, so a span may start or end off the screen.
void drawSpans() {
  drawPanel(10, 30, 309, 190, "spans");
  // A sky gradient: one horizontal span per row, the colour changing from row to row.
  for (int y = 34; y <= 130; ++y) {
    const int t = (y - 34) * 255 / 96;
    drawHorizontalLine(y, 14, 305, RgbColor(255 - t / 2, 90 + t / 3, 60 + t * 3 / 4));
  }
  // A picket fence of vertical spans of different heights.
  for (int x = 20; x <= 300; x += 6) {
    const int height = 20 + static_cast<int>(24.0 * (1.0 + std::sin(x * 0.05)));
    drawVerticalLine(x, 186 - height, 186, RgbColor(80, 200, 140));
  }
}

// drawLine draws only when both end points are on the screen. For a segment that may leave
// the screen, clipLine first cuts it down to its visible part.
void drawLines() {
  drawPanel(330, 30, 629, 190, "lines and clipLine");
  // A fan of lines from the panel's bottom-left corner: all end points are on the screen.
  for (int i = 0; i <= 12; ++i) {
    const int x = 340 + i * 11;
    drawLine(336, 184, x, 40, RgbColor(255, 200 - i * 10, 60 + i * 15));
  }
  // Rays of a star by the top-right corner of the screen: those that point up or right run
  // off the screen, so each ray is clipped first. clipLine returns false when nothing of the
  // segment is visible.
  const int cx = 570;
  const int cy = 80;
  for (int i = 0; i < 24; ++i) {
    const double angle = i * 3.14159265358979 / 12.0;
    const int x2 = cx + static_cast<int>(100.0 * std::cos(angle));
    const int y2 = cy + static_cast<int>(100.0 * std::sin(angle));
    int x1c, y1c, x2c, y2c;
    if (clipLine(cx, cy, x2, y2, &x1c, &y1c, &x2c, &y2c)) {
      drawLine(x1c, y1c, x2c, y2c, RgbColor(120, 170, 255));
    }
  }
}

// fillRect fills between two corners, both included, and draws only when both are on the
// screen; drawCircle draws an outline only when all of it fits on the screen; drawDisk fills a
// disk and clips it, so a disk may reach past the screen's edge.
void drawRectanglesCirclesAndDisks() {
  drawPanel(10, 215, 309, 389, "rectangles, circles and disks");
  // Nested rectangles, each 6 pixels smaller on every side.
  for (int i = 0; i < 6; ++i) {
    const int inset = i * 6;
    fillRect(20 + inset, 225 + inset, 120 - inset, 325 - inset,
             RgbColor(60 + i * 35, 40 + i * 20, 140 - i * 15));
  }
  // Concentric circle outlines.
  for (int r = 8; r <= 48; r += 8) drawCircle(200, 275, r, RgbColor(255, 220, 90));
  // Overlapping disks, drawn from back to front.
  drawDisk(60, 360, 22, RgbColor(230, 70, 90));
  drawDisk(95, 360, 22, RgbColor(250, 160, 60));
  drawDisk(130, 360, 22, RgbColor(90, 200, 120));
  drawCircle(270, 355, 25, white);
  drawDisk(270, 355, 18, RgbColor(90, 200, 230));
}

// printText draws with the built-in 8x8 font; the number printers format a value and print it.
void drawTextAndNumbers() {
  drawPanel(330, 215, 629, 389, "text and numbers");
  printText("Hello, framework!", 342, 228, white, false, background, 0);
  // With the background flag set, each cell is painted behind its glyph.
  printText(" on a background ", 342, 244, RgbColor(20, 20, 30), true, RgbColor(255, 200, 60), 0);

  // printInt, printUnsigned and printReal take the same position and colour arguments.
  // With the sign cell set, positive values leave a cell free, so digits line up in columns.
  printText("int:", 342, 268, labelColor, false, background, 0);
  printInt(-1234, 430, 268, white, false, background, true, 0);
  printInt(5678, 430, 280, white, false, background, true, 0);
  printText("unsigned:", 342, 300, labelColor, false, background, 0);
  printUnsigned(4294967295u, 430, 300, white, false, background, false, 0);
  printText("real:", 342, 320, labelColor, false, background, 0);
  printReal(3.14159265358979, 4, 430, 320, white, false, background, true, 0);   // 4 decimals
  printReal(-2.71828182845905, 4, 430, 332, white, false, background, true, 0);  // lines up
  printReal(1.0 / 3.0, 0, 430, 352, white, false, background, false, 0);        // all digits

  // printText returns a text cursor code: x * screenHeight + y of the cell after the text.
  const int cursor = printText("Escape ends it", 342, 372, labelColor, false, background, 0);
  printText(".", cursor / screenHeight, cursor % screenHeight, white, false, background, 0);
}

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Shapes");
  clearScreen(background);
  printText("Shapes: the drawing primitives", 10, 6, white, false, background, 0);

  drawSpans();
  drawLines();
  drawRectanglesCirclesAndDisks();
  drawTextAndNumbers();
  presentScreen();

  // Nothing moves, so all that is left is to wait. quitRequested looks at one event at a time
  // and reports Escape or a closed window; endProgram then shuts SDL down and exits (status 1).
  while (!quitRequested()) SDL_Delay(5);
  endProgram();
}
