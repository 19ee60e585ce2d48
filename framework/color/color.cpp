#include "framework/color/color.h"
#include "framework/color/detail/fields.h"

using namespace framework::detail;

namespace {

// Two's-complement wrapping without signed overflow: compute in unsigned,
// then convert back (well defined since C++20, and what every compiler does).
std::int32_t wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
std::uint32_t bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// INT32_MIN / -1 has no 32-bit result; it wraps to INT32_MIN like the other
// operators do.
std::int32_t divide(std::int32_t a, int n) {
  if (n == -1) return wrap(0u - bits(a));
  return a / n;
}

}  // namespace

RgbColor operator+(RgbColor a, RgbColor b) {
  return withFields<RgbColor>(wrap(bits(a.r) + bits(b.r)), wrap(bits(a.g) + bits(b.g)),
                              wrap(bits(a.b) + bits(b.b)));
}

RgbColor operator-(RgbColor a, RgbColor b) {
  return withFields<RgbColor>(wrap(bits(a.r) - bits(b.r)), wrap(bits(a.g) - bits(b.g)),
                              wrap(bits(a.b) - bits(b.b)));
}

RgbColor operator*(RgbColor a, int n) {
  const std::uint32_t m = bits(n);
  return withFields<RgbColor>(wrap(bits(a.r) * m), wrap(bits(a.g) * m), wrap(bits(a.b) * m));
}

RgbColor operator*(int n, RgbColor a) { return a * n; }

RgbColor operator/(RgbColor a, int n) {
  if (n == 0) return a;
  return withFields<RgbColor>(divide(a.r, n), divide(a.g, n), divide(a.b, n));
}

bool operator==(RgbColor a, RgbColor b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

bool operator!=(RgbColor a, RgbColor b) { return !(a == b); }

std::int32_t rgbToInt(RgbColor c) {
  return wrap((bits(c.r) << 16) + (bits(c.g) << 8) + bits(c.b));
}

RgbColor intToRgb(std::uint32_t v) {
  return withFields<RgbColor>(static_cast<std::int32_t>((v >> 16) % 256u),
                              static_cast<std::int32_t>((v >> 8) % 256u),
                              static_cast<std::int32_t>(v % 256u));
}
