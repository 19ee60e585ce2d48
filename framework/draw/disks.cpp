#include <algorithm>
#include <cstdint>

#include "framework/display/detail/target.h"
#include "framework/draw/detail/circle_walk.h"
#include "framework/draw/detail/clipped_rows.h"
#include "framework/draw/draw.h"

using namespace framework::detail;

namespace {

// Clamping a coordinate to one past the screen on either side changes
// neither the off-screen test of drawHorizontalLine nor its clamped span,
// and brings any 64-bit value into int range.
int towardScreen(Wide value, int size) {
  return static_cast<int>(std::clamp<Wide>(value, -1, size));
}

void drawSpan(Wide row, Wide from, Wide to, RgbColor color) {
  drawHorizontalLine(towardScreen(row, screenHeight), towardScreen(from, screenWidth),
                     towardScreen(to, screenWidth), color);
}

// Centre, radius and every row and column of a disk are handled in 64 bits,
// so that no int arguments can overflow them. A huge disk jumps over the
// steps that draw nothing on the screen instead of walking them (CircleRows
// gives the walk's state at any step): the state it lands in is exactly the
// one the walk would have reached.
class DiskWalk {
 public:
  DiskWalk(Wide centreX, Wide centreY, Wide radius)
      : centreX_(centreX), centreY_(centreY), rows_(radius), y_(radius), p_(3 - 2 * radius) {}

  bool running() const { return x_ <= y_; }

  // Draws the spans of one step, then advances the walk by one step.
  void step(RgbColor color) {
    // pb and pd: the rows drawn at yc + y and yc - y on the previous step.
    // Later steps with the same y are wider and must not widen those rows. At y = 0 (radius
    // 0) both are the centre row, drawn once.
    if (firstStep_ || centreY_ + y_ != pb_)
      drawSpan(centreY_ + y_, centreX_ + x_, centreX_ - x_, color);
    if ((firstStep_ || centreY_ - y_ != pd_) && y_ != 0)
      drawSpan(centreY_ - y_, centreX_ + x_, centreX_ - x_, color);
    if (x_ != y_) drawSpan(centreY_ + x_, centreX_ + y_, centreX_ - y_, color);
    if (x_ != y_ && x_ != 0) drawSpan(centreY_ - x_, centreX_ + y_, centreX_ - y_, color);
    pb_ = centreY_ + y_;
    pd_ = centreY_ - y_;
    firstStep_ = false;
    midpointStep(x_, y_, p_);
  }

  // Moves the walk on to the last of the coming steps that draw nothing.
  void skipSilentSteps() {
    const Wide previousY = pb_ - centreY_;
    if (!silentStep(x_, y_, previousY)) return;
    // Gallop forward, then halve the gap to the first step that may draw.
    Wide silent = x_;
    Wide stride = 1;
    while (silentThrough(x_, previousY, silent + stride)) {
      silent += stride;
      stride *= 2;
    }
    Wide loud = silent + stride;
    while (loud - silent > 1) {
      const Wide middle = silent + (loud - silent) / 2;
      if (silentThrough(x_, previousY, middle)) {
        silent = middle;
      } else {
        loud = middle;
      }
    }
    if (silent == x_) return;
    x_ = silent;
    y_ = rows_.rowAt(silent);
    p_ = rows_.decisionAt(silent, y_);
    const Wide yBefore = rows_.rowAt(silent - 1);
    pb_ = centreY_ + yBefore;
    pd_ = centreY_ - yBefore;
  }

 private:
  // True when one of the rows yc + v or yc - v, for v from low to high, lies on the screen.
  bool rowsReachScreen(Wide low, Wide high) const {
    return (centreY_ + high >= 0 && centreY_ + low < screenHeight) ||
           (centreY_ - low >= 0 && centreY_ - high < screenHeight);
  }

  // True when the step at x, with row offset y after previousY, draws nothing:
  // its rows yc +- x miss the screen, and so do its rows yc +- y unless the
  // row checks skip them anyway.
  bool silentStep(Wide x, Wide y, Wide previousY) const {
    return !rowsReachScreen(x, x) && (y == previousY || !rowsReachScreen(y, y));
  }

  // True when every step from first to last draws nothing, with the closed
  // forms valid up to last. The row offset takes every value between its
  // ones at the two steps, the rows yc +- y being drawn once per new value.
  bool silentThrough(Wide first, Wide previousY, Wide last) const {
    if (last >= rows_.radius()) return false;
    const Wide y = rows_.rowAt(last);
    if (last >= y) return false;
    return !rowsReachScreen(first, last) && (y == previousY || !rowsReachScreen(y, previousY - 1));
  }

  Wide centreX_, centreY_;
  CircleRows rows_;
  Wide x_ = 0, y_, p_;
  Wide pb_ = 0, pd_ = 0;
  bool firstStep_ = true;  // Before the first step pb and pd hold no row
};

}  // namespace

bool drawDisk(int xc, int yc, int r, RgbColor color) {
  if (!hasDrawTarget()) return false;  // No target yet: no box can reach it
  const Wide centreX = xc;
  const Wide centreY = yc;
  const Wide radius = r;
  if (centreX + radius < 0 || centreX - radius >= screenWidth || centreY + radius < 0 ||
      centreY - radius >= screenHeight)
    return false;
  if (r < 0) return true;  // A negative radius walks no step and draws nothing

  DiskWalk walk(centreX, centreY, radius);
  while (walk.running()) {
    walk.step(color);
    walk.skipSilentSteps();
  }
  return true;
}
