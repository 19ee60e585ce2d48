// Sprites: a sprite sheet loaded from a PNG and animated over a background, with keyed and
// blended drawing.
//
// The sheet (sprites.png, which the build writes next to this program) holds two rows of
// eight 32x32 frames: a walking creature on a magenta background, drawn with that colour as
// the key, and a glowing spark whose alpha fades out, drawn blended over whatever is below.
// drawImagePart picks one frame out of the sheet. Escape or closing the window ends it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

constexpr int cell = 32;                 // One frame of the sheet
constexpr int frames = 8;                // Frames per row
constexpr double frameMilliseconds = 90;  // How long each frame of an animation shows
const RgbColor magenta(255, 0, 255);     // The creature's background: the key colour
const RgbColor white(255, 255, 255);

// loadImage reads the sheet at its own size; on failure the image is empty and imageError
// says why.
Image loadSheet(const std::string& fileName) {
  Image sheet = loadImage(fileName.c_str());
  if (sheet.empty()) std::printf("%s\n", imageError());
  return sheet;
}

// The sheet from the working folder, or else from the program's own folder.
Image findSheet(const char* program) {
  std::FILE* here = std::fopen("sprites.png", "rb");
  if (here != nullptr) {
    std::fclose(here);
    return loadSheet("sprites.png");
  }
  const std::string path = program;
  const std::size_t slash = path.rfind('/');
  return loadSheet(slash == std::string::npos ? "sprites.png" : path.substr(0, slash + 1) + "sprites.png");
}

// The background is an image too: a sky that darkens upwards over a band of hills, drawn
// opaque with drawImage at the start of every frame instead of clearing the screen.
Image makeBackground() {
  Image background;
  background.width = screenWidth;
  background.height = screenHeight;
  background.pixels.resize(static_cast<std::size_t>(screenWidth) * screenHeight);
  for (int x = 0; x < screenWidth; ++x) {
    const int hill = 300 + static_cast<int>(18 * std::sin(x * 0.02) + 9 * std::sin(x * 0.057));
    for (int y = 0; y < screenHeight; ++y) {
      RgbColor c(20 + y / 8, 24 + y / 6, 60 + y / 3);
      if (y >= hill) c = RgbColor(30, 70 + (y - hill) / 3, 45);
      background.pixels[static_cast<std::size_t>(x) * screenHeight + y] = rgbToInt(c);
    }
  }
  return background;
}

// One frame of a row of the sheet, with its top-left corner at (x, y).
void drawFrame(const Image& sheet, int row, int frame, int x, int y, ImageBlend blend) {
  drawImagePart(sheet.pixels.data(), sheet.width, sheet.height, (frame % frames) * cell, row * cell,
                cell, cell, x, y, blend, magenta);
}

}  // namespace

int main(int, char** argv) {
  openScreen(640, 400, false, "Sprites");
  const Image sheet = findSheet(argv[0]);
  const Image background = makeBackground();
  const double start = ticksNow();
  while (!quitRequested()) {
    const double now = ticksNow() - start;
    const int frame = static_cast<int>(now / frameMilliseconds);
    drawImage(background.pixels.data(), background.width, background.height, 0, 0);

    // Creatures walk along the hills, each a few frames apart. They leave the screen on the
    // right and come back on the left: drawing clips, so a sprite may hang over any edge.
    for (int i = 0; i < 5; ++i) {
      const int x = static_cast<int>(now / 20 + i * 150) % (screenWidth + cell) - cell;
      const int y = 285 + static_cast<int>(18 * std::sin(x * 0.02) + 9 * std::sin(x * 0.057));
      drawFrame(sheet, 0, frame + i * 3, x, y, ImageBlend::keyed);
    }
    // Sparks drift over the sky and the creatures; blending lets what is below shine through
    // their soft edges.
    for (int i = 0; i < 9; ++i) {
      const double t = now / 1000.0 + i * 0.7;
      const int x = 320 + static_cast<int>(300 * std::sin(t * 0.45 + i));
      const int y = 160 + static_cast<int>(140 * std::sin(t * 0.8 + i * 2.1));
      drawFrame(sheet, 1, frame + i, x - cell / 2, y - cell / 2, ImageBlend::alpha);
    }

    printText("drawImagePart: keyed creatures, blended sparks", 10, 10, white, false, magenta, 0);
    printText("the whole sheet, drawn with drawImageBlended:", 10, 30, white, false, magenta, 0);
    drawImageBlended(sheet.pixels.data(), sheet.width, sheet.height, 380, 30);
    presentScreen();
    SDL_Delay(15);
  }
  endProgram();
}
