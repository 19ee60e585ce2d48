#include <algorithm>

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
};

// The corners' quarters of drawCircle's mirror images.
constexpr Mirror topLeft[] = {{-1, -1, false}, {-1, -1, true}};
constexpr Mirror topRight[] = {{1, -1, false}, {1, -1, true}};
constexpr Mirror bottomLeft[] = {{-1, 1, false}, {-1, 1, true}};
constexpr Mirror bottomRight[] = {{1, 1, false}, {1, 1, true}};

// The pen over the outline's words, each once however often the sides and
// corners cover it.
bool drawOutline(const RoundedRect& rect, const Pen& pen) {
  BlendOnce once;
  bool drew = false;
  auto put = [&](Uint32* word) {
    drew = true;
    if (pen.opaque()) {
      *word = pen.value;
    } else {
      once.put(word);
    }
  };
  auto row = [&](Wide y, Wide from, Wide to) {
    if (y < 0 || y >= screenHeight) return;
    for (Wide x = std::max<Wide>(from, 0); x <= std::min<Wide>(to, screenWidth - 1); ++x)
      put(&screenWord(static_cast<int>(x), static_cast<int>(y)));
  };
  auto column = [&](Wide x, Wide from, Wide to) {
    if (x < 0 || x >= screenWidth) return;
    for (Wide y = std::max<Wide>(from, 0); y <= std::min<Wide>(to, screenHeight - 1); ++y)
      put(&screenWord(static_cast<int>(x), static_cast<int>(y)));
  };
  row(rect.top, rect.centreLeft(), rect.centreRight());
  row(rect.bottom, rect.centreLeft(), rect.centreRight());
  column(rect.left, rect.centreTop(), rect.centreBottom());
  column(rect.right, rect.centreTop(), rect.centreBottom());
  if (rect.radius > 0) {
    const CircleRows rows(rect.radius);
    walkMirrorsClipped(rect.centreLeft(), rect.centreTop(), rows, topLeft, put);
    walkMirrorsClipped(rect.centreRight(), rect.centreTop(), rows, topRight, put);
    walkMirrorsClipped(rect.centreLeft(), rect.centreBottom(), rows, bottomLeft, put);
    walkMirrorsClipped(rect.centreRight(), rect.centreBottom(), rows, bottomRight, put);
  }
  if (!pen.opaque()) once.blend(pen);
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
  return drawOutline(rect, screenPen(color));
}
