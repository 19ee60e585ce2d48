#include "framework/display/detail/target.h"

#include "framework/display/detail/pixel_format.h"

#include <algorithm>

namespace framework::detail {

DrawTarget drawTargetRecord;

const SDL_PixelFormat canvasPixelFormat = {
    nullptr, 32, 4, 0, 0, 0, 0, 16, 8, 0, 24, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, canvasAlphaBits, 0, 255};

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
