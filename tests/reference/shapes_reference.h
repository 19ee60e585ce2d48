// Plain reference forms of the shapes whose algorithms are subtle: each one
// decides pixel by pixel (or steps literally) what the framework works out
// row by row, and draws into a caller's grid. No test framework, no screen:
// shared by the unit tests and the fuzz target.
#ifndef TESTS_REFERENCE_SHAPES_REFERENCE_H
#define TESTS_REFERENCE_SHAPES_REFERENCE_H

#include <cstdint>
#include <utility>
#include <vector>

// A width x height window of flags with its top-left pixel at (left, top):
// a piece of a virtual plane as large as any int coordinates reach.
class ReferenceGrid {
 public:
  ReferenceGrid(int width, int height, std::int64_t left = 0, std::int64_t top = 0);
  void plot(std::int64_t x, std::int64_t y);  // Dropped outside the window
  bool at(std::int64_t x, std::int64_t y) const;  // False outside the window
  int width() const { return width_; }
  int height() const { return height_; }
  std::int64_t left() const { return left_; }
  std::int64_t top() const { return top_; }
  // Every plotted (x, y), column by column (the order of a std::set of pairs).
  std::vector<std::pair<int, int>> plotted() const;

 private:
  int width_, height_;
  std::int64_t left_, top_;
  std::vector<unsigned char> cells_;
};

// Pixel by pixel: inside all three edge half-planes, with the top-left rule on the edges.
void referenceFillTriangle(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int x3, int y3);
// Pixel by pixel: the point nudged right and a hair down crosses an odd number of edges.
void referenceFillPolygon(ReferenceGrid& grid, const int* xs, const int* ys, int count);
// drawLine's walk stepped literally in 64 bits, every step plotted (walkable lengths only).
void referenceLineWalk(ReferenceGrid& grid, int x1, int y1, int x2, int y2);
// drawLine's walk evaluated at each main-axis position of the window, for any length.
void referenceLine(ReferenceGrid& grid, int x1, int y1, int x2, int y2);
// drawCircle's walk stepped literally in 64 bits, all eight mirror points plotted.
void referenceCircle(ReferenceGrid& grid, int xc, int yc, int r);
// The midpoint ellipse walk stepped literally, the four mirror points of each step plotted.
void referenceDrawEllipseWalk(ReferenceGrid& grid, int cx, int cy, int rx, int ry);
// Each row of that walk filled between its outermost points (walkable radii only).
void referenceFillEllipseWalk(ReferenceGrid& grid, int cx, int cy, int rx, int ry);
// Radii too long to walk, pixel by pixel: within the ellipse of radii rx + 1/2 and ry + 1/2.
void referenceFillEllipse(ReferenceGrid& grid, int cx, int cy, int rx, int ry);
// Radii too long to walk, pixel by pixel: inside, with one of the four neighbours outside.
void referenceDrawEllipse(ReferenceGrid& grid, int cx, int cy, int rx, int ry);
// Breadth first over a row-major width x height array of words; returns the pixels changed.
int referenceFloodFill(std::vector<std::uint32_t>& words, int width, int height, int x, int y,
                       std::uint32_t value);

#endif
