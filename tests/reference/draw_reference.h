// Plain reference implementations of the raster primitives, shared by the
// unit tests and the fuzz targets: each one follows its algorithm step by
// step in the simplest form, in 64 bits where a sum could overflow, and plots
// into a canvas of its own instead of the screen. No test framework here.
#ifndef TESTS_REFERENCE_DRAW_REFERENCE_H
#define TESTS_REFERENCE_DRAW_REFERENCE_H

#include <cstdint>
#include <vector>

// A picture of a width x height screen, one word per pixel, row by row; the
// references plot the current ink word into it.
class ReferenceCanvas {
 public:
  ReferenceCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  void setInk(std::uint32_t ink) { ink_ = ink; }
  // Below 255, each plot mixes the ink over the word by alpha / 255 per byte, rounded.
  void setBlend(int alpha) { alpha_ = alpha; }
  // Each word becomes under's word (a picture of the same size) with this word mixed over it
  // by alpha as a plot mixes.
  void mixOver(const std::vector<std::uint32_t>& under, int alpha);
  void fill(std::uint32_t word);                           // Every pixel holds word
  void plot(std::int64_t x, std::int64_t y);               // (x, y) must lie on the canvas
  void plotWrapped(std::int64_t x, std::int64_t y);        // Each coordinate wrapped around its axis
  std::uint32_t word(int x, int y) const { return words_[index(x, y)]; }
  const std::uint32_t* row(int y) const { return &words_[index(0, y)]; }
  std::uint32_t* row(int y) { return &words_[index(0, y)]; }

 private:
  std::size_t index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(y * width_ + x);
  }
  int width_, height_;
  std::uint32_t ink_ = 1;
  int alpha_ = 255;
  std::vector<std::uint32_t> words_;
};

// The primitives, with the results the framework's routines return.
bool referenceHorizontalLine(ReferenceCanvas& canvas, int y, int x1, int x2);
bool referenceVerticalLine(ReferenceCanvas& canvas, int x, int y1, int y2);
bool referenceLine(ReferenceCanvas& canvas, int x1, int y1, int x2, int y2);
// The sizes go through SDL's 16-bit fields, the fill is clipped to the canvas.
bool referenceFillRect(ReferenceCanvas& canvas, int x1, int y1, int x2, int y2);
bool referenceCircle(ReferenceCanvas& canvas, int xc, int yc, int r);
// Walks every step of the disk: affordable for radii up to a few hundred thousand.
bool referenceDisk(ReferenceCanvas& canvas, int xc, int yc, int r);

struct ReferenceSegment {
  int x1, y1, x2, y2;
};

struct ReferenceClip {
  bool visible;              // Some part lies on the screen
  ReferenceSegment segment;  // The clipped end points, or all 0 when not visible
  bool exact;                // Every intersection fitted in an int
};

int referenceRegionCode(int width, int height, int x, int y);  // The four region bits
// Clipping with exact 128-bit products on a width x height screen.
ReferenceClip referenceClipLine(int width, int height, ReferenceSegment segment);

#endif
