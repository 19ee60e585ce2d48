// Internal to the framework: which pixels of an image part land on the
// target, shared by the routines that draw images and canvases. Not part of
// the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_PLACEMENT_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_PLACEMENT_H

namespace framework::detail {

// What of an image one call draws: image columns left to right - 1 and rows
// top to bottom - 1, image pixel (left, top) landing on target pixel
// (screenLeft, screenTop).
struct Placement {
  int left, right, top, bottom;
  int screenLeft, screenTop;
};

// Cuts the partWidth x partHeight part at (partX, partY) to the width x
// height image, then to the target, its corner at (x, y); false when nothing
// is left (or there is no target). Image pixel (u, v) lands on
// (u - partX + x, v - partY + y), so a part that reaches past the image keeps
// its pixels where the whole part would put them.
bool placeImagePart(int width, int height, int partX, int partY, int partWidth, int partHeight, int x, int y,
                    Placement* placement);

}  // namespace framework::detail

#endif
