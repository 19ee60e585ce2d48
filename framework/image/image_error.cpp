/*
 * Keeps one message for the whole program: why the last image operation failed. Loaders and savers
 * set it on failure and clear it on success, so imageError speaks of the latest of them.
 */
#include "framework/image/detail/image_error.h"

#include "framework/color/detail/reason_text.h"

#include "framework/image/image.h"

namespace {

framework::detail::ReasonText<8192> lastError;

void keep(const std::string& text) { lastError.keep(text); }

std::string shown(const char* fileName) { return framework::detail::shownFileName(fileName); }

}  // namespace

namespace framework::detail {

void clearImageError() { lastError.clear(); }

void setImageError(const char* fileName, const std::string& reason) {
  keep(shown(fileName) + ": " + reason);
}

void setOpenError(const char* fileName) { keep("cannot open " + shown(fileName)); }

// An empty area needs no array, so a null one is fine there.
bool missingDestination(const char* fileName, const void* destination, int width, int height) {
  // A side of zero or less counts as empty. When this returns true, the reason is already set.
  if (destination != nullptr || width <= 0 || height <= 0) return false;
  setImageError(fileName, "no array to load into (a null pointer)");
  return true;
}

}  // namespace framework::detail

const char* imageError() { return lastError.text(); }
