#include "framework/draw/detail/scanline_fill.h"

#include <algorithm>

namespace framework::detail {

int addScanEdge(ScanEdge* edges, int held, int ax, int ay, int bx, int by) {
  // A horizontal edge crosses no row; the rows of the others are half open.
  if (ay == by) return held;
  if (ay > by) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const Wide top = std::max<Wide>(ay, 0);
  const Wide bottom = std::min<Wide>(by, screenHeight);
  if (top >= bottom) return held;

  ScanEdge& edge = edges[held];
  const Wide run = static_cast<Wide>(bx) - ax;
  const Wide rise = static_cast<Wide>(by) - ay;
  edge.top = top;
  edge.bottom = bottom;
  edge.height = rise;
  edge.stepX = run >= 0 ? (run + rise - 1) / rise : -(-run / rise);
  edge.stepRemainder = edge.stepX * rise - run;
  // The crossing k rows below a is a.x + run * k / rise, with run * k up to
  // 2^64: written as stepX * k - stepRemainder * k / rise, where k < rise <
  // 2^32 keeps stepRemainder * k below 2^64 in unsigned arithmetic.
  const Wide k = top - ay;
  const std::uint64_t behind = static_cast<std::uint64_t>(edge.stepRemainder) *
                               static_cast<std::uint64_t>(k);
  const auto height = static_cast<std::uint64_t>(rise);
  edge.x = ax + edge.stepX * k - static_cast<Wide>(behind / height);
  edge.remainder = static_cast<Wide>(behind % height);
  return held + 1;
}

bool fillScanEdges(ScanEdge* edges, int count, ScanEdge** active, const Pen& pen) {
  if (count == 0) return false;
  std::sort(edges, edges + count,
            [](const ScanEdge& a, const ScanEdge& b) { return a.top < b.top; });
  Wide lastRow = 0;
  for (int i = 0; i < count; ++i) lastRow = std::max(lastRow, edges[i].bottom - 1);

  bool drew = false;
  int next = 0;
  int activeCount = 0;
  for (Wide y = edges[0].top; y <= lastRow; ++y) {
    while (next < count && edges[next].top == y) active[activeCount++] = &edges[next++];
    activeCount = static_cast<int>(
        std::remove_if(active, active + activeCount, [y](const ScanEdge* e) { return e->bottom <= y; }) -
        active);
    if (activeCount == 0) {
      if (next == count) break;
      y = edges[next].top - 1;  // Rows between two parts of the figure cross nothing
      continue;
    }
    // Crossings move little from row to row: insertion sort stays near linear.
    for (int i = 1; i < activeCount; ++i) {
      ScanEdge* edge = active[i];
      int j = i;
      for (; j > 0 && active[j - 1]->x > edge->x; --j) active[j] = active[j - 1];
      active[j] = edge;
    }
    for (int i = 0; i + 1 < activeCount; i += 2)
      drew |= fillRowClipped(static_cast<int>(y), active[i]->x, active[i + 1]->x - 1, pen);
    for (int i = 0; i < activeCount; ++i) active[i]->step();
  }
  return drew;
}

}  // namespace framework::detail
