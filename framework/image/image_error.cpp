#include "framework/image/image_error.h"

#include "framework/image/image.h"

namespace {

std::string lastError;

// A null name still gives a readable line.
std::string shown(const char* fileName) { return fileName != nullptr ? fileName : "(no file name)"; }

}  // namespace

void clearImageError() { lastError.clear(); }

void setImageError(const char* fileName, const std::string& reason) {
  lastError = shown(fileName) + ": " + reason;
}

void setOpenError(const char* fileName) { lastError = "cannot open " + shown(fileName); }

// An empty area needs no array, so a null one is fine there.
bool missingDestination(const char* fileName, const void* destination, int width, int height) {
  if (destination != nullptr || width <= 0 || height <= 0) return false;
  setImageError(fileName, "no array to load into (a null pointer)");
  return true;
}

const char* imageError() { return lastError.c_str(); }
