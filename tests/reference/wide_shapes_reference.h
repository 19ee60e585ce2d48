// Plain reference forms of the figures with a width, pixel by pixel from
// their definitions, into a caller's grid (see shapes_reference.h). No test
// framework, no screen: shared by the unit tests and the fuzz target.
#ifndef TESTS_REFERENCE_WIDE_SHAPES_REFERENCE_H
#define TESTS_REFERENCE_WIDE_SHAPES_REFERENCE_H

#include "shapes_reference.h"

// The border pixels of the rectangle between two corners, either order.
void referenceDrawRect(ReferenceGrid& grid, int x1, int y1, int x2, int y2);
// Every pixel whose centre lies within width / 2 of the segment, in exact integers (width >= 2).
void referenceThickLine(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int width);
// In the rectangle and in its two bands or one of drawDisk's quarter disks at the corners,
// the disks stepped literally (radii up to a few hundred thousand).
void referenceFillRoundedRect(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int radius);
// The sides between the corners and the quadrant's points of drawCircle's walk at each corner.
void referenceDrawRoundedRect(ReferenceGrid& grid, int x1, int y1, int x2, int y2, int radius);
// In the walked fill of rx, ry and not in that of rx - thickness, ry - thickness.
void referenceEllipseRing(ReferenceGrid& grid, int cx, int cy, int rx, int ry, int thickness);

#endif
