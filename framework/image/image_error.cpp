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

const char* imageError() { return lastError.c_str(); }
