#include <algorithm>
#include <cstdint>

#include "framework/display/detail/simd.h"
#include "framework/display/detail/simd_paths.h"

#if FRAMEWORK_USE_SSE2
#include <immintrin.h>
#endif

namespace framework::detail {
namespace {

#if FRAMEWORK_USE_SSE2
// The first word at or after first + 1 on a boundary of bytes (a power of two).
Uint32* nextAligned(Uint32* first, std::uintptr_t bytes) {
  const auto address = reinterpret_cast<std::uintptr_t>(first + 1);
  return first + 1 + ((bytes - address % bytes) % bytes) / sizeof(Uint32);
}

// Runs of at least four words: one unaligned store at each end, aligned
// stores between them (the ends may overlap those; all hold the same value).
void fillFoursSse2(Uint32* first, std::ptrdiff_t count, Uint32 value) {
  const __m128i words = _mm_set1_epi32(static_cast<int>(value));
  Uint32* const end = first + count;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(first), words);
  Uint32* word = nextAligned(first, 16);
  for (; word + 16 <= end; word += 16) {
    _mm_store_si128(reinterpret_cast<__m128i*>(word), words);
    _mm_store_si128(reinterpret_cast<__m128i*>(word + 4), words);
    _mm_store_si128(reinterpret_cast<__m128i*>(word + 8), words);
    _mm_store_si128(reinterpret_cast<__m128i*>(word + 12), words);
  }
  for (; word + 4 <= end; word += 4) _mm_store_si128(reinterpret_cast<__m128i*>(word), words);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), words);
}

// Runs of at least eight words, the same with 32-byte stores.
__attribute__((target("avx2"))) void fillEightsAvx2(Uint32* first, std::ptrdiff_t count, Uint32 value) {
  const __m256i words = _mm256_set1_epi32(static_cast<int>(value));
  Uint32* const end = first + count;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(first), words);
  Uint32* word = nextAligned(first, 32);
  for (; word + 32 <= end; word += 32) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(word), words);
    _mm256_store_si256(reinterpret_cast<__m256i*>(word + 8), words);
    _mm256_store_si256(reinterpret_cast<__m256i*>(word + 16), words);
    _mm256_store_si256(reinterpret_cast<__m256i*>(word + 24), words);
  }
  for (; word + 8 <= end; word += 8) _mm256_store_si256(reinterpret_cast<__m256i*>(word), words);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), words);
}
#endif

}  // namespace

void fillWordRows(Uint32* first, std::ptrdiff_t rowWords, std::ptrdiff_t count, int rows, Uint32 value) {
#if FRAMEWORK_USE_SSE2
  const SimdPath path = simdPath();
  if (path == SimdPath::avx2 && count >= 8) {
    for (int row = 0; row < rows; ++row, first += rowWords) fillEightsAvx2(first, count, value);
    return;
  }
  if (path != SimdPath::plain && count >= 4) {
    for (int row = 0; row < rows; ++row, first += rowWords) fillFoursSse2(first, count, value);
    return;
  }
#endif
  for (int row = 0; row < rows; ++row, first += rowWords)
    for (std::ptrdiff_t i = 0; i < count; ++i) first[i] = value;
}

void fillWords(Uint32* first, std::ptrdiff_t count, Uint32 value) { fillWordRows(first, 0, count, 1, value); }

}  // namespace framework::detail
