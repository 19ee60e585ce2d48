// Internal to the image loaders: the reason imageError (image.h) reports.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_ERROR_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_ERROR_H

#include <string>

namespace framework::detail {

void clearImageError();                                            // After a success
void setImageError(const char* fileName, const std::string& reason);  // "<file>: <reason>"
void setOpenError(const char* fileName);                           // "cannot open <file>"
// True, with the reason set, when a width x height area has no array (a null pointer) to go to.
bool missingDestination(const char* fileName, const void* destination, int width, int height);

}  // namespace framework::detail

#endif
