// Internal to the framework: what the drawing routines draw on, the screen
// or a canvas. While a canvas is the target, screenWidth and screenHeight hold
// its size and packedScreenFormat its packing. Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_TARGET_H
#define FRAMEWORK_DISPLAY_DETAIL_TARGET_H

#include <SDL.h>

#include <cstddef>

#include "framework/display/display.h"

namespace framework::detail {

// A canvas as a target: its words, row-major, each 0xAARRGGBB.
struct DrawTarget {
  void* canvas = nullptr;        // The canvas drawn on; null while the screen is the target
  Uint32* pixels = nullptr;      // Its row 0
  std::ptrdiff_t rowWords = 0;   // Words from one of its rows to the next
  int width = 0, height = 0;
};

extern DrawTarget drawTargetRecord;

// The format of canvas words: 0xAARRGGBB, with SDL_MapRGB setting alpha 255.
extern const SDL_PixelFormat canvasPixelFormat;

// The alpha bits every colour written on a canvas carries.
constexpr Uint32 canvasAlphaBits = 0xFF000000u;

inline bool canvasIsTarget() { return drawTargetRecord.canvas != nullptr; }

// True when there is something to draw on: a canvas (of any size) or an open screen.
inline bool hasDrawTarget() { return canvasIsTarget() || screenSurface != nullptr; }

// The target's pixel format; null before openScreen with the screen as target.
inline const SDL_PixelFormat* targetFormat() {
  if (canvasIsTarget()) return &canvasPixelFormat;
  return screenSurface != nullptr ? screenSurface->format : nullptr;
}

// The word s (0xAARRGGBB, alpha a) composited over a canvas word d (alpha e):
// with A = a * 255 + e * (255 - a), alpha (A + 127) / 255 and each channel
// (s * a * 255 + d * e * (255 - a) + A / 2) / A; alpha 0 leaves d as it was.
inline Uint32 overCanvasWord(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  if (a == 0) return d;
  const Uint32 e = d >> 24;
  const Uint32 total = a * 255 + e * (255 - a);
  auto channel = [&](unsigned shift) {
    const Uint32 source = s >> shift & 0xFFu;
    const Uint32 below = d >> shift & 0xFFu;
    return (source * a * 255 + below * e * (255 - a) + total / 2) / total << shift;
  };
  return (total + 127) / 255 << 24 | channel(16) | channel(8) | channel(0);
}

// Makes the canvas of width x height words at pixels the target (null: the
// screen again), swapping screenWidth, screenHeight and the learnt packing.
void setTargetRecord(void* canvas, Uint32* pixels, int width, int height);

}  // namespace framework::detail

#endif
