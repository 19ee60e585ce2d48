#include "framework/image/detail/image_tiles_avx2.h"

#if FRAMEWORK_USE_SSE2
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_placement.h"

// Everything defined from here on is built for AVX2; simdPathRuns keeps it
// from processors without.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "framework/image/detail/tile_walk.h"

namespace framework::detail {
namespace {

// Eight rows of eight words.
struct EightRows {
  __m256i row[8];
};

// The eight words from column + k * step, k = 0 to 7 (eight columns' runs),
// returned as the eight rows they cross. Always inlined: a call would pass the
// rows through memory.
__attribute__((always_inline)) inline EightRows transposeEight(const std::int32_t* column, std::ptrdiff_t step) {
  __m256i c[8];
  for (int k = 0; k < 8; ++k) c[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column + k * step));
  __m256i pairs[8], quads[8];
  for (int k = 0; k < 8; k += 2) {
    pairs[k] = _mm256_unpacklo_epi32(c[k], c[k + 1]);
    pairs[k + 1] = _mm256_unpackhi_epi32(c[k], c[k + 1]);
  }
  for (int k = 0; k < 8; k += 4) {
    quads[k] = _mm256_unpacklo_epi64(pairs[k], pairs[k + 2]);
    quads[k + 1] = _mm256_unpackhi_epi64(pairs[k], pairs[k + 2]);
    quads[k + 2] = _mm256_unpacklo_epi64(pairs[k + 1], pairs[k + 3]);
    quads[k + 3] = _mm256_unpackhi_epi64(pairs[k + 1], pairs[k + 3]);
  }
  // quads[r] holds columns 0-3 of rows r and r + 4, quads[r + 4] columns 4-7.
  EightRows rows;
  for (int r = 0; r < 4; ++r) {
    rows.row[r] = _mm256_permute2x128_si256(quads[r], quads[r + 4], 0x20);
    rows.row[r + 4] = _mm256_permute2x128_si256(quads[r], quads[r + 4], 0x31);
  }
  return rows;
}

void put8(const OpaqueWrite& write, Uint32* d, __m256i s) {
  const __m256i colour = _mm256_and_si256(s, _mm256_set1_epi32(imageColourBits));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                      _mm256_or_si256(colour, _mm256_set1_epi32(static_cast<int>(write.fixed))));
}

// Only the words whose colour bits differ from the key are stored.
void put8(const KeyedWrite& write, Uint32* d, __m256i s) {
  const __m256i colour = _mm256_and_si256(s, _mm256_set1_epi32(imageColourBits));
  const __m256i skipped = _mm256_cmpeq_epi32(colour, _mm256_set1_epi32(static_cast<int>(write.key)));
  const int skips = _mm256_movemask_epi8(skipped);
  if (skips == -1) return;
  const __m256i word = _mm256_or_si256(colour, _mm256_set1_epi32(static_cast<int>(write.fixed)));
  if (skips == 0) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), word);
    return;
  }
  _mm256_maskstore_epi32(reinterpret_cast<int*>(d), _mm256_xor_si256(skipped, _mm256_set1_epi32(-1)), word);
}

// Four pixels' channels in each half's 16-bit lanes: t = s * a + d * (255 - a)
// + 127 divided by 255. weights holds the byte pairs (a, 255 - a), colours
// the pairs (s - 128, d - 128): their one multiply-add is t - 32767, within
// 16 bits; t / 255 is ((t + 1) * 257) >> 16, exact for every t below 65535.
__m256i blendLanes(__m256i weights, __m256i colours) {
  const __m256i nextToT = _mm256_add_epi16(_mm256_maddubs_epi16(weights, colours), _mm256_set1_epi16(-32768));
  return _mm256_mulhi_epu16(nextToT, _mm256_set1_epi16(257));
}

// Alpha 0 leaves a word as it was; eight words of alpha 255 are stored as they are.
void put8(const BlendedWrite& write, Uint32* d, __m256i s) {
  const __m256i alpha = _mm256_srli_epi32(s, 24);
  const __m256i transparent = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
  if (_mm256_movemask_epi8(transparent) == -1) return;
  const __m256i fixedBits = _mm256_set1_epi32(static_cast<int>(write.fixed));
  auto* target = reinterpret_cast<__m256i*>(d);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))) == -1) {
    _mm256_storeu_si256(target, _mm256_or_si256(_mm256_and_si256(s, _mm256_set1_epi32(imageColourBits)), fixedBits));
    return;
  }
  const __m256i old = _mm256_loadu_si256(target);
  // Each pixel's alpha in its three colour bytes, 0 in the top byte.
  const __m256i spread = _mm256_setr_epi8(3, 3, 3, -1, 7, 7, 7, -1, 11, 11, 11, -1, 15, 15, 15, -1, 3, 3, 3, -1, 7, 7,
                                          7, -1, 11, 11, 11, -1, 15, 15, 15, -1);
  const __m256i alphas = _mm256_shuffle_epi8(s, spread);
  const __m256i rest = _mm256_xor_si256(alphas, _mm256_set1_epi8(-1));  // 255 - a
  const __m256i flip = _mm256_set1_epi8(-128);                          // c - 128 as a signed byte
  const __m256i source = _mm256_xor_si256(s, flip), below = _mm256_xor_si256(old, flip);
  const __m256i low =
      blendLanes(_mm256_unpacklo_epi8(alphas, rest), _mm256_unpacklo_epi8(source, below));
  const __m256i high =
      blendLanes(_mm256_unpackhi_epi8(alphas, rest), _mm256_unpackhi_epi8(source, below));
  const __m256i blended =
      _mm256_or_si256(_mm256_and_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(imageColourBits)), fixedBits);
  _mm256_storeu_si256(target, _mm256_blendv_epi8(blended, old, transparent));
}

// 8 x 8 tiles in bands of 64 rows: each column's cache lines are read once.
struct Avx2Tiles {
  static constexpr int size = 8;
  static constexpr int bandRows = 64;
  template <typename Write>
  static void put(const Write& write, const std::int32_t* column, std::ptrdiff_t stride, Uint32* const* rows, int x) {
    const EightRows tile = transposeEight(column, stride);
    for (int r = 0; r < 8; ++r) put8(write, rows[r] + x, tile.row[r]);
  }
};

template <typename Write>
std::ptrdiff_t putEights(Uint32* target, const std::int32_t* words, std::ptrdiff_t count, const Write& write) {
  std::ptrdiff_t i = 0;
  for (; i + 8 <= count; i += 8) put8(write, target + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + i)));
  return i;
}

}  // namespace

std::ptrdiff_t putEightsAvx2(Uint32* target, const std::int32_t* words, std::ptrdiff_t count,
                             const BlendedWrite& write) {
  return putEights(target, words, count, write);
}

std::ptrdiff_t putEightsAvx2(Uint32* target, const std::int32_t* words, std::ptrdiff_t count,
                             const OpaqueWrite& write) {
  return putEights(target, words, count, write);
}

std::ptrdiff_t putEightsAvx2(Uint32* target, const std::int32_t* words, std::ptrdiff_t count,
                             const KeyedWrite& write) {
  return putEights(target, words, count, write);
}

void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const BlendedWrite& write) {
  drawTiled<Avx2Tiles>(origin, stride, p, write);
}

void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const OpaqueWrite& write) {
  drawTiled<Avx2Tiles>(origin, stride, p, write);
}

void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const KeyedWrite& write) {
  drawTiled<Avx2Tiles>(origin, stride, p, write);
}

}  // namespace framework::detail

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif
