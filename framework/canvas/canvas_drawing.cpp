/*
 * Fills canvases and puts their words on the current draw target. drawCanvas passes the whole
 * canvas to drawCanvasPart, which has the rectangle placed, then runs drawPlacedRows with the
 * write that withImageWrite supplies for the blend. That loop takes each row in the widest runs
 * the SIMD path permits and ends with single words, so each stage must continue at the column
 * where the one before it stopped.
 */
#include <algorithm>
#include <cstddef>

#include "framework/canvas/canvas.h"
#include "framework/canvas/detail/canvas_words.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/simd_paths.h"
#include "framework/image/detail/image_pixels.h"
#include "framework/image/detail/image_placement.h"
#include "framework/image/detail/image_tiles_avx2.h"

using namespace framework::detail;

namespace {

#if FRAMEWORK_USE_SSE2
// Four words of a canvas row with write's put4.
template <typename Write>
void putFour(const Write& write, Uint32* d, __m128i s) {
  write.put4(d, s);
}

// The keyed write without branches: along a row of sprites, kept and skipped
// runs change too often for a branch to guess them.
void putFour(const KeyedWrite& write, Uint32* d, __m128i s) {
  // A lane of skipped is all ones where the source, masked to imageColourBits, equals the key, and
  // zero elsewhere. Skipped lanes write back the word already on the target; the others take the
  // source colour with write.fixed or-ed in.
  const __m128i colour = _mm_and_si128(s, _mm_set1_epi32(imageColourBits));
  const __m128i skipped = _mm_cmpeq_epi32(colour, _mm_set1_epi32(static_cast<int>(write.key)));
  const __m128i word = _mm_or_si128(colour, _mm_set1_epi32(static_cast<int>(write.fixed)));
  __m128i* target = reinterpret_cast<__m128i*>(d);
  _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(skipped, _mm_loadu_si128(target)), _mm_andnot_si128(skipped, word)));
}
#endif

// Puts the placed words of the canvas on the target with write, row by row.
template <typename Write>
void drawPlacedRows(const Canvas& canvas, const Placement& p, const Write& write) {
  const int columns = p.right - p.left;
  for (int j = p.top; j < p.bottom; ++j) {
    const std::uint32_t* source = CanvasWords::row(canvas, j) + p.left;
    Uint32* row = screenRow(p.screenTop + j - p.top) + p.screenLeft;
    int i = 0;
#if FRAMEWORK_USE_SSE2
    // Runs of 8 words on the AVX2 path, then of 16 and 4, unless the path is the plain one.
    const SimdPath path = simdPath();
    if (path == SimdPath::avx2)
      i = static_cast<int>(putEightsAvx2(row, reinterpret_cast<const std::int32_t*>(source), columns, write));
    // For 23 columns without AVX2 this is 20: one run of 16, one of 4, then 3 single words. On the
    // plain path it is 0 and every word goes through write.put.
    const int fourWordColumns = path == SimdPath::plain ? 0 : columns - columns % 4;
    const auto* words = reinterpret_cast<const __m128i*>(source);
    for (; i + 16 <= fourWordColumns; i += 16) {
      const __m128i a = _mm_loadu_si128(words + i / 4), b = _mm_loadu_si128(words + i / 4 + 1),
                    c = _mm_loadu_si128(words + i / 4 + 2), d = _mm_loadu_si128(words + i / 4 + 3);
      putFour(write, row + i, a);
      putFour(write, row + i + 4, b);
      putFour(write, row + i + 8, c);
      putFour(write, row + i + 12, d);
    }
    for (; i < fourWordColumns; i += 4) putFour(write, row + i, _mm_loadu_si128(words + i / 4));
#endif
    for (; i < columns; ++i) write.put(row + i, source[i]);
  }
}

}  // namespace

void fillCanvas(Canvas& canvas, RgbColor color, int alpha) {
  const std::uint32_t word = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | imageKeyWord(color);
  // An empty canvas gives a count of 0, so its null pointer is not written through.
  std::fill_n(CanvasWords::words(canvas),
              static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()), word);
}

bool drawCanvasPart(const Canvas& canvas, int partX, int partY, int partWidth, int partHeight, int x, int y,
                    ImageBlend blend, RgbColor key) {
  if (&canvas == drawTarget()) return false;
  Placement placement;
  if (!placeImagePart(canvas.width(), canvas.height(), partX, partY, partWidth, partHeight, x, y, &placement))
    return false;
  // The generic lambda compiles drawPlacedRows separately for each write type it is called with,
  // so the row loop itself need not test the blend.
  withImageWrite(blend, key, [&](const auto& write) { drawPlacedRows(canvas, placement, write); });
  return true;
}

bool drawCanvas(const Canvas& canvas, int x, int y, ImageBlend blend, RgbColor key) {
  return drawCanvasPart(canvas, 0, 0, canvas.width(), canvas.height(), x, y, blend, key);
}
