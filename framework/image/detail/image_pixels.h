// Internal to the image routines: the ways of putting an image word s
// (0xAARRGGBB) on a target word d, one pixel at a time (put) and, where SSE2
// is there, four neighbours of a row at a time (put4). withImageWrite picks
// the way for the current target, so every image routine writes alike.
// Not part of the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_PIXELS_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_PIXELS_H

#include <SDL.h>


#include "framework/color/detail/word_blend.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/target.h"
#include "framework/image/image.h"

namespace framework::detail {

constexpr Uint32 imageColourBits = 0xFFFFFF;

// The image word's colour bits with the target's fixed bits: the way for a
// target whose layout has red at bits 16-23.
struct OpaqueWrite {
  Uint32 fixed;
  void put(Uint32* d, Uint32 s) const { *d = (s & imageColourBits) | fixed; }
#if FRAMEWORK_USE_SSE2
  void put4(Uint32* d, __m128i s) const {
    const __m128i colour = _mm_and_si128(s, _mm_set1_epi32(imageColourBits));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(colour, _mm_set1_epi32(static_cast<int>(fixed))));
  }
#endif
};

// As OpaqueWrite, skipping each word whose colour bits equal the key's.
struct KeyedWrite {
  Uint32 key;
  Uint32 fixed;
  void put(Uint32* d, Uint32 s) const {
    if ((s & imageColourBits) != key) *d = (s & imageColourBits) | fixed;
  }
#if FRAMEWORK_USE_SSE2
  void put4(Uint32* d, __m128i s) const {
    const __m128i colour = _mm_and_si128(s, _mm_set1_epi32(imageColourBits));
    const __m128i skipped = _mm_cmpeq_epi32(colour, _mm_set1_epi32(static_cast<int>(key)));
    const int skips = _mm_movemask_epi8(skipped);
    if (skips == 0xFFFF) return;
    __m128i* target = reinterpret_cast<__m128i*>(d);
    const __m128i word = _mm_or_si128(colour, _mm_set1_epi32(static_cast<int>(fixed)));
    if (skips != 0) {
      const __m128i kept = _mm_and_si128(skipped, _mm_loadu_si128(target));
      _mm_storeu_si128(target, _mm_or_si128(kept, _mm_andnot_si128(skipped, word)));
      return;
    }
    _mm_storeu_si128(target, word);
  }
#endif
};

// The screen's blend by the image word's alpha, red at bits 16-23: alpha 0
// leaves the word as it was, 255 stores the image's colour.
struct BlendedWrite {
  Uint32 fixed;
  void put(Uint32* d, Uint32 s) const {
    const Uint32 a = s >> 24;
    if (a == 0) return;
    const Uint32 old = *d;
    *d = blendWord(s, old, a) | fixed;
  }
#if FRAMEWORK_USE_SSE2
  // Two pixels' channels in 16-bit lanes: t = s * a + d * (255 - a) + 127
  // divided by 255 as the high half of (t + 1) * 257, exact for every t below
  // 65535 (t is at most 65152).
  static __m128i blendHalf(__m128i s, __m128i d, __m128i a) {
    const __m128i nextToT = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))),
        _mm_set1_epi16(128));
    return _mm_mulhi_epu16(nextToT, _mm_set1_epi16(257));
  }
  // The blend of four words whose alphas are not all 0; transparent ones keep old.
  static __m128i blend4(__m128i s, __m128i old, __m128i alpha, __m128i transparent, Uint32 fixed) {
    // Each pixel's alpha in its three colour bytes; the top byte of the
    // result is masked off.
    const __m128i alphas = _mm_or_si128(alpha, _mm_or_si128(_mm_slli_epi32(alpha, 8), _mm_slli_epi32(alpha, 16)));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low =
        blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(old, zero), _mm_unpacklo_epi8(alphas, zero));
    const __m128i high =
        blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(old, zero), _mm_unpackhi_epi8(alphas, zero));
    const __m128i blended = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(imageColourBits)),
                                         _mm_set1_epi32(static_cast<int>(fixed)));
    return _mm_or_si128(_mm_and_si128(transparent, old), _mm_andnot_si128(transparent, blended));
  }
  void put4(Uint32* d, __m128i s) const {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i transparent = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    if (_mm_movemask_epi8(transparent) == 0xFFFF) return;
    __m128i* target = reinterpret_cast<__m128i*>(d);
    // Sprites are mostly opaque inside and transparent outside: four opaque
    // pixels are stored as they are.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      OpaqueWrite{fixed}.put4(d, s);
      return;
    }
    _mm_storeu_si128(target, blend4(s, _mm_loadu_si128(target), alpha, transparent, fixed));
  }
#endif
};

// The image word composited over a canvas word (overCanvasWord, target.h).
// Over an opaque word that is the screen's blend with alpha 255, which four
// opaque neighbours take in one go.
struct OverWrite {
  void put(Uint32* d, Uint32 s) const { *d = overCanvasWord(s, *d); }
#if FRAMEWORK_USE_SSE2
  void put4(Uint32* d, __m128i s) const {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i transparent = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    if (_mm_movemask_epi8(transparent) == 0xFFFF) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      OpaqueWrite{canvasAlphaBits}.put4(d, s);
      return;
    }
    __m128i* target = reinterpret_cast<__m128i*>(d);
    const __m128i old = _mm_loadu_si128(target);
    const __m128i opaqueBelow = _mm_cmpeq_epi32(_mm_srli_epi32(old, 24), _mm_set1_epi32(255));
    if (_mm_movemask_epi8(opaqueBelow) == 0xFFFF) {
      _mm_storeu_si128(target, BlendedWrite::blend4(s, old, alpha, transparent, canvasAlphaBits));
      return;
    }
    alignas(16) Uint32 words[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(words), s);
    for (int k = 0; k < 4; ++k) put(d + k, words[k]);
  }
#endif
};

// Any other screen format: each word read and written through the format's
// mapping, as setPixel and getPixel do.
struct MappedWrite {
  ImageBlend blend;
  Uint32 key;
  const SDL_PixelFormat* format;
  void put(Uint32* d, Uint32 s) const {
    if (blend == ImageBlend::keyed && (s & imageColourBits) == key) return;
    Uint32 colour = s;
    if (blend == ImageBlend::alpha) {
      const Uint32 a = s >> 24;
      if (a == 0) return;
      const RgbColor below = unmapColor(format, *d);
      const Uint32 old = static_cast<Uint32>(below.r) << 16 | static_cast<Uint32>(below.g) << 8 |
                         static_cast<Uint32>(below.b);
      colour = blendWord(s, old, a);
    }
    RgbColor mapped;
    mapped.r = static_cast<std::int32_t>(colour >> 16 & 0xFFu);
    mapped.g = static_cast<std::int32_t>(colour >> 8 & 0xFFu);
    mapped.b = static_cast<std::int32_t>(colour & 0xFFu);
    *d = mapColor(format, mapped);
  }
#if FRAMEWORK_USE_SSE2
  void put4(Uint32* d, __m128i s) const {
    alignas(16) Uint32 words[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(words), s);
    for (int k = 0; k < 4; ++k) put(d + k, words[k]);
  }
#endif
};

// The key's colour bits as an image word holds them.
inline Uint32 imageKeyWord(RgbColor key) {
  return static_cast<Uint32>(key.r & 0xFF) << 16 | static_cast<Uint32>(key.g & 0xFF) << 8 |
         static_cast<Uint32>(key.b & 0xFF);
}

// Calls draw with the write for blend (key counting for ImageBlend::keyed
// only) on the current target; the target must exist.
template <typename Draw>
void withImageWrite(ImageBlend blend, RgbColor key, Draw&& draw) {
  const Uint32 keyWord = imageKeyWord(key);
  const SDL_PixelFormat* format = targetFormat();
  const PackedPixelFormat& packed = packedScreenFormat;
  if (canvasIsTarget() || (format != nullptr && format == packed.commonFormat)) {
    const Uint32 fixed = packed.fixedBits;
    switch (blend) {
      case ImageBlend::keyed:
        return draw(KeyedWrite{keyWord, fixed});
      case ImageBlend::alpha:
        if (canvasIsTarget()) return draw(OverWrite{});
        return draw(BlendedWrite{fixed});
      default:
        return draw(OpaqueWrite{fixed});
    }
  }
  draw(MappedWrite{blend, keyWord, format});
}

}  // namespace framework::detail

#endif
