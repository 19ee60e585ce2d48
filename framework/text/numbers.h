// Number printing: signed, unsigned and real values with an optional sign cell.
#ifndef FRAMEWORK_TEXT_NUMBERS_H
#define FRAMEWORK_TEXT_NUMBERS_H

#include <cstdint>

#include "framework/color/color.h"

// Each prints its value with printText, one cell to the right when signCell is set and the
// value counts as non-negative, and returns printText's text cursor code.
int printInt(std::int32_t value, int x, int y, RgbColor foreground, bool withBackground,
             RgbColor background, bool signCell, int minLength);
int printUnsigned(std::uint32_t value, int x, int y, RgbColor foreground, bool withBackground,
                  RgbColor background, bool signCell, int minLength);
// Decimals 1-15 print fixed-point with that many decimals; any other count uses "%.16g".
int printReal(double value, int decimals, int x, int y, RgbColor foreground, bool withBackground,
              RgbColor background, bool signCell, int minLength);

#endif
