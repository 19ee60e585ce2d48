// Conversion between RGB and the cylindrical HSL and HSV models, every field on the scale 0-255.
//
// Fields go into the real range divided by 256 and come back multiplied by 255,
// so a full-scale 255 returns as 254 and a round trip loses a little.
#ifndef FRAMEWORK_COLOR_CONVERSION_H
#define FRAMEWORK_COLOR_CONVERSION_H

#include "framework/color/color.h"

HslColor rgbToHsl(RgbColor c);  // Hue, saturation and lightness of an RGB colour
RgbColor hslToRgb(HslColor c);  // RGB colour of a hue, saturation and lightness
HsvColor rgbToHsv(RgbColor c);  // Hue, saturation and value of an RGB colour
RgbColor hsvToRgb(HsvColor c);  // RGB colour of a hue, saturation and value

#endif
