#include "framework/display/detail/pen.h"

#include "framework/color/blending.h"
#include "framework/color/detail/word_blend.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/target.h"
#include "framework/display/detail/simd_paths.h"
#include "framework/display/display.h"

#if FRAMEWORK_USE_SSE2
#include <immintrin.h>
#endif

namespace framework::detail {

int drawAlphaValue = 255;

Pen screenPen(RgbColor color) { return {screenPixelValue(color), color, drawAlphaValue}; }

namespace {

#if FRAMEWORK_USE_SSE2
// Four words of the common packing blended at once: per channel
// t = s a + 127 + d (255 - a), then t / 255 as the high half of (t + 1) * 257,
// exact for every t up to 65534 (t is at most 65152). The top byte's lanes
// get no weight on either side; the target's fixed bits are set after.
class FourWordBlend {
 public:
  FourWordBlend(Uint32 value, int alpha, Uint32 fixed)
      : fixed_(_mm_set1_epi32(static_cast<int>(fixed))),
        sourceTerm_(_mm_add_epi16(_mm_mullo_epi16(channels(value), channels(0x010101u * static_cast<Uint32>(alpha))),
                                  channels(0x808080u))),
        keep_(channels(0x010101u * static_cast<Uint32>(255 - alpha))),
        reciprocal_(_mm_set1_epi16(257)) {}

  __m128i operator()(__m128i words) const {
    const __m128i zero = _mm_setzero_si128();
    return _mm_or_si128(_mm_packus_epi16(half(_mm_unpacklo_epi8(words, zero)), half(_mm_unpackhi_epi8(words, zero))),
                        fixed_);
  }

 private:
  // The three colour bytes of a word in the 16-bit lanes of two pixels, the top byte's lanes 0.
  static __m128i channels(Uint32 word) {
    return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(word & 0xFFFFFFu)), _mm_setzero_si128());
  }

  __m128i half(__m128i destination) const {
    const __m128i t = _mm_add_epi16(sourceTerm_, _mm_mullo_epi16(destination, keep_));
    return _mm_mulhi_epu16(t, reciprocal_);
  }

  __m128i fixed_;       // The fixed bits of the target's packing
  __m128i sourceTerm_;  // s a + 127 + 1 per channel
  __m128i keep_, reciprocal_;
};
// Eight words at a time where the processor has AVX2: the same lanes, twice as wide.
__attribute__((target("avx2"))) std::ptrdiff_t blendEightsAvx2(const Pen& pen, Uint32 fixed, Uint32* first,
                                                                std::ptrdiff_t count) {
  const auto alpha = static_cast<Uint32>(pen.alpha);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(pen.value & 0xFFFFFFu)), zero);
  const __m256i weight = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(0x010101u * alpha)), zero);
  const __m256i rounding = _mm256_unpacklo_epi8(_mm256_set1_epi32(0x808080), zero);
  const __m256i sourceTerm = _mm256_add_epi16(_mm256_mullo_epi16(source, weight), rounding);
  const __m256i keep = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(0x010101u * (255 - alpha))), zero);
  const __m256i reciprocal = _mm256_set1_epi16(257);
  const __m256i fixedBits = _mm256_set1_epi32(static_cast<int>(fixed));
  std::ptrdiff_t i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* words = reinterpret_cast<__m256i*>(first + i);
    const __m256i d = _mm256_loadu_si256(words);
    const __m256i low = _mm256_add_epi16(sourceTerm, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep));
    const __m256i high = _mm256_add_epi16(sourceTerm, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep));
    const __m256i blended =
        _mm256_packus_epi16(_mm256_mulhi_epu16(low, reciprocal), _mm256_mulhi_epu16(high, reciprocal));
    _mm256_storeu_si256(words, _mm256_or_si256(blended, fixedBits));
  }
  return i;
}
#endif

// The common packing: the word blend itself, eight or four words at a time where AVX2 or SSE2 is there.
void blendCommonWords(const Pen& pen, Uint32* first, std::ptrdiff_t count) {
  const auto alpha = static_cast<Uint32>(pen.alpha);
  const Uint32 fixed = packedScreenFormat.fixedBits;  // A canvas's alpha bits
  std::ptrdiff_t i = 0;
#if FRAMEWORK_USE_SSE2
  const SimdPath path = simdPath();
  if (path == SimdPath::avx2) i = blendEightsAvx2(pen, fixed, first, count);
  const FourWordBlend blend(pen.value, pen.alpha, fixed);
  for (; path != SimdPath::plain && i + 8 <= count; i += 8) {
    auto* words = reinterpret_cast<__m128i*>(first + i);
    const __m128i low = _mm_loadu_si128(words), high = _mm_loadu_si128(words + 1);
    _mm_storeu_si128(words, blend(low));
    _mm_storeu_si128(words + 1, blend(high));
  }
  for (; path != SimdPath::plain && i + 4 <= count; i += 4) {
    auto* words = reinterpret_cast<__m128i*>(first + i);
    _mm_storeu_si128(words, blend(_mm_loadu_si128(words)));
  }
#endif
  for (; i < count; ++i) first[i] = fixed | blendWord(pen.value, first[i], alpha);
}

}  // namespace

void blendWords(const Pen& pen, Uint32* first, std::ptrdiff_t count) {
  const SDL_PixelFormat* format = targetFormat();
  if (format == packedScreenFormat.commonFormat) return blendCommonWords(pen, first, count);
  for (std::ptrdiff_t i = 0; i < count; ++i)
    first[i] = mapColor(format, mixColors(unmapColor(format, first[i]), pen.color, pen.alpha));
}

void BlendOnce::blend(const Pen& pen) {
  std::sort(words_.begin(), words_.end());
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  for (Uint32* word : words_) blendWords(pen, word, 1);
}

}  // namespace framework::detail
