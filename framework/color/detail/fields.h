// Internal to the framework: colour records with any 32-bit fields. The
// records' constructors take bytes; this sets the fields themselves, so that
// values outside 0-255 reach them. Not part of the public interface.
#ifndef FRAMEWORK_COLOR_DETAIL_FIELDS_H
#define FRAMEWORK_COLOR_DETAIL_FIELDS_H

#include <cstdint>

#include "framework/color/color.h"

namespace framework::detail {

// An RgbColor, HslColor or HsvColor holding the three values in field order.
template <typename Color>
Color withFields(std::int32_t first, std::int32_t second, std::int32_t third) {
  Color color;
  auto& [a, b, c] = color;
  a = first;
  b = second;
  c = third;
  return color;
}

}  // namespace framework::detail

#endif
