// Blending colours: mixing two by an amount and adding with clamped channels, for fades and glows.
#ifndef FRAMEWORK_COLOR_BLENDING_H
#define FRAMEWORK_COLOR_BLENDING_H

#include "framework/color/color.h"

// amount/255 of b over a (amount clamped to 0-255), each channel rounded, from their low 8 bits.
RgbColor mixColors(RgbColor a, RgbColor b, int amount);
// Channel sums clamped to 0-255 (operator+ neither clamps nor wraps back into range).
RgbColor addColorsClamped(RgbColor a, RgbColor b);

#endif
