/*
 * Works out whether the screen's pixel words can be built and read with plain shifts instead of
 * calls to SDL, and publishes the answer for the current drawing target. learnScreenFormat tests
 * the screen's format and keeps the result in screenPacking; useTargetPacking then copies either
 * that or the canvas packing to packedScreenFormat. The direct pointers follow from the same state
 * plus drawAlphaValue, so they have to be refreshed whenever the target, the screen's format or
 * that alpha changes.
 */
#include "framework/display/detail/pixel_format.h"

#include <initializer_list>

#include "framework/display/display.h"
#include "framework/display/detail/target.h"

namespace framework::detail {

PackedPixelFormat packedScreenFormat;

namespace {

PackedPixelFormat screenPacking;  // The screen's, kept while a canvas is the target

PackedPixelFormat canvasPacking() {
  PackedPixelFormat packed;
  packed.format = &canvasPixelFormat;
  // With both pointers on the canvas format, blendWords can take its fast path for a canvas, and
  // fixedBits puts the alpha bits back into each blended word.
  packed.commonFormat = &canvasPixelFormat;
  packed.redShift = commonRedShift;
  packed.greenShift = commonGreenShift;
  packed.blueShift = commonBlueShift;
  packed.fixedBits = canvasAlphaBits;
  return packed;
}

// The colours and words the packing is checked on: every value of each
// channel alone, a grid over all three, and a run of pseudo-random values
// (a fixed linear congruential sequence, the same on every start).
constexpr int gridStep = 17;
constexpr int randomChecks = 4096;

Uint32 nextRandom(Uint32& state) { return state = state * 1664525u + 1013904223u; }

// The shift at which SDL_MapRGB puts a channel, from the word for 255 in that
// channel alone; false unless the channel is a whole byte clear of the fixed bits.
bool channelShift(Uint32 fullChannel, Uint32 fixedBits, unsigned* shift) {
  // The exclusive or leaves just the channel's own bits: 0xFFFF0000 with fixed bits 0xFF000000
  // leaves 0x00FF0000, so the shift is 16.
  const Uint32 bits = fullChannel ^ fixedBits;
  // Zero has to be turned away here, since the loop below looks for a set bit and would never find
  // one.
  if (bits == 0 || (fullChannel & fixedBits) != fixedBits) return false;
  unsigned low = 0;
  while ((bits >> low & 1u) == 0) ++low;
  // A narrower channel fails: 0xF800 has its lowest bit at 11, but 0xFF << 11 is 0x7F800. Testing
  // low first keeps the byte inside the word.
  if (low > 24 || bits != 0xFFu << low) return false;
  *shift = low;
  return true;
}

bool sameWord(const SDL_PixelFormat* format, const PackedPixelFormat& packed, Uint8 r, Uint8 g, Uint8 b) {
  const Uint32 word = packed.fixedBits | Uint32{r} << packed.redShift | Uint32{g} << packed.greenShift |
                      Uint32{b} << packed.blueShift;
  return word == SDL_MapRGB(format, r, g, b);
}

// The casts to Uint8 drop the bits above each channel, so only the shift has to be right.
bool sameChannels(const SDL_PixelFormat* format, const PackedPixelFormat& packed, Uint32 word) {
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(word, format, &r, &g, &b);
  return r == static_cast<Uint8>(word >> packed.redShift) && g == static_cast<Uint8>(word >> packed.greenShift) &&
         b == static_cast<Uint8>(word >> packed.blueShift);
}

// Compares the shifts with SDL in both directions, packing and unpacking, and gives up at the
// first difference.
bool packingMatches(const SDL_PixelFormat* format, const PackedPixelFormat& packed) {
  Uint32 state = 1;
  for (int v = 0; v < 256; ++v) {
    const auto value = static_cast<Uint8>(v);
    if (!sameWord(format, packed, value, 0, 0) || !sameWord(format, packed, 0, value, 0) ||
        !sameWord(format, packed, 0, 0, value))
      return false;
    const Uint32 noise = nextRandom(state);
    // Each channel value is read back with the remaining bits all clear, all set and mixed, so a
    // reading that depends on its neighbours shows up.
    const Uint32 others[] = {0u, ~0u, noise};
    for (Uint32 other : others)
      for (unsigned shift : {packed.redShift, packed.greenShift, packed.blueShift}) {
        const Uint32 word = (other & ~(0xFFu << shift)) | Uint32{value} << shift;
        if (!sameChannels(format, packed, word)) return false;
      }
  }
  // Steps of 17 reach both 0 and 255, giving 16 values per channel and 4096 colours.
  for (int r = 0; r < 256; r += gridStep)
    for (int g = 0; g < 256; g += gridStep)
      for (int b = 0; b < 256; b += gridStep)
        if (!sameWord(format, packed, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b)))
          return false;
  for (int i = 0; i < randomChecks; ++i) {
    const Uint32 word = nextRandom(state);
    if (!sameWord(format, packed, static_cast<Uint8>(word), static_cast<Uint8>(word >> 8),
                  static_cast<Uint8>(word >> 16)) ||
        !sameChannels(format, packed, word))
      return false;
  }
  return true;
}

}  // namespace

namespace {

// What directScreenFormat points at while no screen format may be written straight.
const SDL_PixelFormat noDirectFormat{};

}  // namespace

const SDL_PixelFormat* directScreenFormat = &noDirectFormat;
Uint32* directCanvasPixels = nullptr;
std::ptrdiff_t directCanvasRowWords = 0;

void useTargetPacking() {
  // Reads canvasIsTarget, so the target record must already be up to date; setTargetRecord calls
  // this last for that reason.
  packedScreenFormat = canvasIsTarget() ? canvasPacking() : screenPacking;
  refreshDirectScreenFormat();
}

void refreshDirectScreenFormat() {
  const SDL_PixelFormat* common = screenPacking.commonFormat;
  // Direct writing replaces pixels without blending, so it needs full opacity as well as the
  // common packing.
  const bool direct = !canvasIsTarget() && common != nullptr && drawAlphaValue == 255;
  directScreenFormat = direct ? common : &noDirectFormat;
  const bool directCanvas = canvasIsTarget() && drawAlphaValue == 255;
  directCanvasPixels = directCanvas ? drawTargetRecord.pixels : nullptr;
  directCanvasRowWords = directCanvas ? drawTargetRecord.rowWords : 0;
}

void learnScreenFormat() {
  // The old packing is dropped and published first, so each early return below leaves no pointer
  // to the format of an earlier surface.
  screenPacking = PackedPixelFormat();
  useTargetPacking();
  if (screenSurface == nullptr || screenSurface->format == nullptr) return;
  const SDL_PixelFormat* format = screenSurface->format;
  if (format->BitsPerPixel != 32 || format->palette != nullptr) return;
  PackedPixelFormat packed;
  // Black has no colour bits, so whatever SDL sets for it is fixed in every word.
  packed.fixedBits = SDL_MapRGB(format, 0, 0, 0);
  if (!channelShift(SDL_MapRGB(format, 255, 0, 0), packed.fixedBits, &packed.redShift) ||
      !channelShift(SDL_MapRGB(format, 0, 255, 0), packed.fixedBits, &packed.greenShift) ||
      !channelShift(SDL_MapRGB(format, 0, 0, 255), packed.fixedBits, &packed.blueShift) ||
      !packingMatches(format, packed))
    return;
  packed.format = format;
  // A screen with the same shifts but some fixed bits still gets its packing, only without
  // commonFormat.
  if (packed.redShift == commonRedShift && packed.greenShift == commonGreenShift &&
      packed.blueShift == commonBlueShift && packed.fixedBits == 0)
    packed.commonFormat = format;
  screenPacking = packed;
  useTargetPacking();
}

}  // namespace framework::detail
