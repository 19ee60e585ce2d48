#include "framework/image/detail/image_decoding.h"

#include <SDL_image.h>

#include <cctype>
#include <cstddef>
#include <cstring>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/bitmap_header.h"
#include "framework/image/detail/image_header.h"
#include "framework/image/detail/own_decoders.h"

namespace framework::detail {

namespace {

bool sameWord(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

bool isPng(const std::vector<std::uint8_t>& b) { return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0; }
// SDL_image's own JPEG test walks the markers and fails on a file cut before its data.
bool isJpeg(const std::vector<std::uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool isGif(const std::vector<std::uint8_t>& b) {
  return b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0);
}
// A ZSoft PCX of version 5, run-length coded: the files SDL_image's test accepts.
bool isPcx(const std::vector<std::uint8_t>& b) { return b.size() >= 3 && b[0] == 10 && b[1] == 5 && b[2] == 1; }
bool isPnm(const std::vector<std::uint8_t>& b) { return b.size() >= 2 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6'; }

// The formats read, each recognised by its signature. Only these reach
// SDL_image: its other decoders are left out of what a file can select.
const Format formats[] = {
    {"PNG", isPng, IMG_LoadPNG_RW, nullptr},
    {"JPEG", isJpeg, IMG_LoadJPG_RW, nullptr},
    {"GIF", isGif, nullptr, decodeGif},
    {"PCX", isPcx, nullptr, decodePcx},
    {"PNM", isPnm, IMG_LoadPNM_RW, nullptr},
};
// TGA files have no signature: they are read only when the type says so.
const Format tga = {"TGA", nullptr, IMG_LoadTGA_RW, nullptr};
const Format keyedPng = {"PNG", nullptr, nullptr, decodeKeyedPng};

// The whole stream, from its start, into bytes; files of 1 GB and more are
// refused (the decoders read through an int-sized memory stream).
std::string readAll(SDL_RWops* stream, std::vector<std::uint8_t>* bytes) {
  const long length = SDL_RWseek(stream, 0, RW_SEEK_END);
  if (length < 0 || SDL_RWseek(stream, 0, RW_SEEK_SET) != 0) return "cannot be read";
  if (length >= (1L << 30)) return "the file is too large";
  bytes->resize(static_cast<std::size_t>(length));
  if (length > 0 && SDL_RWread(stream, bytes->data(), 1, static_cast<int>(length)) != static_cast<int>(length))
    return "cannot be read";
  return "";
}

// No side longer than the longest surface row.
std::string checkSize(std::int64_t width, std::int64_t height, std::int64_t pixelLimit) {
  if (width <= 0 || height <= 0) return "the header declares an image without pixels";
  if (width > largestSurfaceSide || height > largestSurfaceSide || width * height > pixelLimit)
    return "the header declares an image of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than this loader reads";
  return "";
}

// A channel widened or narrowed to 8 bits: one of fewer bits repeats its
// bits (31 of 5 bits is 255, 4 is 33), as image tools do; one of more keeps
// its top 8. SDL 1.2's own SDL_GetRGB shifts instead (31 becomes 248), and
// the SDL2 under sdl12-compat uses tables of its own, so this is done here,
// the same on both. The mask comes from the file and may be any word.
std::uint32_t channel(Uint32 value, Uint32 mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const std::uint32_t raw = (value & mask) >> shift;
  int bits = 0;
  while (bits < 32 - shift && (mask >> shift >> bits) != 0) ++bits;
  if (bits >= 8) return (raw >> (bits - 8)) & 0xFF;
  std::uint32_t wide = 0;
  for (int at = 8 - bits; at > -bits; at -= bits) wide |= at >= 0 ? raw << at : raw >> -at;
  return wide & 0xFF;
}

std::string decodeFailure(const char* format) {
  return std::string(format) + " that SDL_image cannot decode: " + IMG_GetError();
}

}  // namespace

DecodedImage::DecodedImage(SDL_RWops* stream, const char* type, std::int64_t pixelLimit, Reading reading) {
  problem_ = readAll(stream, &bytes_);
  if (!problem_.empty()) return;
  memory_ = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  if (memory_ == nullptr) {
    problem_ = std::string("out of memory: ") + SDL_GetError();
    return;
  }
  if (looksLikeBitmap(memory_)) {
    decodeBitmap(pixelLimit, reading);
    return;
  }
  for (const Format& format : formats) {
    if (format.is(bytes_)) {
      decode(format, pixelLimit, reading);
      return;
    }
  }
  if (type != nullptr && sameWord(type, "tga")) {
    decode(tga, pixelLimit, reading);
    return;
  }
  problem_ = "not an image SDL_image can read";
}

void DecodedImage::decode(const Format& format, std::int64_t pixelLimit, Reading reading) {
  problem_ = readDeclaredSize(bytes_, format.name, &size_);
  if (problem_.empty()) problem_ = checkSize(size_.width, size_.height, pixelLimit);
  if (!problem_.empty() || reading == Reading::headerOnly) return;
  const Format& decoder = size_.deepKeyedRgb ? keyedPng : format;
  if (decoder.own != nullptr) {
    decoded_ = surface_ = decoder.own(bytes_, &problem_);
    return;
  }
  // SDL_image honours a TGA's bottom-first or top-first row order (descriptor
  // bit 5) but refuses rows stored right to left (bit 4): those are decoded as
  // left to right and read back mirrored.
  if (&format == &tga) {
    mirrored_ = (bytes_[17] & 0x10) != 0;
    bytes_[17] &= ~0x10;
  }
  decoded_ = surface_ = format.load(memory_);
  if (decoded_ == nullptr) {
    problem_ = decodeFailure(format.name);
    return;
  }
  // imageSize reports the header's size, so a file SDL_image reads as another size is refused.
  if (decoded_->w != size_.width || decoded_->h != size_.height) {
    problem_ = std::string("a ") + format.name + " header that SDL_image reads as another size";
    return;
  }
  // SDL_image expands a grey PNG with a transparent grey into grey and alpha
  // bytes but labels them red and green, with a colour key of its own.
  greyAlpha_ = std::strcmp(format.name, "PNG") == 0 && decoded_->format->BitsPerPixel == 16 &&
               decoded_->format->palette == nullptr;
  if (std::strcmp(format.name, "JPEG") == 0 && size_.jpegChannels == 4) convertCmyk();
}

// SDL_image hands over a CMYK or YCCK JPEG's four channels as they are (libjpeg turns YCCK
// into CMYK), labelled as colours and alpha.
void DecodedImage::convertCmyk() {
  surface_ = cmykToArgb(decoded_, size_.adobeJpeg);
  if (surface_ == nullptr) problem_ = std::string("out of memory: ") + SDL_GetError();
}

void DecodedImage::decodeBitmap(std::int64_t pixelLimit, Reading reading) {
  BitmapHeader header;
  problem_ = checkBitmapHeader(memory_, &header);
  if (problem_.empty()) problem_ = checkSize(header.width, header.height, pixelLimit);
  size_.width = header.width;
  size_.height = header.height;
  if (!problem_.empty() || reading == Reading::headerOnly) return;
  decoded_ = IMG_LoadBMP_RW(memory_);
  if (decoded_ == nullptr) {
    problem_ = decodeFailure("BMP");
    return;
  }
  // The decoded pixels seen through the masks the header declares (see
  // declaredMasks), which the decoders do not always use.
  Uint32 red, green, blue, alpha;
  surface_ = decoded_;
  if (declaredMasks(header, &red, &green, &blue, &alpha) && decoded_->format->BitsPerPixel == header.bits) {
    surface_ = SDL_CreateRGBSurfaceFrom(decoded_->pixels, decoded_->w, decoded_->h,
                                        decoded_->format->BitsPerPixel, decoded_->pitch, red, green,
                                        blue, alpha);
    if (surface_ == nullptr) problem_ = std::string("out of memory: ") + SDL_GetError();
  }
}

DecodedImage::~DecodedImage() {
  if (surface_ != nullptr && surface_ != decoded_) SDL_FreeSurface(surface_);
  if (decoded_ != nullptr) SDL_FreeSurface(decoded_);
  if (memory_ != nullptr) SDL_RWclose(memory_);
}

std::uint32_t DecodedImage::pixel(int x, int y) const {
  const SDL_PixelFormat* format = surface_->format;
  const int bytesPerPixel = format->BytesPerPixel;
  const int column = mirrored_ ? surface_->w - 1 - x : x;
  const Uint8* bytes = surfaceRowBytes(surface_, y) + static_cast<std::ptrdiff_t>(column) * bytesPerPixel;
  Uint32 value = 0;
  for (int k = 0; k < bytesPerPixel && k < 4; ++k) value |= static_cast<Uint32>(bytes[k]) << (8 * k);
  if (greyAlpha_) {
    const std::uint32_t grey = value & 0xFF;
    return (value >> 8 & 0xFF) << 24 | grey << 16 | grey << 8 | grey;
  }
  std::uint32_t r, g, b, a;
  if (format->palette != nullptr) {
    Uint8 r8 = 0, g8 = 0, b8 = 0;
    SDL_GetRGB(value, const_cast<SDL_PixelFormat*>(format), &r8, &g8, &b8);
    r = r8, g = g8, b = b8, a = 255;
  } else {
    r = channel(value, format->Rmask);
    g = channel(value, format->Gmask);
    b = channel(value, format->Bmask);
    a = format->Amask != 0 ? channel(value, format->Amask) : 255;
  }
#ifndef __EMSCRIPTEN__  // The browser build's decoders give alpha, never a colour key
  if ((surface_->flags & SDL_SRCCOLORKEY) != 0 && value == format->colorkey) a = 0;
#endif
  return a << 24 | r << 16 | g << 8 | b;
}

std::string extensionOf(const char* fileName) {
  if (fileName == nullptr) return "";
  const char* dot = std::strrchr(fileName, '.');
  const char* slash = std::strrchr(fileName, '/');
  if (dot == nullptr || (slash != nullptr && slash > dot)) return "";
  return dot + 1;
}

}  // namespace framework::detail
