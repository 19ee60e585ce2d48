/*
 * Fills and outlines a closed polygon whose last point joins back to its first. Filling gathers
 * the sides with addScanEdge and hands them to fillScanEdges in one go; outlining draws each side
 * as its own clipped line.
 */
#include <vector>

#include "framework/draw/detail/scanline_fill.h"
#include "framework/draw/shapes.h"

using namespace framework::detail;

bool fillPolygon(const int* xs, const int* ys, int count, RgbColor color) {
  if (!screenReady() || xs == nullptr || ys == nullptr || count < 3) return false;
  std::vector<ScanEdge> edges(static_cast<std::size_t>(count));
  std::vector<ScanEdge*> active(static_cast<std::size_t>(count));
  int held = 0;
  for (int i = 0; i < count; ++i) {
    const int next = i + 1 < count ? i + 1 : 0;
    // The returned total feeds the next call, and fillScanEdges receives it instead of count.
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
    // Unlike ||, |= still makes the call after an earlier side drew.
    drew |= drawLineClippedWord(xs[i], ys[i], xs[next], ys[next], value);
  }
  return drew;
}
