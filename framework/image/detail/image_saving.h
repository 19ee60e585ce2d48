// Internal to the framework: writing pictures of 0xAARRGGBB words to PNG or
// BMP files, for saveImagePixels, saveCanvas and saveScreenshot. Not part of
// the public interface.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_SAVING_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_SAVING_H

#include <cstdint>
#include <functional>

namespace framework::detail {

// True for a name ending in ".png", in any case.
bool endsWithPng(const char* fileName);

// Runs write on a private file beside fileName and renames it into place, so
// a failed write never leaves a half-written file under that name.
bool writeThroughTemporary(const char* fileName, const std::function<bool(const char* temporary)>& write);

// Fills row y of the picture being saved: width words, 0xAARRGGBB.
using WordRowSource = std::function<void(int y, std::uint32_t* row)>;

// Saves a width x height picture, row by row: with alpha as 8-bit RGBA PNG or
// a 32-bit BMP with an alpha mask, without as 8-bit RGB PNG or a 24-bit BMP;
// PNG for a name ending in ".png". False and a reason in imageError on failure.
bool saveWordRows(const WordRowSource& rows, int width, int height, bool withAlpha, const char* fileName);

}  // namespace framework::detail

#endif
