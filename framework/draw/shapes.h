// More shapes: filled and outlined triangles and polygons, ellipses, flood fill, clipped forms
// of the all-or-nothing primitives, and blended pixels.
//
// Every routine here clips: it takes any int coordinates, writes only the pixels that lie on
// the screen, and returns false when nothing of the figure is on the screen (true otherwise).
// Before openScreen they draw nothing and return false (floodFill: 0). The forms in draw.h
// that draw only wholly-on-screen figures are drawLine, fillRect and drawCircle; their
// clipped forms below draw the on-screen part of the very same pixels.
#ifndef FRAMEWORK_DRAW_SHAPES_H
#define FRAMEWORK_DRAW_SHAPES_H

#include "framework/color/color.h"

// Triangles and polygons. A pixel (x, y) is filled when its point lies inside; a point on
// an edge counts only for a top edge (horizontal, the rest of the figure below) or a left
// edge, so figures sharing an edge never share a pixel and leave no gap between them.

// Filled triangle, any vertex order; one of zero area fills nothing.
bool fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color);
// Filled polygon of count points by the even-odd rule; fewer than 3 points fill nothing.
bool fillPolygon(const int* xs, const int* ys, int count, RgbColor color);
// Triangle outline: the edges 1-2, 2-3 and 3-1, each as drawLineClipped draws it.
bool drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, RgbColor color);
// Polygon outline: each point to the next and the last back to the first, as drawLineClipped.
bool drawPolygon(const int* xs, const int* ys, int count, RgbColor color);

// Ellipses about (cx, cy) with radii rx and ry: a radius of 0 gives a line, both 0 the
// centre, a negative one nothing. Symmetric about both axes; each fill row is one span.

// Ellipse outline: the midpoint walk, 8-connected, no pixel drawn twice (radii summing
// past 2^22 instead: the edge pixels of the fill of radii + 1/2, the work bounded).
bool drawEllipse(int cx, int cy, int rx, int ry, RgbColor color);
// Filled ellipse: each row between the outline's outermost pixels of that row.
bool fillEllipse(int cx, int cy, int rx, int ry, RgbColor color);

// Replaces the 4-connected region holding the word at (x, y) with the colour; returns the
// number of pixels changed (0 when (x, y) is off the screen or already holds the colour).
int floodFill(int x, int y, RgbColor color);

// Clipped forms of the all-or-nothing primitives.

// The pixels of drawLine's walk from (x1, y1) to (x2, y2) that lie on the screen.
bool drawLineClipped(int x1, int y1, int x2, int y2, RgbColor color);
// The rectangle between two corners (not a width and height), both included, either order.
bool fillRectClipped(int x1, int y1, int x2, int y2, RgbColor color);
// The on-screen points of the circle drawCircle draws on a screen large enough for it.
bool drawCircleClipped(int xc, int yc, int r, RgbColor color);

// Figures with a width. Corners are given as two points (either order, both included).

// The rectangle's border pixels, each once; one a pixel wide or high is its single row or column.
bool drawRect(int x1, int y1, int x2, int y2, RgbColor color);
// Every pixel whose centre lies within width / 2 of the segment (round caps); width <= 1:
// drawLineClipped.
bool drawThickLine(int x1, int y1, int x2, int y2, int width, RgbColor color);
// The rectangle with its corners cut by drawDisk's quarter disks of the radius (clamped to
// 0 and half the smaller side); radius 0 is fillRectClipped.
bool fillRoundedRect(int x1, int y1, int x2, int y2, int radius, RgbColor color);
// Its outline: the sides and drawCircle's quarter circles of the clamped radius.
bool drawRoundedRect(int x1, int y1, int x2, int y2, int radius, RgbColor color);
// The pixels of fillEllipse(cx, cy, rx, ry) not in fillEllipse(cx, cy, rx - thickness,
// ry - thickness); nothing for a thickness of 0 or below.
bool drawEllipseRing(int cx, int cy, int rx, int ry, int thickness, RgbColor color);

// Mixes the colour over the screen pixel: mixColors(pixel, color, alpha); off screen: ignored.
void setPixelBlended(int x, int y, RgbColor color, int alpha);

// Translucent drawing. While the draw alpha is below 255, every routine that draws a colour
// (setPixel, clearScreen, the spans, lines, rectangles, circles, disks, the shapes, text and
// numbers) writes each of its pixels once as mixColors(pixel, color, alpha), exactly the
// pixels it writes at 255; floodFill blends each pixel of its region. Image drawing and
// setPixelBlended keep their own blends.

void setDrawAlpha(int alpha);  // Sets the draw alpha, clamped to 0-255 (255 at the start)
int drawAlpha();               // The current draw alpha

#endif
