#include "framework/display/display.h"
#include "framework/draw/draw.h"

bool fillRect(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!insideScreen(x1, y1) || !insideScreen(x2, y2)) return false;
  // The corners are not reordered. The sizes go into SDL's unsigned 16-bit
  // fields as they are: x2 = x1 - 1 gives width 0 and fills nothing, a corner
  // further left wraps the width to a large value that SDL_FillRect clips at
  // the right edge (and the same for the height at the bottom edge).
  SDL_Rect rec;
  rec.x = static_cast<Sint16>(x1);
  rec.y = static_cast<Sint16>(y1);
  rec.w = static_cast<Uint16>(x2 - x1 + 1);
  rec.h = static_cast<Uint16>(y2 - y1 + 1);
  SDL_FillRect(screenSurface, &rec, screenPixelValue(color));
  return true;
}
