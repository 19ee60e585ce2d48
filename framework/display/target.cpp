#include "framework/display/detail/target.h"

#include "framework/display/detail/pixel_format.h"

namespace framework::detail {

DrawTarget drawTargetRecord;

namespace {

// Set by name: the browser's SDL lays the record out differently and has no colour key or
// surface alpha.
SDL_PixelFormat makeCanvasPixelFormat() {
  SDL_PixelFormat format{};
  format.BitsPerPixel = 32;
  format.BytesPerPixel = 4;
  format.Rshift = 16;
  format.Gshift = 8;
  format.Bshift = 0;
  format.Ashift = 24;
  format.Rmask = 0x00FF0000u;
  format.Gmask = 0x0000FF00u;
  format.Bmask = 0x000000FFu;
  format.Amask = canvasAlphaBits;
#ifndef __EMSCRIPTEN__
  format.alpha = 255;
#endif
  return format;
}

}  // namespace

const SDL_PixelFormat canvasPixelFormat = makeCanvasPixelFormat();

namespace {

// The screen's size while a canvas is the target.
int savedScreenWidth = 0;
int savedScreenHeight = 0;

}  // namespace

void setTargetRecord(void* canvas, Uint32* pixels, int width, int height) {
  if (!canvasIsTarget() && canvas != nullptr) {
    savedScreenWidth = screenWidth;
    savedScreenHeight = screenHeight;
  }
  if (canvas == nullptr) {
    if (canvasIsTarget()) {
      screenWidth = savedScreenWidth;
      screenHeight = savedScreenHeight;
    }
    drawTargetRecord = DrawTarget();
  } else {
    drawTargetRecord = {canvas, pixels, width, width, height};
    screenWidth = width;
    screenHeight = height;
  }
  useTargetPacking();
}

}  // namespace framework::detail
