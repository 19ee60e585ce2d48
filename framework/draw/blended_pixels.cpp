#include "framework/color/blending.h"
#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

// Here rather than beside setPixel: it clips like the drawing routines,
// where setPixel wraps, and it builds on the colour room's mixing.
void setPixelBlended(int x, int y, RgbColor color, int alpha) {
  if (!screenReady() || !onScreen(x, y)) return;
  // getPixel reads the word back through the same learnt packing that
  // screenPixelValue writes with, without a library call per pixel.
  screenWord(x, y) = screenPixelValue(mixColors(getPixel(x, y), color, alpha));
}
