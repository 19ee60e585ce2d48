#include "framework/display/display.h"
#include "framework/display/detail/target.h"
#include "framework/draw/draw.h"

bool fillRect(int x1, int y1, int x2, int y2, RgbColor color) {
  if (!insideScreen(x1, y1) || !insideScreen(x2, y2)) return false;
  // The corners are not reordered. The sizes go into SDL's unsigned 16-bit
  // fields as they are: x2 = x1 - 1 gives width 0 and fills nothing, a corner
  // further left wraps the width to a large value that SDL_FillRect clips at
  // the right edge (and the same for the height at the bottom edge).
  framework::detail::fillTargetRect(x1, y1, static_cast<Uint16>(x2 - x1 + 1), static_cast<Uint16>(y2 - y1 + 1),
                                    screenPixelValue(color));
  return true;
}
