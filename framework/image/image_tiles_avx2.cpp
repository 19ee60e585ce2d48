#include "framework/image/detail/image_tiles_avx2.h"

#if FRAMEWORK_USE_SSE2
#include <immintrin.h>

#include "framework/display/detail/surface.h"

namespace framework::detail {
namespace {

// Rows are put in bands of 16: each column's cache line is read once.
constexpr int bandRows = 64;

// Eight rows of eight words.
struct EightRows {
  __m256i row[8];
};

// The eight words from column + k * step, k = 0 to 7 (eight columns' runs),
// returned as the eight rows they cross.
__attribute__((target("avx2"))) EightRows transposeEight(const std::int32_t* column, std::ptrdiff_t step) {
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

__attribute__((target("avx2"))) void put8(const OpaqueWrite& write, Uint32* d, __m256i s) {
  const __m256i colour = _mm256_and_si256(s, _mm256_set1_epi32(imageColourBits));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                      _mm256_or_si256(colour, _mm256_set1_epi32(static_cast<int>(write.fixed))));
}

// Only the words whose colour bits differ from the key are stored.
__attribute__((target("avx2"))) void put8(const KeyedWrite& write, Uint32* d, __m256i s) {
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

// Four pixels' channels in each half's 16-bit lanes, divided as in the SSE2
// path: (t + 1 + (t >> 8)) >> 8 with t = s * a + d * (255 - a) + 127.
__attribute__((target("avx2"))) __m256i blendLanes(__m256i s, __m256i d, __m256i a) {
  const __m256i t = _mm256_add_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))),
      _mm256_set1_epi16(127));
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(1)), 8);
}

// Alpha 0 leaves a word as it was; eight words of alpha 255 are stored as they are.
__attribute__((target("avx2"))) void put8(const BlendedWrite& write, Uint32* d, __m256i s) {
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
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low =
      blendLanes(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(old, zero), _mm256_unpacklo_epi8(alphas, zero));
  const __m256i high =
      blendLanes(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(old, zero), _mm256_unpackhi_epi8(alphas, zero));
  const __m256i blended =
      _mm256_or_si256(_mm256_and_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(imageColourBits)), fixedBits);
  _mm256_storeu_si256(target, _mm256_blendv_epi8(blended, old, transparent));
}

// A band of height rows (a multiple of 8) from image row top: 8 x 8 tiles,
// then the columns they leave pixel by pixel.
template <typename Write>
__attribute__((target("avx2"))) void drawBand(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p,
                                              const Write& write, int top, int height) {
  const int columns = p.right - p.left;
  const int tiledColumns = columns - columns % 8;
  Uint32* row[bandRows];
  for (int k = 0; k < height; ++k) row[k] = screenRow(p.screenTop + top + k) + p.screenLeft;
  const std::int32_t* column = origin + top;
  for (int i = 0; i < tiledColumns; i += 8, column += 8 * stride)
    for (int q = 0; q < height; q += 8) {
      const EightRows tile = transposeEight(column + q, stride);
      for (int r = 0; r < 8; ++r) put8(write, row[q + r] + i, tile.row[r]);
    }
  for (int i = tiledColumns; i < columns; ++i)
    for (int k = 0; k < height; ++k) write.put(row[k] + i, static_cast<Uint32>(origin[i * stride + top + k]));
}

template <typename Write>
__attribute__((target("avx2"))) void drawAllTiles(const std::int32_t* origin, std::ptrdiff_t stride,
                                                  const Placement& p, const Write& write) {
  const int rows = p.bottom - p.top;
  const int columns = p.right - p.left;
  int top = 0;
  for (; top + bandRows <= rows; top += bandRows) drawBand(origin, stride, p, write, top, bandRows);
  for (; top + 8 <= rows; top += 8) drawBand(origin, stride, p, write, top, 8);
  for (; top < rows; ++top) {
    Uint32* row = screenRow(p.screenTop + top) + p.screenLeft;
    for (int i = 0; i < columns; ++i) write.put(row + i, static_cast<Uint32>(origin[i * stride + top]));
  }
}

}  // namespace

void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const BlendedWrite& write) {
  drawAllTiles(origin, stride, p, write);
}

void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const OpaqueWrite& write) {
  drawAllTiles(origin, stride, p, write);
}

void drawTilesAvx2(const std::int32_t* origin, std::ptrdiff_t stride, const Placement& p, const KeyedWrite& write) {
  drawAllTiles(origin, stride, p, write);
}

}  // namespace framework::detail
#endif
