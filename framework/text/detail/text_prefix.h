// Text printing of a byte array that need not be zero-terminated (used by text entry).
#ifndef FRAMEWORK_TEXT_DETAIL_TEXT_PREFIX_H
#define FRAMEWORK_TEXT_DETAIL_TEXT_PREFIX_H

#include "framework/color/color.h"

namespace framework::detail {

// printText of at most maxCells bytes of text, stopping earlier at a zero byte.
int printTextPrefix(const char* text, int maxCells, int x, int y, RgbColor foreground,
                    bool withBackground, RgbColor background, int minLength);

}  // namespace framework::detail

#endif
