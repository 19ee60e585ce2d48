#include <algorithm>
#include <cstddef>

#include "framework/draw/detail/circle_walk.h"
#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

// A rectangle with rounded corners: its sides, both included, and the
// corners' quarter circles about (left + r, top + r) to (right - r, bottom - r).
struct RoundedRect {
  Wide left, top, right, bottom, radius;

  RoundedRect(int x1, int y1, int x2, int y2, int cornerRadius)
      : left(std::min(x1, x2)), top(std::min(y1, y2)), right(std::max(x1, x2)), bottom(std::max(y1, y2)),
        radius(std::clamp<Wide>(cornerRadius, 0, std::min(right - left + 1, bottom - top + 1) / 2)) {}

  Wide centreLeft() const { return left + radius; }
  Wide centreRight() const { return right - radius; }
  Wide centreTop() const { return top + radius; }
  Wide centreBottom() const { return bottom - radius; }

  bool reachesScreen() const { return right >= 0 && left < screenWidth && bottom >= 0 && top < screenHeight; }
  bool onScreenWhole() const { return left >= 0 && right < screenWidth && top >= 0 && bottom < screenHeight; }
};

// The corners' quarters of drawCircle's mirror images.
constexpr Mirror topLeft[] = {{-1, -1, false}, {-1, -1, true}};
constexpr Mirror topRight[] = {{1, -1, false}, {1, -1, true}};
constexpr Mirror bottomLeft[] = {{-1, 1, false}, {-1, 1, true}};
constexpr Mirror bottomRight[] = {{1, 1, false}, {1, 1, true}};

// Opaque outlines store their words straight away: a word covered twice
// takes the same value twice.
class StoredWords {
 public:
  explicit StoredWords(const Pen& pen) : pen_(pen), value_(pen.value) {}

  void put(Uint32* word) const { *word = value_; }
  void row(Uint32* first, Wide count) const { penFill(pen_, first, count); }
  void column(Uint32* first, std::ptrdiff_t rowWords, Wide count) const { penFillColumn(pen_, first, rowWords, count); }
  void finish() const {}

 private:
  const Pen& pen_;
  Uint32 value_;
};

// Translucent outlines gather their words and blend each once, however
// often the sides and corners cover it.
class GatheredWords {
 public:
  explicit GatheredWords(const Pen& pen) : pen_(pen) {}

  void put(Uint32* word) { once_.put(word); }
  void row(Uint32* first, Wide count) {
    for (Wide i = 0; i < count; ++i) once_.put(first + i);
  }
  void column(Uint32* first, std::ptrdiff_t rowWords, Wide count) {
    for (Wide i = 0; i < count; ++i, first += rowWords) once_.put(first);
  }
  void finish() { once_.blend(pen_); }

 private:
  const Pen& pen_;
  BlendOnce once_;
};

// Row y from `from` to `to`, cut to the screen; true when a word of it is there.
template <typename Words>
bool sideRow(Wide y, Wide from, Wide to, Words& words) {
  from = std::max<Wide>(from, 0);
  to = std::min<Wide>(to, screenWidth - 1);
  if (y < 0 || y >= screenHeight || from > to) return false;
  words.row(screenRow(static_cast<int>(y)) + from, to - from + 1);
  return true;
}

// Column x from `from` to `to`, cut to the screen; true when a word of it is there.
template <typename Words>
bool sideColumn(Wide x, Wide from, Wide to, Words& words) {
  from = std::max<Wide>(from, 0);
  to = std::min<Wide>(to, screenHeight - 1);
  if (x < 0 || x >= screenWidth || from > to) return false;
  words.column(screenRow(static_cast<int>(from)) + x, screenRowWords(), to - from + 1);
  return true;
}

// The four corners of an outline wholly on the screen: one walk of the
// circle, each step's eight points shared out to the corners' quarters.
template <typename Words>
void walkCornersOnScreen(const RoundedRect& rect, Words& words) {
  const std::ptrdiff_t down = screenRowWords();
  Uint32* const topLeftCentre = &screenWord(static_cast<int>(rect.centreLeft()), static_cast<int>(rect.centreTop()));
  Uint32* const topRightCentre = topLeftCentre + (rect.centreRight() - rect.centreLeft());
  Uint32* const bottomLeftCentre = topLeftCentre + (rect.centreBottom() - rect.centreTop()) * down;
  Uint32* const bottomRightCentre = bottomLeftCentre + (rect.centreRight() - rect.centreLeft());
  std::ptrdiff_t x = 0;
  std::ptrdiff_t y = rect.radius;
  std::ptrdiff_t p = 3 - 2 * y;
  while (x <= y) {
    words.put(topLeftCentre - x - y * down);
    words.put(topLeftCentre - y - x * down);
    words.put(topRightCentre + x - y * down);
    words.put(topRightCentre + y - x * down);
    words.put(bottomLeftCentre - x + y * down);
    words.put(bottomLeftCentre - y + x * down);
    words.put(bottomRightCentre + x + y * down);
    words.put(bottomRightCentre + y + x * down);
    midpointStep(x, y, p);
  }
}

// The four corners cut to the screen, each quarter stepped from its first
// step on the screen.
template <typename Words>
bool walkCornersClipped(const RoundedRect& rect, Words& words) {
  const CircleRows rows(rect.radius);
  auto put = [&words](Uint32* word) { words.put(word); };
  bool drew = walkMirrorsClipped(rect.centreLeft(), rect.centreTop(), rows, topLeft, put);
  drew |= walkMirrorsClipped(rect.centreRight(), rect.centreTop(), rows, topRight, put);
  drew |= walkMirrorsClipped(rect.centreLeft(), rect.centreBottom(), rows, bottomLeft, put);
  drew |= walkMirrorsClipped(rect.centreRight(), rect.centreBottom(), rows, bottomRight, put);
  return drew;
}

// The outline's words: the sides as runs, then the corners' quarter circles.
template <typename Words>
bool drawOutline(const RoundedRect& rect, Words words) {
  bool drew = sideRow(rect.top, rect.centreLeft(), rect.centreRight(), words);
  drew |= sideRow(rect.bottom, rect.centreLeft(), rect.centreRight(), words);
  drew |= sideColumn(rect.left, rect.centreTop(), rect.centreBottom(), words);
  drew |= sideColumn(rect.right, rect.centreTop(), rect.centreBottom(), words);
  if (rect.radius > 0 && rect.onScreenWhole()) {
    walkCornersOnScreen(rect, words);
    drew = true;
  } else if (rect.radius > 0) {
    drew |= walkCornersClipped(rect, words);
  }
  words.finish();
  return drew;
}

}  // namespace

bool fillRoundedRect(int x1, int y1, int x2, int y2, int radius, RgbColor color) {
  if (!screenReady()) return false;
  const RoundedRect rect(x1, y1, x2, y2, radius);
  if (!rect.reachesScreen()) return false;
  const Pen pen = screenPen(color);
  const CircleRows rows(rect.radius);
  const Wide last = rows.lastStep();
  bool drew = false;
  for (Wide y = std::max<Wide>(rect.top, 0); y <= std::min<Wide>(rect.bottom, screenHeight - 1); ++y) {
    // The widest of the corner disks' rows that cover row y (at least the full row between
    // the centres); the top and bottom disks both cover a row when the centres cross.
    Wide halfWidth = -1;
    if (y <= rect.centreTop()) halfWidth = rows.diskHalfWidth(rect.centreTop() - y, last);
    if (y >= rect.centreBottom()) halfWidth = std::max(halfWidth, rows.diskHalfWidth(y - rect.centreBottom(), last));
    if (y > rect.centreTop() && y < rect.centreBottom()) halfWidth = rect.radius;
    const Wide from = std::min(rect.centreLeft() - halfWidth, rect.centreRight());
    const Wide to = std::max(rect.centreRight() + halfWidth, rect.centreLeft());
    drew |= fillRowClipped(static_cast<int>(y), from, to, pen);
  }
  return drew;
}

bool drawRoundedRect(int x1, int y1, int x2, int y2, int radius, RgbColor color) {
  if (!screenReady()) return false;
  const RoundedRect rect(x1, y1, x2, y2, radius);
  if (!rect.reachesScreen()) return false;
  const Pen pen = screenPen(color);
  if (pen.opaque()) return drawOutline(rect, StoredWords(pen));
  return drawOutline(rect, GatheredWords(pen));
}
