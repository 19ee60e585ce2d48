// Internal to the drawing room: the scanline fill that triangles and polygons
// share. A pixel (x, y) is filled when the point (x + e, y + e^2), for an e
// small enough, lies inside the figure by the even-odd rule: that point is on
// no edge, and nudging it so is exactly the top-left rule (a point on a left
// edge moves inside, one on a top edge moves inside once it moves down).
// So a row y crosses an edge when the edge's top row <= y < its bottom row,
// and the pixels from ceil(c1) to ceil(c2) - 1 lie between crossings c1 <= c2.
#ifndef FRAMEWORK_DRAW_DETAIL_SCANLINE_FILL_H
#define FRAMEWORK_DRAW_DETAIL_SCANLINE_FILL_H

#include "framework/draw/detail/clipped_rows.h"

namespace framework::detail {

// One edge, stepped row by row with the ceiling of its exact crossing.
struct ScanEdge {
  Wide top;          // First row it crosses that lies on or below the screen's top
  Wide bottom;       // One past the last row it crosses
  Wide x;            // ceil of the crossing on the current row
  Wide stepX;        // ceil(run / rise)
  Wide height;       // rise: bottom row - top row of the whole edge, > 0
  Wide remainder;    // x * height - exact crossing * height, in [0, height)
  Wide stepRemainder;

  void step() {
    x += stepX;
    remainder += stepRemainder;
    if (remainder >= height) {
      remainder -= height;
      --x;
    }
  }
};

// Adds the edge from point a to point b to edges when it crosses a row of
// the screen; returns the number of edges held.
int addScanEdge(ScanEdge* edges, int held, int ax, int ay, int bx, int by);

// Fills the even-odd inside of the closed figure made by the count edges,
// using active (room for count pointers) as workspace; true when a pixel
// was written.
bool fillScanEdges(ScanEdge* edges, int count, ScanEdge** active, const Pen& pen);

}  // namespace framework::detail

#endif
