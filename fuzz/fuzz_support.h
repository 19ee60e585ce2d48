// Helpers of the fuzz targets: argument makers that reach any value, with the
// edge values a few input bytes away instead of left to chance, and a check
// that ends the run.
#ifndef FUZZ_FUZZ_SUPPORT_H
#define FUZZ_FUZZ_SUPPORT_H

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/color/detail/fields.h"

// The largest guarded screen the drawing targets open: sizes that reach every
// edge case of clipping and wrapping (a glyph cell is 8 x 8) while keeping
// each comparison short.
constexpr int fuzzScreenWidth = 40;
constexpr int fuzzScreenHeight = 30;

// Ends the run as a crash, naming the property that failed.
inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

// Any int; a selector byte makes values near the screen (within span of
// 0) and the extremes of the type as likely as arbitrary ones.
inline int consumeInt(FuzzedDataProvider& input, int span) {
  static const int extremes[] = {INT_MIN, INT_MIN + 1, -1,          0,      1,     INT_MAX - 1,
                                 INT_MAX, INT_MIN / 2, INT_MAX / 2, -65536, 65535, 65536};
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return input.ConsumeIntegralInRange(-span, span);
    case 1:
      return input.PickValueInArray(extremes);
    default:
      return input.ConsumeIntegral<int>();
  }
}

// Any double, NaNs and infinities included.
inline double consumeDouble(FuzzedDataProvider& input) {
  static const double specials[] = {0.0,
                                    -0.0,
                                    1.0,
                                    -1.0,
                                    0.5,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min(),
                                    1e-300,
                                    2147483648.0,
                                    -2147483649.0};
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return input.ConsumeFloatingPointInRange(-4.0, 4.0);
    case 1:
      return input.PickValueInArray(specials);
    default: {
      const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
  }
}

// A text scale: mostly small (below 1 included), sometimes any int, where the blocks dwarf
// the screen and the positions' sums leave the int range.
inline int consumeScale(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange(0, 7) != 0) return input.ConsumeIntegralInRange(-1, 12);
  return input.ConsumeIntegral<int>();
}

// A colour whose channels are any 32-bit values.
inline RgbColor consumeColor(FuzzedDataProvider& input) {
  // One after the other: the order in which they are taken from the input counts.
  const std::int32_t r = consumeInt(input, 300);
  const std::int32_t g = consumeInt(input, 300);
  const std::int32_t b = consumeInt(input, 300);
  return framework::detail::withFields<RgbColor>(r, g, b);
}

#endif
