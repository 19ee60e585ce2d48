#include <vector>

#include "framework/draw/detail/line_walk.h"
#include "framework/draw/detail/scanline_fill.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

namespace {

// The outline of count edges, edge i from ends(i) as drawLineClipped draws
// it; each edge drawn even when an earlier one drew nothing. Translucent,
// the words where edges meet are blended once. An edge wholly on the screen
// takes drawLine's walk, kept in registers: the clipped walk is written to
// memory, and those stores wait behind the previous edge's store misses.
template <typename Ends>
bool drawEdges(int count, const Pen& pen, Ends ends) {
  BlendOnce once;
  auto draw = [&](const LineWalk& walk) {
    if (pen.opaque()) {
      walkLine(walk, pen.value);
    } else {
      walkEachWord(walk, [&once](Uint32* word) { once.put(word); });
    }
  };
  bool drew = false;
  for (int i = 0; i < count; ++i) {
    int x1, y1, x2, y2;
    ends(i, &x1, &y1, &x2, &y2);
    LineWalk walk;
    if (onScreen(x1, y1) && onScreen(x2, y2)) {
      draw(wholeLineWalk(x1, y1, x2, y2));
    } else if (clippedLineWalk(x1, y1, x2, y2, &walk)) {
      draw(walk);
    } else {
      continue;
    }
    drew = true;
  }
  if (!pen.opaque()) once.blend(pen);
  return drew;
}

}  // namespace

bool fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color) {
  if (!screenReady()) return false;
  ScanEdge edges[3];
  ScanEdge* active[3];
  int count = addScanEdge(edges, 0, x1, y1, x2, y2);
  count = addScanEdge(edges, count, x2, y2, x3, y3);
  count = addScanEdge(edges, count, x3, y3, x1, y1);
  return fillScanEdges(edges, count, active, screenPen(color));
}

bool drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color) {
  if (!screenReady()) return false;
  const int xs[] = {x1, x2, x3, x1}, ys[] = {y1, y2, y3, y1};
  return drawEdges(3, screenPen(color), [&](int i, int* ax, int* ay, int* bx, int* by) {
    *ax = xs[i], *ay = ys[i], *bx = xs[i + 1], *by = ys[i + 1];
  });
}

bool fillPolygon(const int* xs, const int* ys, int count, RgbColor color) {
  if (!screenReady() || xs == nullptr || ys == nullptr || count < 3) return false;
  std::vector<ScanEdge> edges(static_cast<std::size_t>(count));
  std::vector<ScanEdge*> active(static_cast<std::size_t>(count));
  int held = 0;
  for (int i = 0; i < count; ++i) {
    const int next = i + 1 < count ? i + 1 : 0;
    held = addScanEdge(edges.data(), held, xs[i], ys[i], xs[next], ys[next]);
  }
  return fillScanEdges(edges.data(), held, active.data(), screenPen(color));
}

bool drawPolygon(const int* xs, const int* ys, int count, RgbColor color) {
  if (!screenReady() || xs == nullptr || ys == nullptr || count < 1) return false;
  return drawEdges(count, screenPen(color), [&](int i, int* ax, int* ay, int* bx, int* by) {
    const int next = i + 1 < count ? i + 1 : 0;
    *ax = xs[i], *ay = ys[i], *bx = xs[next], *by = ys[next];
  });
}
