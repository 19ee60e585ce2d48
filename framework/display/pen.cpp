#include "framework/display/detail/pen.h"

#include "framework/color/blending.h"
#include "framework/color/detail/word_blend.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/simd.h"
#include "framework/display/display.h"

namespace framework::detail {

int drawAlphaValue = 255;

Pen screenPen(RgbColor color) { return {screenPixelValue(color), color, drawAlphaValue}; }

namespace {

#if FRAMEWORK_USE_SSE2
// Four words of the common packing blended at once: per channel
// t = s a + 127 + d (255 - a), then t / 255 as the high half of (t + 1) * 257,
// exact for every t up to 65534 (t is at most 65152). The top byte's lanes get 0 weight
// on both sides, so it comes out 0 as packing leaves it.
class FourWordBlend {
 public:
  FourWordBlend(Uint32 value, int alpha)
      : sourceTerm_(_mm_add_epi16(_mm_mullo_epi16(channels(value), channels(0x010101u * static_cast<Uint32>(alpha))),
                                  channels(0x808080u))),
        keep_(channels(0x010101u * static_cast<Uint32>(255 - alpha))),
        reciprocal_(_mm_set1_epi16(257)) {}

  __m128i operator()(__m128i words) const {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(words, zero)), half(_mm_unpackhi_epi8(words, zero)));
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

  __m128i sourceTerm_;  // s a + 127 + 1 per channel
  __m128i keep_, reciprocal_;
};
#endif

// The common packing: the word blend itself, four words at a time where SSE2 is there.
void blendCommonWords(const Pen& pen, Uint32* first, std::ptrdiff_t count) {
  const auto alpha = static_cast<Uint32>(pen.alpha);
  std::ptrdiff_t i = 0;
#if FRAMEWORK_USE_SSE2
  const FourWordBlend blend(pen.value, pen.alpha);
  for (; i + 8 <= count; i += 8) {
    auto* words = reinterpret_cast<__m128i*>(first + i);
    const __m128i low = _mm_loadu_si128(words), high = _mm_loadu_si128(words + 1);
    _mm_storeu_si128(words, blend(low));
    _mm_storeu_si128(words + 1, blend(high));
  }
  for (; i + 4 <= count; i += 4) {
    auto* words = reinterpret_cast<__m128i*>(first + i);
    _mm_storeu_si128(words, blend(_mm_loadu_si128(words)));
  }
#endif
  for (; i < count; ++i) first[i] = blendWord(pen.value, first[i], alpha);
}

}  // namespace

void blendWords(const Pen& pen, Uint32* first, std::ptrdiff_t count) {
  const SDL_PixelFormat* format = screenSurface->format;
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
