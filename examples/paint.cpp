// Paint: drawing with the mouse on a canvas.
//
// The picture is a 640x400 canvas. Every frame it is drawn onto the screen, and the toolbar
// and the figure being dragged are drawn over it on the screen only, so the picture keeps
// what lies under them. A finished figure is drawn on the canvas by making it the draw
// target for a moment. Tools: 1 pencil, 2 line, 3 rectangle, 4 ellipse, 5 flood fill (or a
// click on the toolbar); the colour comes from the hue strip or the black and white swatches.
// S saves the picture alone as painting.png in the working folder, L loads it back, C clears
// it, Escape or the close button ends. Each change is printed, as "line 10 20 30 40" in
// picture coordinates or "colour 255 0 0", so a script can follow along.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "framework/framework.h"

namespace {

constexpr int width = 640;
constexpr int height = 400;
constexpr int toolbarHeight = 40;
constexpr int hueLeft = 310;  // The hue strip: 256 columns, one hue each
constexpr int swatchLeft = 570;
const char* const fileName = "painting.png";

enum class Tool { pencil, line, rectangle, ellipse, fill };
const char* const toolNames[] = {"pencil", "line", "rect", "ellipse", "fill"};

const RgbColor panel(44, 46, 58);
const RgbColor label(220, 222, 232);
const RgbColor white(255, 255, 255);
const RgbColor black(0, 0, 0);

struct Painter {
  Canvas picture{width, height};
  Tool tool = Tool::line;
  RgbColor colour = black;
  bool dragging = false;
  int startX = 0, startY = 0;  // Where the drag began
  int lastX = 0, lastY = 0;    // The pencil's previous point
};

// The figure of the tool from (x1, y1) to (x2, y2) on the current target.
void drawFigure(Tool tool, int x1, int y1, int x2, int y2, RgbColor colour) {
  switch (tool) {
    case Tool::rectangle:
      fillRectClipped(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
      break;
    case Tool::ellipse:
      drawEllipse((x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2, colour);
      break;
    default:
      drawLineClipped(x1, y1, x2, y2, colour);
      break;
  }
}

// Draws the figure onto the picture and says so.
void commitFigure(Painter& painter, Tool tool, int x1, int y1, int x2, int y2) {
  setDrawTarget(&painter.picture);
  drawFigure(tool, x1, y1, x2, y2, painter.colour);
  setDrawTarget(nullptr);
  if (tool == Tool::ellipse) {
    std::printf("ellipse %d %d %d %d\n", (x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2);
  } else {
    std::printf("%s %d %d %d %d\n", toolNames[static_cast<int>(tool)], x1, y1, x2, y2);
  }
}

void pickColour(Painter& painter, RgbColor colour) {
  painter.colour = colour;
  std::printf("colour %d %d %d\n", colour.r, colour.g, colour.b);
}

// A click on the toolbar: a tool button, the hue strip or a swatch.
void clickToolbar(Painter& painter, int x, int y) {
  if (x < 5 * 60) {
    painter.tool = static_cast<Tool>(std::min(x / 60, 4));
    std::printf("tool %s\n", toolNames[static_cast<int>(painter.tool)]);
  } else if (x >= hueLeft && x < hueLeft + 256) {
    pickColour(painter, hsvToRgb(HsvColor(static_cast<std::uint8_t>(x - hueLeft), 255, 255)));
  } else if (x >= swatchLeft && y < 22) {
    pickColour(painter, x < swatchLeft + 34 ? black : white);
  }
}

void pressAt(Painter& painter, int x, int y) {
  if (y < toolbarHeight) return clickToolbar(painter, x, y);
  if (painter.tool == Tool::fill) {
    setDrawTarget(&painter.picture);
    floodFill(x, y, painter.colour);
    setDrawTarget(nullptr);
    std::printf("fill %d %d\n", x, y);
    return;
  }
  painter.dragging = true;
  painter.startX = painter.lastX = x;
  painter.startY = painter.lastY = y;
}

void moveTo(Painter& painter, int x, int y) {
  if (!painter.dragging || painter.tool != Tool::pencil) return;
  commitFigure(painter, Tool::pencil, painter.lastX, painter.lastY, x, y);
  painter.lastX = x;
  painter.lastY = y;
}

void releaseAt(Painter& painter, int x, int y) {
  if (!painter.dragging) return;
  painter.dragging = false;
  if (painter.tool == Tool::pencil) return moveTo(painter, x, y);
  commitFigure(painter, painter.tool, painter.startX, painter.startY, x, y);
}

void handleKeys(Painter& painter) {
  for (int key = SDLK_1; key <= SDLK_5; ++key)
    if (keyPressed(static_cast<SDLKey>(key))) clickToolbar(painter, (key - SDLK_1) * 60, 0);
  if (keyPressed(SDLK_c)) {
    fillCanvas(painter.picture, white, 255);
    std::printf("cleared\n");
  }
  if (keyPressed(SDLK_s)) {
    if (saveCanvas(painter.picture, fileName)) {
      std::printf("saved %s\n", fileName);
    } else {
      std::printf("not saved: %s\n", imageError());
    }
  }
  if (keyPressed(SDLK_l)) {
    Canvas loaded = loadCanvas(fileName);
    if (loaded.empty()) {
      std::printf("not loaded: %s\n", imageError());
    } else {
      painter.picture = std::move(loaded);
      std::printf("loaded %s\n", fileName);
    }
  }
}

// The toolbar, drawn on the screen over the picture's top rows.
void drawToolbar(const Painter& painter) {
  fillRect(0, 0, width - 1, toolbarHeight - 1, panel);
  for (int i = 0; i < 5; ++i) {
    const bool chosen = static_cast<int>(painter.tool) == i;
    fillRect(i * 60 + 1, 5, i * 60 + 58, 34, chosen ? RgbColor(90, 110, 170) : RgbColor(64, 66, 80));
    printText(toolNames[i], i * 60 + 2, 16, label);
  }
  for (int hue = 0; hue < 256; ++hue)
    drawVerticalLine(hueLeft + hue, 5, 34, hsvToRgb(HsvColor(static_cast<std::uint8_t>(hue), 255, 255)));
  fillRect(swatchLeft, 5, swatchLeft + 31, 20, black);
  fillRect(swatchLeft + 34, 5, width - 5, 20, white);
  fillRect(swatchLeft, 24, width - 5, 34, painter.colour);
}

}  // namespace

int main() {
  openScreen(width, height, false, "Paint");
  setvbuf(stdout, nullptr, _IOLBF, 0);
  Painter painter;
  fillCanvas(painter.picture, white, 255);
  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) break;
    for (const InputEvent& event : inputEvents()) {
      if (event.type == InputEventType::buttonDown && event.button == SDL_BUTTON_LEFT) pressAt(painter, event.x, event.y);
      if (event.type == InputEventType::motion) moveTo(painter, event.x, event.y);
      if (event.type == InputEventType::buttonUp && event.button == SDL_BUTTON_LEFT) releaseAt(painter, event.x, event.y);
    }
    handleKeys(painter);

    drawCanvas(painter.picture, 0, 0);
    if (painter.dragging && painter.tool != Tool::pencil)
      drawFigure(painter.tool, painter.startX, painter.startY, mouseX(), mouseY(), painter.colour);
    drawToolbar(painter);
    presentScreen();
    waitForFrame(60);
  }
  return 0;
}
