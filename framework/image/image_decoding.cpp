#include "framework/image/image_decoding.h"

#include <SDL_image.h>

#include <cctype>
#include <cstddef>
#include <cstring>

#include "framework/display/surface.h"
#include "framework/image/bitmap_header.h"

namespace {

bool sameWord(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

struct Format {
  const char* name;
  int (*is)(SDL_RWops*);
  SDL_Surface* (*load)(SDL_RWops*);
};

// The formats read, each recognised by its signature. Only these reach
// SDL_image: its other decoders are left out of what a file can select.
const Format formats[] = {
    {"PNG", IMG_isPNG, IMG_LoadPNG_RW}, {"JPEG", IMG_isJPG, IMG_LoadJPG_RW},
    {"GIF", IMG_isGIF, IMG_LoadGIF_RW}, {"PCX", IMG_isPCX, IMG_LoadPCX_RW},
    {"PNM", IMG_isPNM, IMG_LoadPNM_RW},
};

// A channel of fewer than 8 bits widened to 8 by repeating its bits (31 of 5
// bits is 255, 4 is 33), as image tools do. SDL 1.2's own SDL_GetRGB shifts
// instead (31 becomes 248) and the SDL2 under sdl12-compat uses tables of its
// own, so the widening is done here, the same on both.
std::uint32_t channel(Uint32 value, Uint32 mask, Uint8 shift, Uint8 loss) {
  if (mask == 0) return 0;
  const std::uint32_t raw = (value & mask) >> shift;
  if (loss == 0) return raw & 0xFF;
  const int bits = 8 - loss;
  std::uint32_t wide = 0;
  for (int at = 8 - bits; at > -bits; at -= bits) wide |= at >= 0 ? raw << at : raw >> -at;
  return wide & 0xFF;
}

std::string decodeFailure(const char* format) {
  return std::string(format) + " that SDL_image cannot decode: " + IMG_GetError();
}

}  // namespace

DecodedImage::DecodedImage(SDL_RWops* stream, const char* type) {
  if (looksLikeBitmap(stream)) {
    BitmapHeader header;
    problem_ = checkBitmapHeader(stream, &header);
    if (!problem_.empty()) return;
    decoded_ = IMG_LoadBMP_RW(stream);
    if (decoded_ == nullptr) {
      problem_ = decodeFailure("BMP");
      return;
    }
    // Classic SDL 1.2 reads the colour table of an uncompressed 16- or 32-bit
    // file whose pixels do not follow the header as colour masks; the masks of
    // such a file are fixed, so its pixels are seen through the right ones.
    Uint32 red, green, blue;
    surface_ = decoded_;
    if (declaredMasks(header, &red, &green, &blue) &&
        decoded_->format->BitsPerPixel == header.bits) {
      surface_ = SDL_CreateRGBSurfaceFrom(decoded_->pixels, decoded_->w, decoded_->h,
                                          decoded_->format->BitsPerPixel, decoded_->pitch, red,
                                          green, blue, 0);
      if (surface_ == nullptr) problem_ = std::string("out of memory: ") + SDL_GetError();
    }
    return;
  }
  for (const Format& format : formats) {
    if (!format.is(stream)) continue;
    decoded_ = format.load(stream);
    if (decoded_ == nullptr) problem_ = decodeFailure(format.name);
    surface_ = decoded_;
    return;
  }
  if (type != nullptr && sameWord(type, "tga")) {
    decoded_ = IMG_LoadTGA_RW(stream);
    if (decoded_ == nullptr) problem_ = decodeFailure("TGA");
    surface_ = decoded_;
    return;
  }
  problem_ = "not an image SDL_image can read";
}

DecodedImage::~DecodedImage() {
  if (surface_ != nullptr && surface_ != decoded_) SDL_FreeSurface(surface_);
  if (decoded_ != nullptr) SDL_FreeSurface(decoded_);
}

std::uint32_t DecodedImage::pixel(int x, int y) const {
  const SDL_PixelFormat* format = surface_->format;
  const int bytesPerPixel = format->BytesPerPixel;
  const Uint8* bytes = surfaceRowBytes(surface_, y) + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
  Uint32 value = 0;
  for (int k = 0; k < bytesPerPixel && k < 4; ++k) value |= static_cast<Uint32>(bytes[k]) << (8 * k);
  std::uint32_t r, g, b, a;
  if (format->palette != nullptr) {
    Uint8 r8 = 0, g8 = 0, b8 = 0;
    SDL_GetRGB(value, const_cast<SDL_PixelFormat*>(format), &r8, &g8, &b8);
    r = r8, g = g8, b = b8, a = 255;
  } else {
    r = channel(value, format->Rmask, format->Rshift, format->Rloss);
    g = channel(value, format->Gmask, format->Gshift, format->Gloss);
    b = channel(value, format->Bmask, format->Bshift, format->Bloss);
    a = format->Amask != 0 ? channel(value, format->Amask, format->Ashift, format->Aloss) : 255;
  }
  if ((surface_->flags & SDL_SRCCOLORKEY) != 0 && value == format->colorkey) a = 0;
  return a << 24 | r << 16 | g << 8 | b;
}

std::string extensionOf(const char* fileName) {
  if (fileName == nullptr) return "";
  const char* dot = std::strrchr(fileName, '.');
  const char* slash = std::strrchr(fileName, '/');
  if (dot == nullptr || (slash != nullptr && slash > dot)) return "";
  return dot + 1;
}
