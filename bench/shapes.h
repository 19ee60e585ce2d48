// Seeded random figures for the primitive benchmarks; the framework and
// SDL_gfx draw the very same ones.
#ifndef BENCH_SHAPES_H
#define BENCH_SHAPES_H

#include <SDL.h>

#include <vector>

#include "framework/framework.h"

// One colour in both forms: the framework's record and SDL_gfx's 0xRRGGBBAA (opaque).
struct Paint {
  RgbColor rgb;
  Uint32 rgba;
};

struct Point {
  int x, y;
  Paint paint;
};

// A row (fixed = y) or a column (fixed = x) from one end to the other.
struct Span {
  int fixed, from, to;
  Paint paint;
};

// A line between two points, or a box between its top-left and bottom-right corners.
struct Segment {
  int x1, y1, x2, y2;
  Paint paint;
};

struct Round {
  int xc, yc, r;
  Paint paint;
};

constexpr int labelLength = 40;

struct Label {
  int x, y;
  char text[labelLength + 1];
};

struct Shapes {
  std::vector<Point> points;     // On screen
  std::vector<Span> rows;        // On screen
  std::vector<Span> columns;     // On screen
  std::vector<Segment> lines;    // Both ends on screen
  std::vector<Segment> boxes;    // Both corners on screen
  std::vector<Round> circles;    // Wholly on screen
  std::vector<Round> disks;      // Centre on screen, many reaching past an edge
  std::vector<Label> labels;     // 40 printable characters on one cell row of the screen
};

// The figures for a screen of screenWidth x screenHeight, made once from a fixed seed.
const Shapes& benchShapes();

#endif
