#include <SDL.h>

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "framework/color/detail/word_blend.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/transpose.h"
#include "framework/image/image.h"

using namespace framework::detail;

namespace {

constexpr Uint32 colourBits = 0xFFFFFF;

// What of an image one call draws: image columns left to right - 1 and rows
// top to bottom - 1, image pixel (left, top) landing on screen pixel
// (screenLeft, screenTop).
struct Placement {
  int left, right, top, bottom;
  int screenLeft, screenTop;
};

// Cuts the part to the image, then to the screen; false when nothing is left.
// Image pixel (u, v) lands on (u - partX + x, v - partY + y), so a part that
// reaches past the image keeps its pixels where the whole part would put
// them. The sums are taken in 64 bits: none of them can overflow there.
bool place(const std::int32_t* pixels, int width, int height, int partX, int partY, int partWidth,
           int partHeight, int x, int y, Placement* placement) {
  if (screenSurface == nullptr || pixels == nullptr || width <= 0 || height <= 0 ||
      partWidth <= 0 || partHeight <= 0)
    return false;
  using Wide = std::int64_t;
  auto cut = [](Wide partStart, Wide partSize, Wide imageSize, Wide shift, Wide screenSize,
                int* first, int* last, int* screenFirst) {
    Wide from = partStart > 0 ? partStart : 0;
    Wide to = partStart + partSize < imageSize ? partStart + partSize : imageSize;
    if (from < -shift) from = -shift;
    if (to > screenSize - shift) to = screenSize - shift;
    if (from >= to) return false;
    *first = static_cast<int>(from);
    *last = static_cast<int>(to);
    *screenFirst = static_cast<int>(from + shift);
    return true;
  };
  return cut(partX, partWidth, width, Wide(x) - partX, screenWidth, &placement->left,
             &placement->right, &placement->screenLeft) &&
         cut(partY, partHeight, height, Wide(y) - partY, screenHeight, &placement->top,
             &placement->bottom, &placement->screenTop);
}

// The three ways of putting an image word s on a screen word d, one pixel at
// a time (put) and, where SSE2 is there, four neighbours of a row at a time
// (put4). The screen's layout is 8-8-8 with red at bits 16-23, the layout
// screenPixelValue maps to on the surfaces openScreen makes, so a colour's
// word is the image word's low 24 bits.
struct Opaque {
  void put(Uint32* d, Uint32 s) const { *d = s & colourBits; }
#ifdef __SSE2__
  void put4(Uint32* d, __m128i s) const {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_and_si128(s, _mm_set1_epi32(colourBits)));
  }
#endif
};

struct Keyed {
  Uint32 key;
  void put(Uint32* d, Uint32 s) const {
    if ((s & colourBits) != key) *d = s & colourBits;
  }
#ifdef __SSE2__
  void put4(Uint32* d, __m128i s) const {
    const __m128i colour = _mm_and_si128(s, _mm_set1_epi32(colourBits));
    const __m128i skipped = _mm_cmpeq_epi32(colour, _mm_set1_epi32(static_cast<int>(key)));
    const int skips = _mm_movemask_epi8(skipped);
    if (skips == 0xFFFF) return;
    __m128i* target = reinterpret_cast<__m128i*>(d);
    if (skips != 0) {
      const __m128i kept = _mm_and_si128(skipped, _mm_loadu_si128(target));
      _mm_storeu_si128(target, _mm_or_si128(kept, _mm_andnot_si128(skipped, colour)));
      return;
    }
    _mm_storeu_si128(target, colour);
  }
#endif
};

// Alpha 0 leaves the word as it was, 255 stores the image's colour.
struct Blended {
  void put(Uint32* d, Uint32 s) const {
    const Uint32 a = s >> 24;
    if (a == 0) return;
    *d = blendWord(s, *d, a);
  }
#ifdef __SSE2__
  // Two pixels' channels in 16-bit lanes: (s * a + d * (255 - a) + 127) / 255,
  // the division as (t + 1 + (t >> 8)) >> 8, exact for every t up to 65152.
  static __m128i blendHalf(__m128i s, __m128i d, __m128i a) {
    const __m128i t = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))),
        _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(1)), 8);
  }
  void put4(Uint32* d, __m128i s) const {
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i transparent = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const int skips = _mm_movemask_epi8(transparent);
    if (skips == 0xFFFF) return;
    __m128i* target = reinterpret_cast<__m128i*>(d);
    // Sprites are mostly opaque inside and transparent outside: four opaque
    // pixels are stored as they are.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(target, _mm_and_si128(s, _mm_set1_epi32(colourBits)));
      return;
    }
    const __m128i old = _mm_loadu_si128(target);
    // Each pixel's alpha in its three colour bytes; the top byte of the
    // result is masked off.
    const __m128i alphas = _mm_or_si128(alpha, _mm_or_si128(_mm_slli_epi32(alpha, 8), _mm_slli_epi32(alpha, 16)));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(old, zero),
                                  _mm_unpacklo_epi8(alphas, zero));
    const __m128i high = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(old, zero),
                                   _mm_unpackhi_epi8(alphas, zero));
    const __m128i blended = _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(colourBits));
    _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(transparent, old),
                                          _mm_andnot_si128(transparent, blended)));
  }
#endif
};

// Puts the placed pixels on the screen with rule. The image is column-major
// and the screen row-major: with SSE2, 4 x 4 tiles of the image are read as
// four column runs and transposed into four row runs; what the tiles leave at
// the right and bottom goes pixel by pixel.
template <typename Rule>
void drawPlaced(const std::int32_t* pixels, int height, const Placement& p, const Rule& rule) {
  const int columns = p.right - p.left;
  const int rows = p.bottom - p.top;
  const std::ptrdiff_t stride = height;
  const std::int32_t* origin = pixels + p.left * stride + p.top;
  auto word = [&](int i, int j) { return static_cast<Uint32>(origin[i * stride + j]); };
  int tiledRows = 0;
#ifdef __SSE2__
  const int tiledColumns = columns - columns % 4;
  tiledRows = rows - rows % 4;
  for (int j = 0; j < tiledRows; j += 4) {
    Uint32* row[4];
    for (int k = 0; k < 4; ++k) row[k] = screenRow(p.screenTop + j + k) + p.screenLeft;
    const std::int32_t* column = origin + j;
    for (int i = 0; i < tiledColumns; i += 4, column += 4 * stride) {
      const WordRows tile = transposeColumns(column, stride);
      for (int k = 0; k < 4; ++k) rule.put4(row[k] + i, tile.row[k]);
    }
    for (int i = tiledColumns; i < columns; ++i)
      for (int k = 0; k < 4; ++k) rule.put(row[k] + i, word(i, j + k));
  }
#endif
  for (int j = tiledRows; j < rows; ++j) {
    Uint32* row = screenRow(p.screenTop + j) + p.screenLeft;
    for (int i = 0; i < columns; ++i) rule.put(row + i, word(i, j));
  }
}

Uint32 keyWord(RgbColor key) {
  return static_cast<Uint32>(key.r & 0xFF) << 16 | static_cast<Uint32>(key.g & 0xFF) << 8 |
         static_cast<Uint32>(key.b & 0xFF);
}

}  // namespace

bool drawImagePart(const std::int32_t* pixels, int width, int height, int partX, int partY,
                   int partWidth, int partHeight, int x, int y, ImageBlend blend, RgbColor key) {
  Placement placement;
  if (!place(pixels, width, height, partX, partY, partWidth, partHeight, x, y, &placement))
    return false;
  switch (blend) {
    case ImageBlend::keyed:
      drawPlaced(pixels, height, placement, Keyed{keyWord(key)});
      break;
    case ImageBlend::alpha:
      drawPlaced(pixels, height, placement, Blended{});
      break;
    default:
      drawPlaced(pixels, height, placement, Opaque{});
      break;
  }
  return true;
}

bool drawImage(const std::int32_t* pixels, int width, int height, int x, int y) {
  return drawImagePart(pixels, width, height, 0, 0, width, height, x, y, ImageBlend::opaque, RgbColor());
}

bool drawImageKeyed(const std::int32_t* pixels, int width, int height, int x, int y, RgbColor key) {
  return drawImagePart(pixels, width, height, 0, 0, width, height, x, y, ImageBlend::keyed, key);
}

bool drawImageBlended(const std::int32_t* pixels, int width, int height, int x, int y) {
  return drawImagePart(pixels, width, height, 0, 0, width, height, x, y, ImageBlend::alpha, RgbColor());
}
