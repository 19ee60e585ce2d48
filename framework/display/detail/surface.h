// Internal to the framework: the one way into the draw target's memory (the
// screen surface or a canvas, target.h). Every drawing, text and image routine
// reaches the pixels through these; none works out a surface address itself.
// Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_SURFACE_H
#define FRAMEWORK_DISPLAY_DETAIL_SURFACE_H

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/coordinates.h"
#include "framework/display/display.h"
#include "framework/display/detail/target.h"

namespace framework::detail {

// True when (x, y) lies on the target, for any 64-bit coordinates; one
// unsigned comparison per axis also rejects negative ones.
inline bool onScreen(Wide x, Wide y) {
  return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(screenWidth) &&
         static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(screenHeight);
}

// The first byte of row y of any surface; y must lie on it.
inline Uint8* surfaceRowBytes(const SDL_Surface* surface, int y) {
  return static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
}

// The first word of row y of a 32-bit surface; y must lie on it.
inline Uint32* surfaceRow(const SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(surfaceRowBytes(surface, y));
}

// The first word of row y of the target; y must lie on it.
inline Uint32* screenRow(int y) {
  const DrawTarget& target = drawTargetRecord;
  if (target.canvas != nullptr) return target.pixels + y * target.rowWords;
  return surfaceRow(screenSurface, y);
}

// The word of pixel (x, y) of the target; (x, y) must lie on it.
inline Uint32& screenWord(int x, int y) { return screenRow(y)[x]; }

// The distance in words from one target row to the next (a 32-bit surface's
// pitch is always a whole number of words).
inline std::ptrdiff_t screenRowWords() {
  if (canvasIsTarget()) return drawTargetRecord.rowWords;
  return static_cast<std::ptrdiff_t>(screenSurface->pitch) / 4;
}

// The mapped colour: screenPixelValue (display.h) gives the target's word for
// a colour; map it once per call of a routine, then store words.

}  // namespace framework::detail

#endif
