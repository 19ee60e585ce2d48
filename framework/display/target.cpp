#include "framework/display/detail/target.h"

#include "framework/display/detail/pixel_format.h"

#include <algorithm>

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

void fillTargetRect(int x, int y, int width, int height, Uint32 value) {
  if (!canvasIsTarget()) {
    if (screenSurface == nullptr) return;
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    rect.w = static_cast<Uint16>(width);
    rect.h = static_cast<Uint16>(height);
    SDL_FillRect(screenSurface, &rect, value);
    return;
  }
  const DrawTarget& target = drawTargetRecord;
  const int left = std::clamp(x, 0, target.width), top = std::clamp(y, 0, target.height);
  const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, target.width));
  const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, target.height));
  for (int row = top; row < bottom; ++row) {
    Uint32* words = target.pixels + row * target.rowWords;
    if (left < right) std::fill(words + left, words + right, value);
  }
}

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
