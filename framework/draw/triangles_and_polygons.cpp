#include <vector>

#include "framework/draw/detail/scanline_fill.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

bool fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color) {
  if (!screenReady()) return false;
  ScanEdge edges[3];
  ScanEdge* active[3];
  int count = addScanEdge(edges, 0, x1, y1, x2, y2);
  count = addScanEdge(edges, count, x2, y2, x3, y3);
  count = addScanEdge(edges, count, x3, y3, x1, y1);
  return fillScanEdges(edges, count, active, screenPixelValue(color));
}

bool drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color) {
  if (!screenReady()) return false;
  const Uint32 value = screenPixelValue(color);
  // Each edge is drawn even when an earlier one drew nothing.
  const bool first = drawLineClippedWord(x1, y1, x2, y2, value);
  const bool second = drawLineClippedWord(x2, y2, x3, y3, value);
  const bool third = drawLineClippedWord(x3, y3, x1, y1, value);
  return first || second || third;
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
  return fillScanEdges(edges.data(), held, active.data(), screenPixelValue(color));
}

bool drawPolygon(const int* xs, const int* ys, int count, RgbColor color) {
  if (!screenReady() || xs == nullptr || ys == nullptr || count < 1) return false;
  const Uint32 value = screenPixelValue(color);
  bool drew = false;
  for (int i = 0; i < count; ++i) {
    const int next = i + 1 < count ? i + 1 : 0;
    drew |= drawLineClippedWord(xs[i], ys[i], xs[next], ys[next], value);
  }
  return drew;
}
