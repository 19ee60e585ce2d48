// Per-pixel work and the primitives next to SDL2_gfx: a plasma frame drawn
// with setPixel against the same frame's words written straight into the
// screen rows, and setPixel, drawHorizontalLine, drawLine and drawDisk against
// SDL2_gfx's software renderer drawing the same seeded figures.
#include "bench/peer_pairs.h"
#include "bench/plasma.h"
#include "bench/sdl2_peer.h"
#include "bench/shapes.h"
#include "framework/display/detail/surface.h"
#include "framework/framework.h"

using namespace framework::detail;

namespace {

// Both sides draw this one frame, so their pixels can be compared and each iteration does the same
// work.
constexpr int plasmaFrame = 7;

// Narrows a channel to the byte SDL2_gfx takes; 0-255 pass unchanged, a larger value would lose
// its high bits.
Uint8 channel(int value) { return static_cast<Uint8>(value); }

}  // namespace

// Both sides work out the same colour for each pixel and differ only in how they store it. The
// empty reason makes any differing pixel count as unexplained in checkPeerPairs.
void addPlasmaPairs() {
  addPeerPair({"plasmaFrameSetPixel", "plasmaFrameIntoRows",
               [] {
                 for (int y = 0; y < screenHeight; ++y)
                   for (int x = 0; x < screenWidth; ++x) setPixel(x, y, plasmaColor(x, y, plasmaFrame));
               },
               [] {
                 for (int y = 0; y < screenHeight; ++y) {
                   // The row's address is fetched once per row, leaving only an indexed store in
                   // the inner loop.
                   Uint32* row = screenRow(y);
                   for (int x = 0; x < screenWidth; ++x) {
                     const RgbColor c = plasmaColor(x, y, plasmaFrame);
                     // Red goes to bits 16-23, green to 8-15 and blue to 0-7: (200, 40, 90)
                     // becomes 0xC8285A.
                     row[x] = static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b);
                   }
                 }
               },
               ""});
}

void addShapePairs() {
  const sdl2::Api* api = sdl2::api();
  // Without the SDL2 libraries no shape pair is added, and the run or the check goes on with the
  // other pairs.
  if (api == nullptr) return;
  const Shapes& shapes = benchShapes();
  // These lambdas run after this function has returned. Capturing shapes by reference still works
  // because benchShapes returns a static object, and api points to one as well.
  addPeerPair({"setPixelAll", "sdl2gfx_pixelRGBA",
               [&shapes] {
                 for (const Point& p : shapes.points) setPixel(p.x, p.y, p.paint.rgb);
               },
               [&shapes, api] {
                 for (const Point& p : shapes.points) {
                   const RgbColor c = p.paint.rgb;
                   // The last argument is alpha; 255 is opaque, so the renderer replaces the pixel
                   // as setPixel does rather than mixing with the noise beneath.
                   api->pixelRGBA(api->renderer, static_cast<Sint16>(p.x), static_cast<Sint16>(p.y), channel(c.r),
                                  channel(c.g), channel(c.b), 255);
                 }
               },
               ""});
  addPeerPair({"drawHorizontalLineAll", "sdl2gfx_hlineRGBA",
               [&shapes] {
                 // fixed is the row here: drawHorizontalLine takes it first, while hlineRGBA takes
                 // it after the two ends.
                 for (const Span& s : shapes.rows) drawHorizontalLine(s.fixed, s.from, s.to, s.paint.rgb);
               },
               [&shapes, api] {
                 for (const Span& s : shapes.rows)
                   api->hlineRGBA(api->renderer, static_cast<Sint16>(s.from), static_cast<Sint16>(s.to),
                                  static_cast<Sint16>(s.fixed), channel(s.paint.rgb.r), channel(s.paint.rgb.g),
                                  channel(s.paint.rgb.b), 255);
               },
               ""});
  addPeerPair({"drawLineAll", "sdl2gfx_lineRGBA",
               [&shapes] {
                 for (const Segment& l : shapes.lines) drawLine(l.x1, l.y1, l.x2, l.y2, l.paint.rgb);
               },
               [&shapes, api] {
                 for (const Segment& l : shapes.lines)
                   api->lineRGBA(api->renderer, static_cast<Sint16>(l.x1), static_cast<Sint16>(l.y1),
                                 static_cast<Sint16>(l.x2), static_cast<Sint16>(l.y2), channel(l.paint.rgb.r),
                                 channel(l.paint.rgb.g), channel(l.paint.rgb.b), 255);
               },
               ""});
  // Disks can reach past the screen's edges, so this pair exercises clipping too. The reason given
  // keeps differing pixels from failing the check.
  addPeerPair({"drawDiskAll", "sdl2gfx_filledCircleRGBA",
               [&shapes] {
                 for (const Round& d : shapes.disks) drawDisk(d.xc, d.yc, d.r, d.paint.rgb);
               },
               [&shapes, api] {
                 for (const Round& d : shapes.disks)
                   api->filledCircleRGBA(api->renderer, static_cast<Sint16>(d.xc), static_cast<Sint16>(d.yc),
                                         static_cast<Sint16>(d.r), channel(d.paint.rgb.r), channel(d.paint.rgb.g),
                                         channel(d.paint.rgb.b), 255);
               },
               "SDL2_gfx walks the circle's rows its own way"});
}
