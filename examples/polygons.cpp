// Polygons: filled and outlined triangles and polygons, ellipses, flood fill and blending,
// one panel each, animated, under a translucent menu with rounded buttons and thick lines.
//
// Every routine shown here clips: a figure may reach past the screen's edge, and only the
// part on the screen is drawn. Each frame is drawn from scratch and shown with presentScreen;
// Escape or closing the window ends the program.
#include <cmath>

#include "framework/framework.h"

namespace {

const RgbColor background(24, 26, 38);
const RgbColor panelColor(36, 40, 58);
const RgbColor labelColor(200, 205, 225);
const RgbColor white(255, 255, 255);
constexpr double pi = 3.14159265358979;
constexpr float frameMilliseconds = 1000.0f / 60.0f;

// A panel is a filled rectangle with a caption above its top-left corner.
void drawPanel(int left, int top, int right, int bottom, const char* caption) {
  fillRectClipped(left, top, right, bottom, panelColor);
  printText(caption, left, top - 10, labelColor, false, background, 0);
}

// fillPolygon fills by the even-odd rule: a five-pointed star given by its ten corners is
// filled whole, while the pentagram drawn through every second point of a pentagon leaves
// its centre empty, because a point there lies inside two windings of the outline.
void drawStars(double seconds) {
  drawPanel(10, 30, 309, 190, "polygons: star and pentagram");
  int xs[10], ys[10];
  const double turn = seconds * 0.8;
  for (int i = 0; i < 10; ++i) {
    const double reach = i % 2 == 0 ? 70.0 : 28.0;
    const double angle = turn + i * pi / 5.0;
    xs[i] = 85 + static_cast<int>(std::lround(reach * std::sin(angle)));
    ys[i] = 112 - static_cast<int>(std::lround(reach * std::cos(angle)));
  }
  fillPolygon(xs, ys, 10, RgbColor(255, 200, 60));
  drawPolygon(xs, ys, 10, white);

  int px[5], py[5];
  for (int i = 0; i < 5; ++i) {
    const double angle = -turn + i * 4.0 * pi / 5.0;  // Every second corner of a pentagon
    px[i] = 232 + static_cast<int>(std::lround(70.0 * std::sin(angle)));
    py[i] = 112 - static_cast<int>(std::lround(70.0 * std::cos(angle)));
  }
  fillPolygon(px, py, 5, RgbColor(120, 170, 255));
  drawPolygon(px, py, 5, white);
}

// fillTriangle fills the pixels inside a triangle, and of a pixel on an edge only when the
// edge is a top or a left one: triangles that share an edge never share a pixel and leave
// no gap, so a mesh of them tiles the panel exactly, whichever way its corners wobble.
void drawMesh(double seconds) {
  drawPanel(330, 30, 629, 190, "a mesh of triangles");
  constexpr int columns = 8, rows = 4;
  int xs[columns + 1][rows + 1], ys[columns + 1][rows + 1];
  for (int i = 0; i <= columns; ++i) {
    for (int j = 0; j <= rows; ++j) {
      // Inner corners move, the border stays on the panel's edge.
      const bool inner = i > 0 && i < columns && j > 0 && j < rows;
      const double phase = seconds * 2.0 + i * 0.9 + j * 1.7;
      xs[i][j] = 330 + i * 300 / columns + (inner ? static_cast<int>(9.0 * std::sin(phase)) : 0);
      ys[i][j] = 30 + j * 161 / rows + (inner ? static_cast<int>(9.0 * std::cos(phase)) : 0);
    }
  }
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      // Every upper triangle borders only lower ones, so two colours alternate throughout.
      fillTriangle(xs[i][j], ys[i][j], xs[i + 1][j], ys[i + 1][j], xs[i + 1][j + 1], ys[i + 1][j + 1],
                   RgbColor(90, 200, 140));
      fillTriangle(xs[i][j], ys[i][j], xs[i + 1][j + 1], ys[i + 1][j + 1], xs[i][j + 1], ys[i][j + 1],
                   RgbColor(40, 110, 90));
    }
  }
}

// fillEllipse and drawEllipse take a centre and two radii. The last ellipse hangs over the
// screen's bottom-left corner: it is clipped, not refused.
void drawEllipses(double seconds) {
  drawPanel(10, 215, 309, 389, "ellipses");
  const double breath = std::sin(seconds * 1.5);
  for (int i = 0; i < 5; ++i) {
    const int rx = 20 + i * 18 + static_cast<int>(8.0 * breath);
    const int ry = 70 - i * 12;
    drawEllipse(160, 302, rx, ry, RgbColor(255, 120 + i * 30, 90));
  }
  fillEllipse(160, 302, 14, 30 + static_cast<int>(10.0 * breath), RgbColor(230, 70, 90));
  fillEllipse(0, 400, 50, 25, RgbColor(90, 200, 230));
  drawEllipse(0, 400, 60, 34, white);
}

// floodFill replaces the region of same-coloured pixels around a seed, and mixColors and
// setPixelBlended blend: a house and a sun are outlined, then the wall, roof and sun are flood filled;
// a fade runs from dusk to night across the top, and a glow passes over the drawing.
void drawFloodFillAndFade(double seconds) {
  drawPanel(330, 215, 629, 389, "flood fill and blending");
  // The fade: each column mixes two colours by an amount from 0 to 255.
  for (int x = 334; x <= 625; ++x) {
    const int amount = (x - 334) * 255 / 291;
    drawVerticalLine(x, 219, 236, mixColors(RgbColor(250, 140, 60), RgbColor(30, 30, 90), amount));
  }
  // The outline: lines, a triangle and a circle in one colour, closing off three regions.
  const RgbColor ink(230, 230, 240);
  drawLineClipped(400, 300, 400, 370, ink);
  drawLineClipped(400, 370, 560, 370, ink);
  drawLineClipped(560, 370, 560, 300, ink);
  drawTriangle(390, 300, 480, 250, 570, 300, ink);
  drawCircleClipped(600, 265, 15, ink);
  // Each fill stops at the outline: the roof, the wall and the sun, in changing colours.
  const int shade = static_cast<int>(60.0 * (1.0 + std::sin(seconds * 2.0)));
  floodFill(480, 280, RgbColor(200, 60 + shade, 50));
  floodFill(480, 340, RgbColor(90 + shade, 120, 200));
  floodFill(600, 265, RgbColor(255, 220, 90));
  // The glow: white mixed over the pixels by less and less towards its rim.
  const int gx = 480 + static_cast<int>(120.0 * std::sin(seconds * 0.9));
  const int gy = 320;
  for (int y = gy - 30; y <= gy + 30; ++y) {
    for (int x = gx - 30; x <= gx + 30; ++x) {
      const double distance = std::hypot(x - gx, y - gy);
      if (distance < 30.0) setPixelBlended(x, y, white, static_cast<int>(160.0 * (1.0 - distance / 30.0)));
    }
  }
}

// setDrawAlpha makes every routine translucent until it is set back to 255: the menu's
// panel lets the panels behind it show through. fillRoundedRect and drawRoundedRect cut the
// corners by quarter circles; drawThickLine draws a line of any width with round ends.
void drawMenu(double seconds) {
  setDrawAlpha(170);
  fillRoundedRect(190, 120, 449, 279, 18, RgbColor(10, 12, 20));
  setDrawAlpha(255);
  drawRoundedRect(190, 120, 449, 279, 18, labelColor);
  printText("menu: a translucent panel", 214, 132, white, false, background, 0);
  const char* captions[2] = {"play", "quit"};
  for (int i = 0; i < 2; ++i) {
    const int top = 152 + i * 40;
    const bool lit = static_cast<int>(seconds) % 2 == i;  // The buttons take turns to light up
    fillRoundedRect(214, top, 329, top + 29, 10, lit ? RgbColor(70, 130, 230) : RgbColor(50, 56, 80));
    drawRoundedRect(214, top, 329, top + 29, 10, white);
    printText(captions[i], 256, top + 11, white, false, background, 0);
  }
  // A dial: a thick hand that turns, and a thin one for comparison.
  drawEllipseRing(390, 200, 44, 44, 5, labelColor);
  const double angle = seconds * 1.2;
  drawThickLine(390, 200, 390 + static_cast<int>(34.0 * std::sin(angle)),
                200 - static_cast<int>(34.0 * std::cos(angle)), 7, RgbColor(255, 200, 60));
  drawThickLine(390, 200, 390 + static_cast<int>(38.0 * std::sin(angle * 0.2)),
                200 - static_cast<int>(38.0 * std::cos(angle * 0.2)), 1, white);
  drawRect(205, 145, 338, 237, RgbColor(120, 130, 160));
}

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Polygons");
  const double startTicks = ticksNow();
  while (true) {
    // One event per frame: Escape or a closed window ends the program (status 1).
    if (quitRequested()) endProgram();
    const double frameStart = ticksNow();
    const double seconds = (frameStart - startTicks) / 1000.0;

    clearScreen(background);
    printText("Polygons: triangles, polygons, ellipses, flood fill, blending", 10, 6, white, false,
              background, 0);
    drawStars(seconds);
    drawMesh(seconds);
    drawEllipses(seconds);
    drawFloodFillAndFade(seconds);
    drawMenu(seconds);
    presentScreen();

    // Sleep out the rest of the frame; this wait also ends the program on Escape.
    waitUntilElapsed(static_cast<float>(frameStart), frameMilliseconds);
  }
}
