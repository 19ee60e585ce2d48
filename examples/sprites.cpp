// Sprites: a sprite sheet loaded from a PNG and animated over a background: frames picked out
// of the sheet, keyed and blended drawing, images mirrored, turned and zoomed.
//
// The sheet (sprites.png, which the build writes next to this program) holds rows of 32x32
// frames: a walking creature on a magenta background, drawn with that colour as the key; a
// glowing spark whose alpha fades out, drawn blended over whatever is below; and a golden star.
// Escape or closing the window ends it.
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

// loadImage reads the sheet at its own size; on failure the image is empty (drawing it draws
// nothing) and imageError says why.
Image findSheet(const char* program) {
  Image sheet = loadImage("sprites.png");
  if (sheet.empty()) {
    // Not in the working folder: try the program's own folder.
    const std::string path = program;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) sheet = loadImage((path.substr(0, slash + 1) + "sprites.png").c_str());
  }
  if (sheet.empty()) std::printf("%s\n", imageError());
  return sheet;
}

// A frame of the sheet as an image of its own, for the routines that draw whole images.
// Images are column-major (pixel (x, y) at x * height + y), so each column is one copy.
Image cutFrame(const Image& sheet, int row, int frame) {
  Image part;
  if (sheet.width < (frame + 1) * cell || sheet.height < (row + 1) * cell) return part;
  part.width = part.height = cell;
  for (int x = 0; x < cell; ++x) {
    const auto column = sheet.pixels.begin() + (frame * cell + x) * sheet.height + row * cell;
    part.pixels.insert(part.pixels.end(), column, column + cell);
  }
  return part;
}

// A title made from the built-in 8x8 font: glyph pixels in a warm gradient, the rest clear.
Image makeTitle(const char* text) {
  Image title;
  title.width = 8 * static_cast<int>(std::string(text).size());
  title.height = 8;
  title.pixels.resize(static_cast<std::size_t>(title.width) * title.height);
  for (int x = 0; x < title.width; ++x)
    for (int y = 0; y < 8; ++y) {
      const unsigned char code = static_cast<unsigned char>(text[x / 8]);
      const RgbColor c(255, 120 + 16 * y, 40 + 8 * y);
      const std::uint32_t alpha = glyphTable[code][y][x % 8] ? 0xFF000000u : 0;
      title.pixels[static_cast<std::size_t>(x) * 8 + y] = static_cast<std::int32_t>(alpha | static_cast<std::uint32_t>(rgbToInt(c)));
    }
  return title;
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

int hillTop(int x) { return 285 + static_cast<int>(18 * std::sin(x * 0.02) + 9 * std::sin(x * 0.057)); }

}  // namespace

int main(int, char** argv) {
  openScreen(640, 400, false, "Sprites");
  const Image sheet = findSheet(argv[0]);
  std::vector<Image> walk;
  for (int f = 0; f < frames; ++f) walk.push_back(cutFrame(sheet, 0, f));
  const Image star = cutFrame(sheet, 2, 0);
  const Image title = makeTitle("SPRITES");
  const Image background = makeBackground();
  const double start = ticksNow();
  while (!quitRequested()) {
    const double now = ticksNow() - start;
    const double seconds = now / 1000;
    const int frame = static_cast<int>(now / frameMilliseconds);
    drawImage(background, 0, 0);

    // Creatures walk along the hills. Those walking left are the same frames mirrored: a
    // negative width draws the image right to left. They leave the screen on one side and
    // come back on the other: drawing clips, so a sprite may hang over any edge.
    const int loop = screenWidth + cell;
    for (int i = 0; i < 6; ++i) {
      const int travelled = static_cast<int>(now / 20 + i * 110) % loop;
      const bool leftwards = i % 2 == 1;
      const int x = (leftwards ? loop - travelled : travelled) - cell;
      const Image& step = walk[static_cast<std::size_t>((frame + i * 3) % frames)];
      drawImageScaled(step, x, hillTop(x), leftwards ? -cell : cell, cell, ImageBlend::keyed, magenta);
    }
    // Sparks drift over the sky and the creatures; drawImagePart picks one frame out of the
    // sheet, and blending lets what is below shine through their soft edges.
    for (int i = 0; i < 9; ++i) {
      const double t = seconds + i * 0.7;
      const int x = 320 + static_cast<int>(300 * std::sin(t * 0.45 + i));
      const int y = 170 + static_cast<int>(110 * std::sin(t * 0.8 + i * 2.1));
      drawImagePart(sheet, (frame + i) % frames * cell, cell, cell, cell, x - cell / 2, y - cell / 2,
                    ImageBlend::alpha);
    }
    // The pickup spins (the angle grows) and pulses (the scale swings) about its centre.
    drawImageRotated(star, 540, 250, seconds * 2.5, 1.75 + 0.5 * std::sin(seconds * 6), ImageBlend::alpha);

    // The title zooms in over its first two seconds, then breathes; drawImageScaled stretches
    // the 56x8 image over any rectangle, here one centred on the same point.
    const double zoom = seconds < 2 ? seconds * 3 : 6 + 0.4 * std::sin((seconds - 2) * 3);
    const int titleWidth = static_cast<int>(title.width * zoom), titleHeight = static_cast<int>(title.height * zoom);
    drawImageScaled(title, 320 - titleWidth / 2, 60 - titleHeight / 2, titleWidth, titleHeight, ImageBlend::alpha);

    printText("drawImageScaled: mirrored walkers, a zooming title", 10, 376, white, false, magenta, 0);
    printText("drawImageRotated: a spinning star", 10, 388, white, false, magenta, 0);
    presentScreen();
    SDL_Delay(15);
  }
  endProgram();
}
