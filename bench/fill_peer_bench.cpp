// fillRect (256 boxes on the screen) and fillRectClipped (256 boxes across
// its edges) next to pixman_fill, SDL2's SDL_FillRect, SDL2_gfx's boxRGBA and
// cairo filling the same boxes on the same screen memory.
#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/peer_pairs.h"
#include "bench/sdl2_peer.h"
#include "bench/shapes.h"
#include "framework/framework.h"

namespace {

// A box's corners in order, cut to the screen; false when nothing is left.
bool cutToScreen(const Segment& box, int* left, int* top, int* width, int* height) {
  // Ordering the corners first lets a box be given from any corner. On a 640 wide screen, x from
  // 700 to -50 becomes 0 to 639, while 700 to 800 becomes 700 to 639, which is empty.
  const int x1 = std::max(std::min(box.x1, box.x2), 0), x2 = std::min(std::max(box.x1, box.x2), screenWidth - 1);
  const int y1 = std::max(std::min(box.y1, box.y2), 0), y2 = std::min(std::max(box.y1, box.y2), screenHeight - 1);
  *left = x1;
  *top = y1;
  *width = x2 - x1 + 1;
  *height = y2 - y1 + 1;
  // The outputs are written even for an empty box, with a width or height of 0 or less, so a
  // caller must test the result before using them.
  return x1 <= x2 && y1 <= y2;
}

// The returned function keeps a reference to the list, not a copy, so the list must outlive it.
std::function<void()> pixmanFill(const std::vector<Segment>& boxes) {
  return [&boxes] {
    for (const Segment& box : boxes) {
      int x, y, w, h;
      // pixman_fill does no clipping of its own, so a box has to be cut before the call. Its
      // stride counts 32-bit words, hence the pitch in bytes divided by 4.
      if (cutToScreen(box, &x, &y, &w, &h))
        pixman_fill(static_cast<uint32_t*>(screenSurface->pixels), screenSurface->pitch / 4, 32, x, y, w, h,
                    screenPixelValue(box.paint.rgb));
    }
  };
}

const std::vector<Segment>& crossingBoxes() {
  static const std::vector<Segment> boxes = [] {
    std::mt19937 random(256);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<Segment> made;
    for (int i = 0; i < 256; ++i) {
      const int r = between(0, 255), g = between(0, 255), b = between(0, 255);
      // Corners reach 200 pixels past each side of a 640x400 screen and come in any order. Braces
      // evaluate their values from left to right, so the seed fixes which number goes to which
      // coordinate.
      made.push_back({between(-200, 840), between(-200, 600), between(-200, 840), between(-200, 600),
                      {RgbColor(r, g, b), 0}});
    }
    return made;
  }();
  return boxes;
}

cairo_t* screenCairo() {
  // The context draws straight into the screen's pixels. It is made once, from the address and
  // pitch found on the first call, so it relies on the screen surface staying the same.
  static cairo_t* context = [] {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(screenSurface->pixels), CAIRO_FORMAT_RGB24, screenSurface->w,
        screenSurface->h, screenSurface->pitch);
    cairo_t* made = cairo_create(surface);
    // Without antialiasing and with SOURCE, cairo writes whole pixels and replaces what is there,
    // as a plain fill does.
    cairo_set_antialias(made, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(made, CAIRO_OPERATOR_SOURCE);
    return made;
  }();
  return context;
}

}  // namespace

void addFillPairs() {
  const std::vector<Segment>& boxes = benchShapes().boxes;
  const auto ourFill = [&boxes] {
    for (const Segment& b : boxes) fillRect(b.x1, b.y1, b.x2, b.y2, b.paint.rgb);
  };
  addPeerPair({"fillRect", "pixmanFill", ourFill, pixmanFill(boxes), ""});
  addPeerPair({"fillRectClipped", "pixmanFillClipped",
               [] {
                 // The cutting is timed on both sides: pixmanFill calls cutToScreen inside its own
                 // loop.
                 for (const Segment& b : crossingBoxes()) fillRectClipped(b.x1, b.y1, b.x2, b.y2, b.paint.rgb);
               },
               pixmanFill(crossingBoxes()), ""});
  addPeerPair({"fillRect", "cairoFillRectangle", ourFill,
               [&boxes] {
                 cairo_t* c = screenCairo();
                 for (const Segment& b : boxes) {
                   cairo_set_source_rgb(c, b.paint.rgb.r / 255.0, b.paint.rgb.g / 255.0, b.paint.rgb.b / 255.0);
                   // The box includes both corners, so 10 to 19 is 10 wide. This needs the corners
                   // in ascending order.
                   cairo_rectangle(c, b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
                   cairo_fill(c);
                 }
               },
               ""});
  const sdl2::Api* api = sdl2::api();
  // Without an SDL2 interface, the pixman and cairo pairs above still stand.
  if (api == nullptr) return;
  addPeerPair({"fillRect", "sdl2FillRect", ourFill,
               [&boxes, api] {
                 for (const Segment& b : boxes) {
                   const sdl2::Rect rect = {b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1};
                   api->fillRect(api->screen, &rect, screenPixelValue(b.paint.rgb));
                 }
               },
               ""});
  addPeerPair({"fillRect", "sdl2gfx_boxRGBA", ourFill,
               [&boxes, api] {
                 // boxRGBA takes both corners as part of the box, so no 1 is added here.
                 for (const Segment& b : boxes)
                   api->boxRGBA(api->renderer, static_cast<Sint16>(b.x1), static_cast<Sint16>(b.y1),
                                static_cast<Sint16>(b.x2), static_cast<Sint16>(b.y2),
                                static_cast<Uint8>(b.paint.rgb.r), static_cast<Uint8>(b.paint.rgb.g),
                                static_cast<Uint8>(b.paint.rgb.b), 255);
               },
               ""});
}
