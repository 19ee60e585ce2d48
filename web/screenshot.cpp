// Saving in the browser build: the page keeps no files that last, so none is written, and
// libpng has no browser build here. Screenshots, canvases and images all fail with a reason.
#include <cstdint>

#include "framework/display/display.h"
#include "framework/image/detail/image_error.h"
#include "framework/image/detail/image_saving.h"
#include "framework/image/image.h"

namespace framework::detail {

bool saveWordRows(const WordRowSource&, int, int, bool, const char* fileName) {
  setImageError(fileName, "the browser keeps no files");
  return false;
}

}  // namespace framework::detail

bool saveScreenshot(const char*) { return false; }

bool saveImagePixels(const std::int32_t*, int, int, const char* fileName) {
  framework::detail::setImageError(fileName, "the browser keeps no files");
  return false;
}
