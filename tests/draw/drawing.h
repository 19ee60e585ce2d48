// Shared by the drawing tests: drawing onto a cleared screen and reading back
// every pixel, plotting into pixel sets, and coordinates of every scale.
#ifndef TESTS_DRAW_DRAWING_H
#define TESTS_DRAW_DRAWING_H

#include <cstdint>
#include <random>
#include <vector>

#include "../reference/draw_reference.h"
#include "../reference/guarded_screen.h"
#include "../reference/shapes_reference.h"
#include "../support/pixels.h"

// The colour every drawing test uses. Its channels (300, 12, 333) lie beyond
// 8 bits, so the surface must receive the word of (44, 12, 77).
RgbColor inkColor();

// Every pixel of the screen holding the ink's word; fails the test on other non-black words.
PixelSet inkPixels();

// What one call drew: its result and every pixel it wrote.
struct Drawing {
  bool result;
  PixelSet pixels;
};

// Clears the screen, runs draw() and reads back the whole screen. Fails the
// current test when a pixel holds a word other than black or the ink's.
template <typename Draw>
Drawing drawOnClearScreen(Draw draw) {
  clearToBlack();
  const bool result = draw();
  return {result, inkPixels()};
}

// A blank canvas of the screen's size for the references to plot into.
ReferenceCanvas screenCanvas();

// Every pixel of a canvas that holds a nonzero word.
PixelSet canvasPixels(const ReferenceCanvas& canvas);

// What a reference draws into a grid the size of the screen, as a pixel set.
template <typename Reference>
PixelSet referencePixels(Reference reference) {
  ReferenceGrid grid(screenWidth, screenHeight);
  reference(grid);
  const auto plotted = grid.plotted();
  return PixelSet(plotted.begin(), plotted.end());
}

// An int of a random scale: on or near the screen, far off it, anywhere in
// the int range, or within a few units of its ends.
int anyCoordinate(std::mt19937& random);

// An int from low to high inclusive.
int between(std::mt19937& random, int low, int high);

#endif
