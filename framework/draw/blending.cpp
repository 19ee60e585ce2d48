#include <algorithm>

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
  Uint32& word = screenWord(x, y);
  if (canvasIsTarget() && word >> 24 != 255) {
    const auto channel = [](std::int32_t value, unsigned shift) { return (static_cast<Uint32>(value) & 0xFFu) << shift; };
    const Uint32 source = static_cast<Uint32>(std::clamp(alpha, 0, 255)) << 24 | channel(color.r, 16) |
                          channel(color.g, 8) | channel(color.b, 0);
    word = overCanvasWord(source, word);
    return;
  }
  word = screenPixelValue(mixColors(getPixel(x, y), color, alpha));
}

void setDrawAlpha(int alpha) { drawAlphaValue = std::clamp(alpha, 0, 255); }

int drawAlpha() { return drawAlphaValue; }
