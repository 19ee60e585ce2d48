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
// (s a + d (255 - a) + 127) / 255, the division as (t + 1 + (t >> 8)) >> 8,
// exact for every t up to 65152; the top byte is left 0 as packing leaves it.
class FourWordBlend {
 public:
  FourWordBlend(Uint32 value, int alpha)
      : sourceTerm_(_mm_add_epi16(
            _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(value)), _mm_setzero_si128()),
                            _mm_set1_epi16(static_cast<short>(alpha))),
            _mm_set1_epi16(127))),
        keep_(_mm_set1_epi16(static_cast<short>(255 - alpha))),
        colourBits_(_mm_set1_epi32(0xFFFFFF)) {}

  __m128i operator()(__m128i words) const {
    const __m128i zero = _mm_setzero_si128();
    return _mm_and_si128(_mm_packus_epi16(half(_mm_unpacklo_epi8(words, zero)), half(_mm_unpackhi_epi8(words, zero))),
                         colourBits_);
  }

 private:
  __m128i half(__m128i channels) const {
    const __m128i t = _mm_add_epi16(sourceTerm_, _mm_mullo_epi16(channels, keep_));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
  }

  __m128i sourceTerm_, keep_, colourBits_;
};
#endif

// The common packing: the word blend itself, four words at a time where SSE2 is there.
void blendCommonWords(const Pen& pen, Uint32* first, std::ptrdiff_t count) {
  const auto alpha = static_cast<Uint32>(pen.alpha);
  std::ptrdiff_t i = 0;
#if FRAMEWORK_USE_SSE2
  const FourWordBlend blend(pen.value, pen.alpha);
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
