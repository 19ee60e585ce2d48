// Internal to the framework: the 4 x 4 transpose that turns column-major
// words (the frame buffer, images) into screen rows. Only where SSE2 is there;
// without it the callers copy word by word. Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_TRANSPOSE_H
#define FRAMEWORK_DISPLAY_DETAIL_TRANSPOSE_H

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/simd.h"

#if FRAMEWORK_USE_SSE2

namespace framework::detail {

// Four rows of four words each.
struct WordRows {
  __m128i row[4];
};

// The four words at column, column + step, column + 2 step and column + 3 step
// (four columns' runs), read and returned as the four rows they cross.
inline WordRows transposeColumns(const std::int32_t* column, std::ptrdiff_t step) {
  const __m128i c0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column));
  const __m128i c1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + step));
  const __m128i c2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 2 * step));
  const __m128i c3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 3 * step));
  const __m128i low01 = _mm_unpacklo_epi32(c0, c1);
  const __m128i high01 = _mm_unpackhi_epi32(c0, c1);
  const __m128i low23 = _mm_unpacklo_epi32(c2, c3);
  const __m128i high23 = _mm_unpackhi_epi32(c2, c3);
  return {{_mm_unpacklo_epi64(low01, low23), _mm_unpackhi_epi64(low01, low23),
           _mm_unpacklo_epi64(high01, high23), _mm_unpackhi_epi64(high01, high23)}};
}

}  // namespace framework::detail
#endif

#endif
