// Internal to the image routines: the ways drawImagePart's walk can put the
// pixels on the screen, and the switch that picks one (the tests force each).
// Every path writes the same words. Not part of the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_PATHS_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_PATHS_H

namespace framework::detail {

// plain: pixel by pixel; sse2: 4 x 4 tiles in bands of 16 rows; avx2: those
// tiles, blends 8 pixels at a time.
enum class ImagePath { plain, sse2, avx2 };

bool imagePathRuns(ImagePath path);  // True when this build and processor can take path
ImagePath imagePath();               // The path in use: at start the widest that runs
bool setImagePath(ImagePath path);   // Picks path; false (nothing changed) when it cannot run

}  // namespace framework::detail

#endif
