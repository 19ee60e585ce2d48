#include <algorithm>
#include <climits>
#include <vector>

#include "framework/display/detail/simd.h"
#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

// A run of row y from left to right, already filled, whose neighbours in
// row y + direction are still to be looked at.
struct Segment {
  int y, left, right, direction;
};

// Stores value over the run of old words from `from` on, up to limit
// (excluded); returns where the run ends. One pass, four words at a time
// where SSE2 is there: a fill of a wide open area costs little more than
// storing its words.
int fillRunRight(Uint32* row, int from, int limit, Uint32 old, Uint32 value) {
  int x = from;
#if FRAMEWORK_USE_SSE2
  const __m128i olds = _mm_set1_epi32(static_cast<int>(old));
  const __m128i values = _mm_set1_epi32(static_cast<int>(value));
  for (; x + 4 <= limit; x += 4) {
    auto* words = reinterpret_cast<__m128i*>(row + x);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(words), olds)) != 0xFFFF) break;
    _mm_storeu_si128(words, values);
  }
#endif
  for (; x < limit && row[x] == old; ++x) row[x] = value;
  return x;
}

// The first x from `from` up to last (included) whose word is old; last + 1 when none.
int nextOld(const Uint32* row, int from, int last, Uint32 old) {
  if (from > last) return last + 1;
  return static_cast<int>(std::find(row + from, row + last + 1, old) - row);
}

}  // namespace

int floodFill(int x, int y, RgbColor color) {
  if (!screenReady() || !onScreen(x, y)) return 0;
  const Uint32 old = screenWord(x, y);
  // Every word of the region holds old: translucent, each becomes old's one blend.
  const Pen pen = screenPen(color);
  Uint32 value = pen.value;
  if (!pen.opaque()) {
    value = old;
    blendWords(pen, &value, 1);
  }
  if (old == value) return 0;

  // A scanline fill: each popped segment fills the runs of old words that
  // touch it in the next row, and pushes the runs' own neighbours: those
  // further on in the same direction, and those back in the row it came from
  // where a run reaches past the segment. The stack is one vector for the
  // whole fill, so no pixel costs an allocation and no pixel recurses.
  std::vector<Segment> stack;
  auto push = [&stack](int row, int left, int right, int direction) {
    if (row + direction >= 0 && row + direction < screenHeight)
      stack.push_back({row, left, right, direction});
  };
  push(y, x, x, 1);
  push(y + 1, x, x, -1);  // Popped first: fills the seed's own row

  long long changed = 0;
  auto fillRun = [&changed, value](Uint32* row, int left, int right) {
    std::fill(row + left, row + right + 1, value);
    changed += right - left + 1;
  };
  while (!stack.empty()) {
    const Segment segment = stack.back();
    stack.pop_back();
    const int row = segment.y + segment.direction;
    const int direction = segment.direction;
    Uint32* words = screenRow(row);
    int left;
    int at;
    if (words[segment.left] == old) {
      // The run through the segment's left end reaches left past it.
      left = segment.left;
      while (left > 0 && words[left - 1] == old) --left;
      fillRun(words, left, segment.left);
      if (left < segment.left) push(row, left, segment.left - 1, -direction);
      at = segment.left + 1;
    } else {
      at = nextOld(words, segment.left + 1, segment.right, old);
      if (at > segment.right) continue;
      left = at;
    }
    while (true) {
      const int end = fillRunRight(words, at, screenWidth, old, value);
      changed += end - at;
      push(row, left, end - 1, direction);
      if (end > segment.right + 1) push(row, segment.right + 1, end - 1, -direction);
      at = nextOld(words, end + 1, segment.right, old);
      if (at > segment.right) break;
      left = at;
    }
  }
  return static_cast<int>(std::min<long long>(changed, INT_MAX));
}
