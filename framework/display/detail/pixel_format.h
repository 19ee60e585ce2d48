// Internal to the framework: the screen format's colour mapping, worked out
// once when the screen opens, so that mapping a colour to a pixel word and
// back costs a few shifts instead of a library call. Not part of the public
// interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_PIXEL_FORMAT_H
#define FRAMEWORK_DISPLAY_DETAIL_PIXEL_FORMAT_H

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "framework/color/color.h"

namespace framework::detail {

// Where SDL_MapRGB puts each 8-bit channel in the format's word, and the bits
// it sets whatever the colour. Valid only for the format it was learnt from.
struct PackedPixelFormat {
  const SDL_PixelFormat* format = nullptr;  // The format it holds for; null for none
  const SDL_PixelFormat* commonFormat = nullptr;  // format when it is the common packing, else null
  unsigned redShift = 0, greenShift = 0, blueShift = 0;
  Uint32 fixedBits = 0;
};

// The target's: the screen's from learnScreenFormat, or a canvas's while one
// is the target (target.h). commonFormat may then carry fixed bits too.
extern PackedPixelFormat packedScreenFormat;

// Learns the packing of screenSurface's format, or none when SDL_MapRGB or
// SDL_GetRGB do not match the packing over a sweep of colours and words.
// Whatever sets screenSurface calls it afterwards: SDL may free a format and
// hand out a new one at the same address, so the address alone is no proof.
void learnScreenFormat();

// Sets packedScreenFormat to the current target's packing.
void useTargetPacking();

// True when the learnt packing holds for the format.
inline bool isPackedFormat(const SDL_PixelFormat* format) { return format == packedScreenFormat.format; }

static_assert(offsetof(RgbColor, g) == sizeof(std::int32_t), "green follows red with no gap");

// The common packing: red in bits 16-23, green 8-15, blue 0-7, no fixed bits.
// Its shifts are constants, a few instructions fewer per pixel than loading them.
constexpr unsigned commonRedShift = 16, commonGreenShift = 8, commonBlueShift = 0;

// The word of the channels' low 8 bits in the common packing.
inline Uint32 packCommonChannels(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return (static_cast<Uint32>(red) & 0xFFu) << commonRedShift | (static_cast<Uint32>(green) & 0xFFu) << commonGreenShift |
         (static_cast<Uint32>(blue) & 0xFFu) << commonBlueShift;
}

// The colour of a word in the common packing, each channel 0-255.
// Red and green are copied in as one pair, as in unpackColor.
inline RgbColor unpackCommonColor(Uint32 word) {
  const std::int32_t redGreen[2] = {static_cast<std::int32_t>(word >> commonRedShift & 0xFFu),
                                    static_cast<std::int32_t>(word >> commonGreenShift & 0xFFu)};
  RgbColor color;
  std::memcpy(static_cast<void*>(&color), redGreen, sizeof redGreen);
  color.b = static_cast<std::int32_t>(word >> commonBlueShift & 0xFFu);
  return color;
}

// The word of the channels' low 8 bits in the learnt packing.
inline Uint32 packChannels(std::int32_t red, std::int32_t green, std::int32_t blue) {
  const PackedPixelFormat& packed = packedScreenFormat;
  return packed.fixedBits | (static_cast<Uint32>(red) & 0xFFu) << packed.redShift |
         (static_cast<Uint32>(green) & 0xFFu) << packed.greenShift |
         (static_cast<Uint32>(blue) & 0xFFu) << packed.blueShift;
}

// The word of the colour's low 8 bits per channel in the learnt packing.
inline Uint32 packColor(RgbColor color) {
  const PackedPixelFormat& packed = packedScreenFormat;
  // Red and green are read as the pair they arrive in (one register): GCC
  // otherwise stores the record and reads the channels back byte by byte.
  std::int32_t redGreen[2];
  std::memcpy(redGreen, static_cast<const void*>(&color), sizeof redGreen);
  return packed.fixedBits | (static_cast<Uint32>(redGreen[0]) & 0xFFu) << packed.redShift |
         (static_cast<Uint32>(redGreen[1]) & 0xFFu) << packed.greenShift |
         (static_cast<Uint32>(color.b) & 0xFFu) << packed.blueShift;
}

// The colour of a word in the learnt packing, each channel 0-255.
inline RgbColor unpackColor(Uint32 word) {
  const PackedPixelFormat& packed = packedScreenFormat;
  // Red and green are copied in as one pair: GCC otherwise assembles the
  // returned record on the stack and reloads it as one wider word, a stall
  // that costs more than the rest of the routine.
  const std::int32_t redGreen[2] = {static_cast<std::int32_t>(word >> packed.redShift & 0xFFu),
                                    static_cast<std::int32_t>(word >> packed.greenShift & 0xFFu)};
  RgbColor color;
  std::memcpy(static_cast<void*>(&color), redGreen, sizeof redGreen);
  color.b = static_cast<std::int32_t>(word >> packed.blueShift & 0xFFu);
  return color;
}

// The word SDL_MapRGB gives for the colour's low 8 bits per channel.
inline Uint32 mapColor(const SDL_PixelFormat* format, RgbColor color) {
  if (isPackedFormat(format)) return packColor(color);
  return SDL_MapRGB(format, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g), static_cast<Uint8>(color.b));
}

// The colour SDL_GetRGB gives for a word, each channel 0-255.
inline RgbColor unmapColor(const SDL_PixelFormat* format, Uint32 word) {
  if (isPackedFormat(format)) return unpackColor(word);
  Rgb8Color color(0, 0, 0);
  SDL_GetRGB(word, format, &color.r, &color.g, &color.b);
  return RgbColor(color);
}

}  // namespace framework::detail

#endif
