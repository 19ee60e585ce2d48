#include "framework/draw/scanline_fill.h"
#include "framework/draw/shapes.h"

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
  // Each edge is drawn even when an earlier one drew nothing.
  const bool first = drawLineClipped(x1, y1, x2, y2, color);
  const bool second = drawLineClipped(x2, y2, x3, y3, color);
  const bool third = drawLineClipped(x3, y3, x1, y1, color);
  return first || second || third;
}
