/*
 * Blends a 4 x 4 tile of image words over four target rows by each word's top byte, two rows per
 * 256-bit register. blendTileAvx2 pairs the rows, blendTwoRows picks skip, plain store or full
 * blend for each pair, and blendLanes does the channel arithmetic. The caller's fixed bits are set
 * in every word the image changes.
 */
#include "framework/image/detail/image_blend_avx2.h"

#include "framework/display/detail/simd.h"

#if FRAMEWORK_USE_SSE2
#include <immintrin.h>

namespace framework::detail {
namespace {

constexpr int colourBits = 0xFFFFFF;

// Four pixels' channels in each half's 16-bit lanes, divided as in the SSE2
// path: (t + 1 + (t >> 8)) >> 8 with t = s * a + d * (255 - a) + 127.
__attribute__((target("avx2"))) __m256i blendLanes(__m256i s, __m256i d, __m256i a) {
  // At most 255 * 255 + 127 = 65152, so the sum fits an unsigned 16-bit lane; the shifts must
  // therefore be logical. For s = 200, d = 100, a = 128, t is 38427 and the result 150.
  const __m256i t = _mm256_add_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))),
      _mm256_set1_epi16(127));
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(1)), 8);
}

// Two rows of four words: s over the words at first and second.
__attribute__((target("avx2"))) void blendTwoRows(Uint32* first, Uint32* second, __m256i s, __m256i fixedBits) {
  const __m256i alpha = _mm256_srli_epi32(s, 24);
  const __m256i transparent = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
  if (_mm256_movemask_epi8(transparent) == -1) return;
  __m128i* low = reinterpret_cast<__m128i*>(first);
  __m128i* high = reinterpret_cast<__m128i*>(second);
  __m256i result;
  const __m256i colour = _mm256_or_si256(_mm256_and_si256(s, _mm256_set1_epi32(colourBits)), fixedBits);
  // With all eight pixels opaque the old words don't matter, so the target is not read.
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))) == -1) {
    result = colour;
  } else {
    const __m256i old = _mm256_set_m128i(_mm_loadu_si128(high), _mm_loadu_si128(low));
    // Each pixel's alpha in its three colour bytes, 0 in the top byte.
    const __m256i spread = _mm256_setr_epi8(3, 3, 3, -1, 7, 7, 7, -1, 11, 11, 11, -1, 15, 15, 15, -1, 3, 3, 3, -1,
                                            7, 7, 7, -1, 11, 11, 11, -1, 15, 15, 15, -1);
    const __m256i alphas = _mm256_shuffle_epi8(s, spread);
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking and packing both work within each 128-bit half, so the pixels return to their
    // order.
    const __m256i lowLanes = blendLanes(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(old, zero),
                                        _mm256_unpacklo_epi8(alphas, zero));
    const __m256i highLanes = blendLanes(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(old, zero),
                                         _mm256_unpackhi_epi8(alphas, zero));
    const __m256i blended = _mm256_or_si256(
        _mm256_and_si256(_mm256_packus_epi16(lowLanes, highLanes), _mm256_set1_epi32(colourBits)), fixedBits);
    // Fully transparent pixels keep their old word whole, top byte included, instead of taking
    // fixedBits.
    result = _mm256_blendv_epi8(blended, old, transparent);
  }
  _mm_storeu_si128(low, _mm256_castsi256_si128(result));
  _mm_storeu_si128(high, _mm256_extracti128_si256(result, 1));
}

}  // namespace

__attribute__((target("avx2"))) void blendTileAvx2(Uint32* const* rows, const WordRows& tile, Uint32 fixed) {
  const __m256i fixedBits = _mm256_set1_epi32(static_cast<int>(fixed));
  // The high half comes first in the argument list, so row 0 lands in the low half.
  blendTwoRows(rows[0], rows[1], _mm256_set_m128i(tile.row[1], tile.row[0]), fixedBits);
  blendTwoRows(rows[2], rows[3], _mm256_set_m128i(tile.row[3], tile.row[2]), fixedBits);
}

}  // namespace framework::detail
#endif
