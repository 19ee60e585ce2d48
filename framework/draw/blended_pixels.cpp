#include "framework/color/blending.h"
#include "framework/draw/clipped_rows.h"
#include "framework/draw/shapes.h"

// Here rather than beside setPixel: it clips like the drawing routines,
// where setPixel wraps, and it builds on the colour room's mixing.
void setPixelBlended(int x, int y, RgbColor color, int alpha) {
  if (!screenReady() || !onScreen(x, y)) return;
  Uint32& word = screenWord(x, y);
  Uint8 r, g, b;
  SDL_GetRGB(word, screenSurface->format, &r, &g, &b);
  word = screenPixelValue(mixColors(RgbColor(r, g, b), color, alpha));
}
