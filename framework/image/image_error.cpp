#include "framework/image/detail/image_error.h"

#include <algorithm>

#include "framework/image/image.h"

namespace {

// One buffer for the whole run, so a pointer imageError handed out stays readable after the
// next load (as in printf("%d %s", loadImagePixels(...), imageError()), whose arguments may
// be worked out in either order); a text longer than it is cut short.
char lastError[8192];

void keep(const std::string& text) {
  const std::size_t length = std::min(text.size(), sizeof lastError - 1);
  text.copy(lastError, length);
  lastError[length] = '\0';
}

// A null name still gives a readable line.
std::string shown(const char* fileName) { return fileName != nullptr ? fileName : "(no file name)"; }

}  // namespace

namespace framework::detail {

void clearImageError() { lastError[0] = '\0'; }

void setImageError(const char* fileName, const std::string& reason) {
  keep(shown(fileName) + ": " + reason);
}

void setOpenError(const char* fileName) { keep("cannot open " + shown(fileName)); }

// An empty area needs no array, so a null one is fine there.
bool missingDestination(const char* fileName, const void* destination, int width, int height) {
  if (destination != nullptr || width <= 0 || height <= 0) return false;
  setImageError(fileName, "no array to load into (a null pointer)");
  return true;
}

}  // namespace framework::detail

const char* imageError() { return lastError; }
