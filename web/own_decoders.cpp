// The decoders that need giflib and libpng natively, for the browser build, on the stb_image
// decoder that emscripten ships: a GIF's first image at its own size (not placed on its
// logical screen) and a keyed PNG with stb_image's 8-bit key.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/own_decoders.h"

extern "C" {
unsigned char* stbi_load_from_memory(const unsigned char* buffer, int length, int* width, int* height,
                                     int* channels, int wantedChannels);
void stbi_image_free(void* pixels);
}

namespace framework::detail {

namespace {

SDL_Surface* decodeWithStb(const std::vector<std::uint8_t>& bytes, const char* kind, std::string* problem) {
  int width = 0, height = 0, channels = 0;
  unsigned char* rgba =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (rgba == nullptr) {
    *problem = std::string("not a ") + kind + " the browser build can read";
    return nullptr;
  }
  SDL_Surface* surface = newArgbSurface(width, height);
  if (surface == nullptr) {
    *problem = "out of memory";
  } else {
    const unsigned char* in = rgba;
    for (int y = 0; y < height; ++y) {
      Uint32* out = surfaceRow(surface, y);
      for (int x = 0; x < width; ++x, in += 4)
        out[x] = Uint32(in[3]) << 24 | Uint32(in[0]) << 16 | Uint32(in[1]) << 8 | in[2];
    }
  }
  stbi_image_free(rgba);
  return surface;
}

}  // namespace

SDL_Surface* decodeGif(const std::vector<std::uint8_t>& bytes, std::string* problem) {
  return decodeWithStb(bytes, "GIF", problem);
}

SDL_Surface* decodeKeyedPng(const std::vector<std::uint8_t>& bytes, std::string* problem) {
  return decodeWithStb(bytes, "PNG", problem);
}

}  // namespace framework::detail
