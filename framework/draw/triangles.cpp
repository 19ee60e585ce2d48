/*
 * Fills a triangle through the scanline edge table or outlines it with three clipped lines, going
 * round the corners 1-2, 2-3, 3-1 in both cases.
 */
#include "framework/draw/detail/scanline_fill.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

bool fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color) {
  if (!screenReady()) return false;
  // Three sides need at most three entries, so both arrays live on the stack.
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
  // The calls are stored before being combined, because || would skip the later ones.
  const bool second = drawLineClippedWord(x2, y2, x3, y3, value);
  const bool third = drawLineClippedWord(x3, y3, x1, y1, value);
  return first || second || third;
}
