/*
 * Creates zeroed 32-bit ARGB surfaces and converts four-byte CMYK pixels into them, opaque
 * throughout; the caller owns the surface returned.
 */
#include <cstddef>
#include <cstring>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/own_decoders.h"

namespace framework::detail {

SDL_Surface* newArgbSurface(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  // Clearing by pitch also covers padding at the row ends.
  if (surface != nullptr)
    std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * surface->h);
  return surface;
}

// Ink of c out of 255 leaves 255 - c of the light; black ink takes its share of the rest.
SDL_Surface* cmykToArgb(const SDL_Surface* cmyk, bool inverted) {
  SDL_Surface* argb = newArgbSurface(cmyk->w, cmyk->h);
  if (argb == nullptr) return nullptr;
  for (int y = 0; y < cmyk->h; ++y) {
    const Uint8* in = surfaceRowBytes(cmyk, y);
    Uint32* out = surfaceRow(argb, y);
    for (int x = 0; x < cmyk->w; ++x, in += 4) {
      Uint32 light[4];
      // Inverted samples already hold light, so they are used unchanged.
      for (int k = 0; k < 4; ++k) light[k] = inverted ? in[k] : 255u - in[k];
      Uint32 word = 0xFF000000u;
      // Adding 127 rounds to nearest: 128 * 128 gives 16511 / 255 = 64. The shifts 16, 8 and 0
      // place red, green and blue.
      for (int k = 0; k < 3; ++k) word |= (light[k] * light[3] + 127) / 255 << (16 - 8 * k);
      out[x] = word;
    }
  }
  return argb;
}

}  // namespace framework::detail
