// Internal to the framework: four words of colour and alpha (0xAARRGGBB) blended over four
// target words of the common packing with SSE2, each by its own alpha, exactly as
// blendWord (color/detail/word_blend.h) blends one: for blended images and anti-aliased
// text. Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_FOUR_WORD_BLEND_H
#define FRAMEWORK_DISPLAY_DETAIL_FOUR_WORD_BLEND_H

#include <SDL.h>

#include "framework/display/detail/simd.h"

#if FRAMEWORK_USE_SSE2
namespace framework::detail {

// Two pixels' channels in 16-bit lanes: t = s * a + d * (255 - a) + 127 divided by 255 as
// the high half of (t + 1) * 257, exact for every t below 65535 (t is at most 65152).
inline __m128i blendHalf(__m128i s, __m128i d, __m128i a) {
  const __m128i nextToT = _mm_add_epi16(
      _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))),
      _mm_set1_epi16(128));
  return _mm_mulhi_epu16(nextToT, _mm_set1_epi16(257));
}

// The blend of four words s (alpha the words' alphas, transparent the mask of those of
// alpha 0) over old, with the target's fixed bits; transparent ones keep old.
inline __m128i blendFour(__m128i s, __m128i old, __m128i alpha, __m128i transparent, Uint32 fixed) {
  // Each pixel's alpha in its three colour bytes; the top byte of the result is masked off.
  const __m128i alphas = _mm_or_si128(alpha, _mm_or_si128(_mm_slli_epi32(alpha, 8), _mm_slli_epi32(alpha, 16)));
  const __m128i zero = _mm_setzero_si128();
  const __m128i low =
      blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(old, zero), _mm_unpacklo_epi8(alphas, zero));
  const __m128i high =
      blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(old, zero), _mm_unpackhi_epi8(alphas, zero));
  const __m128i blended = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0xFFFFFF)),
                                       _mm_set1_epi32(static_cast<int>(fixed)));
  return _mm_or_si128(_mm_and_si128(transparent, old), _mm_andnot_si128(transparent, blended));
}

// Blends the four words s over d[0 .. 3]: alpha 0 leaves a word as it was, and four words
// of alpha 255 (the inside of most sprites and glyphs) are stored as they are.
inline void putBlendedFour(Uint32* d, __m128i s, Uint32 fixed) {
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i transparent = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
  if (_mm_movemask_epi8(transparent) == 0xFFFF) return;
  __m128i* target = reinterpret_cast<__m128i*>(d);
  const __m128i fixedBits = _mm_set1_epi32(static_cast<int>(fixed));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
    _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(0xFFFFFF)), fixedBits));
    return;
  }
  _mm_storeu_si128(target, blendFour(s, _mm_loadu_si128(target), alpha, transparent, fixed));
}

}  // namespace framework::detail
#endif

#endif
