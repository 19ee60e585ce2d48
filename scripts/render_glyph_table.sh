#!/bin/sh
# Renders the built-in glyph table (framework/text/glyph_table.cpp) to a PNG for review:
# all 256 glyphs in a 16x16 grid (row = high hex digit, column = low hex digit, grey
# gutters between cells), then sample lines drawn cell against cell at the 8-pixel text
# step, so spacing, descenders and box-drawing joins can be checked. Needs a C++
# compiler and ImageMagick's convert.
#
# Usage: scripts/render_glyph_table.sh [output.png] [scale]   (defaults: glyph_table.png, 4)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-glyph_table.png}
scale=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/render.cpp" <<'CPP'
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/text/glyph_table.h"

namespace {
const int kGutter = 2;
const int kCell = 8 + kGutter;
const int kGridWidth = 16 * kCell + kGutter;
const int kWidth = 2 + 8 * 32 + 2;
std::vector<unsigned char> image;
int height = 0;

void drawGlyph(int code, int x, int y) {
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k)
      image[(y + r) * kWidth + x + k] = glyphTable[code & 255][r][k] ? 0 : 255;
}
}  // namespace

int main() {
  // Sample lines, one byte per cell; bytes are code page 437 codes.
  std::vector<std::vector<int>> lines;
  auto text = [&](const char* s) {
    std::vector<int> line;
    for (; *s; ++s) line.push_back(static_cast<unsigned char>(*s));
    lines.push_back(line);
  };
  auto codes = [&](std::vector<int> line) { lines.push_back(line); };
  auto range = [&](int first, int last) {
    std::vector<int> line;
    for (int c = first; c <= last; ++c) line.push_back(c);
    lines.push_back(line);
  };
  text("The quick brown fox jumps");
  text("over the lazy dog. Pg:y;j,");
  text("THE QUICK BROWN FOX JUMPS");
  text("OVER THE LAZY DOG 0123456789");
  text("!\"#$%&'()*+,-./:;<=>?@[\\]");
  text("^_`{|}~ fps: 60 x=-1.5");
  range(1, 31);
  range(127, 154);
  range(155, 175);
  range(224, 254);
  codes({218, 196, 196, 194, 196, 191, 32, 201, 205, 205, 203, 205, 187, 32, 213, 205, 209, 205, 184, 32, 214, 196, 210, 196, 183});
  codes({179, 32, 32, 179, 32, 179, 32, 186, 32, 32, 186, 32, 186, 32, 179, 32, 179, 32, 179, 32, 186, 32, 186, 32, 186});
  codes({195, 196, 196, 197, 196, 180, 32, 204, 205, 205, 206, 205, 185, 32, 198, 205, 216, 205, 181, 32, 199, 196, 215, 196, 182});
  codes({192, 196, 196, 193, 196, 217, 32, 200, 205, 205, 202, 205, 188, 32, 212, 205, 207, 205, 190, 32, 211, 196, 208, 196, 189});
  codes({176, 176, 176, 177, 177, 177, 178, 178, 178, 219, 219, 32, 220, 220, 32, 221, 222, 32, 223, 223, 32, 254, 7, 9, 8, 10});

  const int gridHeight = 16 * kCell + kGutter;
  height = gridHeight + 4 + static_cast<int>(lines.size()) * 8 + 4;
  image.assign(kWidth * height, 255);
  for (int y = 0; y < gridHeight; ++y)
    for (int x = 0; x < kGridWidth; ++x)
      if (x % kCell < kGutter || y % kCell < kGutter) image[y * kWidth + x] = 160;
  for (int code = 0; code < 256; ++code)
    drawGlyph(code, kGutter + (code % 16) * kCell, kGutter + (code / 16) * kCell);
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = 0; j < lines[i].size() && 2 + 8 * (j + 1) <= static_cast<std::size_t>(kWidth); ++j)
      drawGlyph(lines[i][j], 2 + 8 * static_cast<int>(j), gridHeight + 4 + 8 * static_cast<int>(i));
  std::printf("P5\n%d %d\n255\n", kWidth, height);
  std::fwrite(image.data(), 1, image.size(), stdout);
  return 0;
}
CPP

${CXX:-c++} -std=c++17 -I"$root" -o "$work/render" "$work/render.cpp" "$root/framework/text/glyph_table.cpp"
"$work/render" >"$work/table.pgm"
convert "$work/table.pgm" -filter point -resize "$((scale * 100))%" "$out"
echo "wrote $out"
