// Raster drawing: clipped spans, lines, filled rectangles, circles, disks and line clipping.
//
// Which forms clip: the spans and drawDisk draw whatever part lies on the screen. drawLine,
// fillRect and drawCircle draw only wholly-on-screen figures and otherwise nothing at all;
// shapes.h has their clipped forms (drawLineClipped, fillRectClipped, drawCircleClipped).
#ifndef FRAMEWORK_DRAW_DRAW_H
#define FRAMEWORK_DRAW_DRAW_H

#include "framework/color/color.h"

// Row y from x1 to x2, clipped; false when wholly off screen.
bool drawHorizontalLine(int y, int x1, int x2, RgbColor color);
// Column x from y1 to y2, clipped; false when wholly off screen.
bool drawVerticalLine(int x, int y1, int y2, RgbColor color);
// Line between two points, both ends included, drawn only when both lie on the screen;
// false (nothing drawn) otherwise.
bool drawLine(int x1, int y1, int x2, int y2, RgbColor color);
// Rectangle between two on-screen corners (not a width and height), both inclusive, drawn
// only when both corners lie on the screen; false (nothing drawn) otherwise.
bool fillRect(int x1, int y1, int x2, int y2, RgbColor color);
// Circle outline, drawn only when it fits wholly on the screen; false (nothing drawn) otherwise.
bool drawCircle(int xc, int yc, int r, RgbColor color);
// Filled disk, clipped; false when its bounding box lies wholly to one side of the screen.
bool drawDisk(int xc, int yc, int r, RgbColor color);

// Where (x, y) lies: 1 below, 2 above, 4 right of, 8 left of the screen; 0 on it.
int regionCode(int x, int y);
// Clips a segment to the screen; true with the visible end points, false with all four 0.
bool clipLine(int x1, int y1, int x2, int y2, int* clippedX1, int* clippedY1, int* clippedX2,
              int* clippedY2);

#endif
