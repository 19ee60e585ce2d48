// Writes the tunnel's texture: a 256x256, 24-bit BMP of bevelled tiles.
//
// Image columns run around the tunnel (the angle) and rows along it (the
// distance), so the tile rows read as rings that show depth and the tile
// columns as segments that show the turning. The pattern repeats every 32
// texels on both axes, so it wraps around the texture without a seam.
#include <SDL.h>

#include <cstdio>

namespace {

constexpr int size = 256;
constexpr int tile = 32;

struct Colour {
  int r, g, b;
};

int clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

Colour scaled(Colour c, int percent) {
  return {clamp(c.r * percent / 100), clamp(c.g * percent / 100), clamp(c.b * percent / 100)};
}

// A small, repeatable grain so the tiles do not look flat.
int grain(int x, int y) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h >> 24) % 17) - 8;
}

Colour texel(int x, int y) {
  const int u = x % tile;
  const int v = y % tile;
  const bool warm = ((x / tile) + (y / tile)) % 2 == 0;
  const Colour base = warm ? Colour{214, 132, 48} : Colour{46, 116, 178};
  if (u < 2 || v < 2) return {18, 16, 22};  // Mortar between the tiles
  int light = 100;
  if (u < 5 || v < 5) light = 150;          // Lit upper and left bevels
  if (u > tile - 4 || v > tile - 4) light = 55;  // Shaded lower and right bevels
  Colour c = scaled(base, light);
  const int g = grain(x, y);
  return {clamp(c.r + g), clamp(c.g + g), clamp(c.b + g)};
}

}  // namespace

int main(int argc, char** argv) {
  const char* fileName = argc > 1 ? argv[1] : "tex99.bmp";
  SDL_Surface* image =
      SDL_CreateRGBSurface(SDL_SWSURFACE, size, size, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
  if (image == nullptr) {
    std::fprintf(stderr, "Cannot create the texture surface: %s\n", SDL_GetError());
    return 1;
  }
  // SDL stores each texel, so this tool never works out a surface address.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Colour c = texel(x, y);
      SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      SDL_FillRect(image, &at, SDL_MapRGB(image->format, c.r, c.g, c.b));
    }
  }
  const int result = SDL_SaveBMP(image, fileName);
  SDL_FreeSurface(image);
  if (result != 0) {
    std::fprintf(stderr, "Cannot write %s: %s\n", fileName, SDL_GetError());
    return 1;
  }
  return 0;
}
