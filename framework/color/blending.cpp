#include "framework/color/blending.h"
#include "framework/color/detail/fields.h"

#include <algorithm>
#include <cstdint>

using namespace framework::detail;

namespace {

// (a (255 - amount) + b amount + 127) / 255 over the low 8 bits of each.
std::int32_t mixChannel(std::int32_t a, std::int32_t b, int amount) {
  const int low = a & 0xFF;
  const int high = b & 0xFF;
  return (low * (255 - amount) + high * amount + 127) / 255;
}

// The sum taken in 64 bits, so that no pair of channels wraps before the clamp.
std::int32_t addChannel(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, 255));
}

}  // namespace

RgbColor mixColors(RgbColor a, RgbColor b, int amount) {
  amount = std::clamp(amount, 0, 255);
  return withFields<RgbColor>(mixChannel(a.r, b.r, amount), mixChannel(a.g, b.g, amount),
                              mixChannel(a.b, b.b, amount));
}

RgbColor addColorsClamped(RgbColor a, RgbColor b) {
  return withFields<RgbColor>(addChannel(a.r, b.r), addChannel(a.g, b.g), addChannel(a.b, b.b));
}
