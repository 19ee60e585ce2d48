// SDL_image's decoders for the browser build, on the stb_image decoder that emscripten ships.
// Each loader reads the rest of its stream and hands back a 32-bit surface whose bytes are red,
// green, blue and alpha, the browser screen's order. PCX has no decoder here: it is recognised
// and refused. SDL_LoadBMP_RW keeps what SDL gives natively: no alpha mask, and a fourth byte
// of 0 for 24-bit files.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

extern "C" {
unsigned char* stbi_load_from_memory(const unsigned char* buffer, int length, int* width, int* height,
                                     int* channels, int wantedChannels);
void stbi_image_free(void* pixels);
}

namespace {

constexpr Uint32 redMask = 0x000000FF;
constexpr Uint32 greenMask = 0x0000FF00;
constexpr Uint32 blueMask = 0x00FF0000;
constexpr Uint32 alphaMask = 0xFF000000;

std::vector<unsigned char> restOf(SDL_RWops* source) {
  std::vector<unsigned char> bytes;
  if (source == nullptr) return bytes;
  unsigned char chunk[4096];
  for (size_t got; (got = SDL_RWread(source, chunk, 1, sizeof chunk)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + got);
  return bytes;
}

// The first count bytes of the stream, which is left where it was; fewer at its end.
std::vector<unsigned char> peek(SDL_RWops* source, size_t count) {
  std::vector<unsigned char> bytes(count);
  const long start = SDL_RWtell(source);
  bytes.resize(SDL_RWread(source, bytes.data(), 1, count));
  SDL_RWseek(source, start, RW_SEEK_SET);
  return bytes;
}

bool startsWith(SDL_RWops* source, const char* signature, size_t length) {
  const std::vector<unsigned char> bytes = peek(source, length);
  return bytes.size() == length && std::memcmp(bytes.data(), signature, length) == 0;
}

// RGBA rows, top first (or bottom first when flipped), into a new surface.
SDL_Surface* surfaceOf(const unsigned char* pixels, int width, int height, Uint32 amask, bool flipped) {
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, redMask, greenMask,
                                              blueMask, amask);
  if (surface == nullptr) return nullptr;
  surface->format->Amask = amask;  // Emscripten's SDL turns a mask of 0 into 0xFF000000
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const int from = flipped ? height - 1 - y : y;
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                pixels + static_cast<size_t>(from) * rowBytes, rowBytes);
  }
  return surface;
}

struct Decoded {
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  explicit Decoded(const std::vector<unsigned char>& bytes) {
    int channels = 0;
    if (!bytes.empty())
      pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                     &channels, 4);
  }
  ~Decoded() {
    if (pixels != nullptr) stbi_image_free(pixels);
  }
  Decoded(const Decoded&) = delete;
  Decoded& operator=(const Decoded&) = delete;
};

SDL_Surface* decode(SDL_RWops* source, bool flipped = false) {
  const Decoded image(restOf(source));
  if (image.pixels == nullptr) return nullptr;
  return surfaceOf(image.pixels, image.width, image.height, alphaMask, flipped);
}

// A BMP's bits per pixel, from its info header.
int bitmapBits(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 30 ? bytes[28] | bytes[29] << 8 : 0;
}

SDL_Surface* decodeBitmap(SDL_RWops* source, bool alphaChannel) {
  const std::vector<unsigned char> bytes = restOf(source);
  Decoded image(bytes);
  if (image.pixels == nullptr) return nullptr;
  const bool trueColor32 = bitmapBits(bytes) == 32;
  if (!trueColor32) {
    const size_t count = static_cast<size_t>(image.width) * image.height;
    for (size_t k = 0; k < count; ++k) image.pixels[4 * k + 3] = alphaChannel ? 0xFF : 0;
  }
  return surfaceOf(image.pixels, image.width, image.height,
                   alphaChannel && trueColor32 ? alphaMask : 0, false);
}

}  // namespace

extern "C" {

int IMG_isPNG(SDL_RWops* source) { return startsWith(source, "\x89PNG\r\n\x1A\n", 8); }
int IMG_isJPG(SDL_RWops* source) { return startsWith(source, "\xFF\xD8", 2); }
int IMG_isGIF(SDL_RWops* source) {
  return startsWith(source, "GIF87a", 6) || startsWith(source, "GIF89a", 6);
}
int IMG_isPNM(SDL_RWops* source) {
  const std::vector<unsigned char> bytes = peek(source, 3);
  return bytes.size() == 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' &&
         std::strchr(" \t\r\n", bytes[2]) != nullptr;
}
int IMG_isPCX(SDL_RWops* source) {
  const std::vector<unsigned char> bytes = peek(source, 3);
  return bytes.size() == 3 && bytes[0] == 0x0A && bytes[2] == 1;
}

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* source) { return decode(source); }
SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* source) { return decode(source); }
SDL_Surface* IMG_LoadGIF_RW(SDL_RWops* source) { return decode(source); }
SDL_Surface* IMG_LoadPNM_RW(SDL_RWops* source) { return decode(source); }
SDL_Surface* IMG_LoadPCX_RW(SDL_RWops*) { return nullptr; }

// SDL_image puts a TGA file's first stored row on top; stb_image turns bottom-first files
// the right way up, so those are turned back.
SDL_Surface* IMG_LoadTGA_RW(SDL_RWops* source) {
  const std::vector<unsigned char> header = peek(source, 18);
  return decode(source, header.size() == 18 && (header[17] & 0x20) == 0);
}

SDL_Surface* IMG_LoadBMP_RW(SDL_RWops* source) { return decodeBitmap(source, true); }

SDL_Surface* SDL_LoadBMP_RW(SDL_RWops* source, int freeSource) {
  SDL_Surface* surface = decodeBitmap(source, false);
  if (freeSource != 0 && source != nullptr) SDL_RWclose(source);
  return surface;
}

}  // extern "C"
