// An RgbColor with any 32-bit channels, beyond the 8-bit constructor's reach.
#ifndef TESTS_SUPPORT_CHANNELS_H
#define TESTS_SUPPORT_CHANNELS_H

#include <cstdint>

#include "framework/color/detail/fields.h"

inline RgbColor rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
  return framework::detail::withFields<RgbColor>(r, g, b);
}

#endif
