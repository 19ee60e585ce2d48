// Writes the sprite sheet of the sprites example: a 256x96 PNG with alpha of
// three rows of eight 32x32 frames.
//
// Row 0 is a walking creature on a magenta background, for keyed drawing:
// every pixel is opaque and the background is exactly the key colour. Row 1
// is a glowing spark that pulses, for blended drawing: its alpha falls off
// smoothly from the middle, 0 at the cell's edges. Row 2 holds one frame, a
// golden star to pick up, its edges softened by alpha; it is drawn turned.
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

constexpr int cell = 32;
constexpr int frames = 8;
constexpr int width = cell * frames;
constexpr int height = cell * 3;
constexpr double pi = 3.14159265358979;

struct Rgba {
  unsigned char r, g, b, a;
};

std::vector<Rgba> sheet(width * height);

void put(int x, int y, Rgba colour) {
  if (x >= 0 && x < width && y >= 0 && y < height) sheet[y * width + x] = colour;
}

// An ellipse of radii rx, ry around (cx, cy) inside the cell at (left, top).
void fillEllipse(int left, int top, double cx, double cy, double rx, double ry, Rgba colour) {
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) put(left + x, top + y, colour);
    }
}

// The creature, frame f: its feet swing and its body bobs as it walks.
void drawCreature(int f) {
  const int left = f * cell;
  const Rgba key = {255, 0, 255, 255};
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) put(left + x, y, key);
  const double step = std::sin(f * 2 * pi / frames);
  const double bob = std::fabs(std::cos(f * 2 * pi / frames)) * 2;
  const Rgba foot = {40, 90, 40, 255};
  fillEllipse(left, 0, 11 + 4 * step, 28, 4, 2.5, foot);
  fillEllipse(left, 0, 21 - 4 * step, 28, 4, 2.5, foot);
  fillEllipse(left, 0, 16, 16 - bob, 12, 11, {30, 110, 40, 255});  // Outline
  fillEllipse(left, 0, 16, 16 - bob, 10.5, 9.5, {90, 200, 80, 255});
  fillEllipse(left, 0, 14, 13 - bob, 5, 3, {150, 235, 130, 255});  // Highlight
  for (double eye : {11.5, 20.5}) {
    fillEllipse(left, 0, eye, 14 - bob, 3, 3.5, {255, 255, 255, 255});
    fillEllipse(left, 0, eye + 1, 14.5 - bob, 1.5, 2, {20, 20, 30, 255});
  }
}

// The spark, frame f: a white-hot middle that glows out through yellow and
// orange to nothing; its radius pulses over the eight frames.
void drawSpark(int f) {
  const int left = f * cell;
  const double radius = 12 + 3.5 * std::sin(f * 2 * pi / frames);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16) / radius;
      const double glow = d >= 1 ? 0 : (1 - d) * (1 - d) * (1 + 2 * d);  // Smooth to 0 at the rim
      const double heat = glow * glow * glow;
      const Rgba colour = {255, static_cast<unsigned char>(140 + 115 * heat),
                           static_cast<unsigned char>(40 + 215 * heat),
                           static_cast<unsigned char>(255 * glow)};
      put(left + x, cell + y, colour);
    }
}

// True when (x, y) lies inside the five-pointed star of outer radius 14 and inner radius 6
// around the middle of a cell, one point straight up: the crossings of a ray to the right
// with its ten edges.
bool insideStar(double x, double y) {
  double px[10], py[10];
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? 14 : 6, angle = -pi / 2 + k * pi / 5;
    px[k] = 16 + radius * std::cos(angle);
    py[k] = 16 + radius * std::sin(angle);
  }
  bool inside = false;
  for (int k = 0, j = 9; k < 10; j = k++)
    if ((py[k] > y) != (py[j] > y) && x < px[j] + (y - py[j]) * (px[k] - px[j]) / (py[k] - py[j]))
      inside = !inside;
  return inside;
}

// The star: gold, lighter towards its upper left, its alpha the share of 4 x 4 samples
// of each pixel that fall inside it.
void drawStar() {
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      int covered = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) covered += insideStar(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      const double light = std::fmax(0, 1 - std::hypot(x - 11, y - 9) / 18);
      const Rgba colour = {255, static_cast<unsigned char>(170 + 80 * light),
                           static_cast<unsigned char>(30 + 200 * light * light),
                           static_cast<unsigned char>(covered * 255 / 16)};
      put(x, 2 * cell + y, colour);
    }
}

bool writePng(const char* fileName) {
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, reinterpret_cast<png_bytep>(&sheet[y * width]));
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  const char* fileName = argc > 1 ? argv[1] : "sprites.png";
  for (int f = 0; f < frames; ++f) {
    drawCreature(f);
    drawSpark(f);
  }
  drawStar();
  if (!writePng(fileName)) {
    std::fprintf(stderr, "Cannot write %s\n", fileName);
    return 1;
  }
  return 0;
}
