#include "framework/color/conversion.h"
#include "framework/color/detail/fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace framework::detail;

// The working values are floats, but every step is computed in double and
// rounded to float once, when stored: each right-hand side below widens its
// float operands explicitly. Do not let a step run in float arithmetic.

namespace {

const double oneThird = 1.0 / 3.0;
const double oneSixth = 1.0 / 6.0;
const double twoThirds = 2.0 / 3.0;

// A field n becomes n / 256 (not 255).
float scaleIn(std::int32_t n) { return static_cast<float>(n / 256.0); }

// A working value w becomes w * 255 truncated toward zero. Out-of-range
// fields can push the product past the 32-bit range, or to infinity through
// a zero divisor: such products saturate to the nearest 32-bit limit (a NaN
// to the lower one), so no value outside the range is ever converted to int.
std::int32_t scaleOut(float w) {
  const double scaled = static_cast<double>(w) * 255.0;
  if (scaled >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (scaled > -2147483649.0) return static_cast<std::int32_t>(scaled);
  return std::numeric_limits<std::int32_t>::min();
}

// Hue of a non-grey colour as a fraction of a turn in [0, 1). The three
// tests are independent: when two channels share the maximum, the later wins.
float hueFromRgb(float r, float g, float b, float maxC, float minC) {
  const double range = static_cast<double>(maxC) - minC;
  float h = 0.0f;
  if (r == maxC) h = static_cast<float>((static_cast<double>(g) - b) / range);
  if (g == maxC) h = static_cast<float>((static_cast<double>(b) - r) / range + 2.0);
  if (b == maxC) h = static_cast<float>((static_cast<double>(r) - g) / range + 4.0);
  h = static_cast<float>(h / 6.0);
  if (h < 0.0) h = static_cast<float>(h + 1.0);
  return h;
}

// One RGB channel from its position p on the hue circle, between the lower
// value w and the upper value u.
float channelFromPosition(float p, float w, float u) {
  const double low = w;
  const double high = u;
  if (p < oneSixth) return static_cast<float>(low + ((high - low) * 6.0) * p);
  if (p < 0.5) return u;
  if (p < twoThirds) return static_cast<float>(low + ((high - low) * (twoThirds - p)) * 6.0);
  return w;
}

// The working values of a colour's channels, with the largest and the smallest.
struct WorkingChannels {
  float r, g, b, maxC, minC;
};

WorkingChannels workingChannels(RgbColor c) {
  const float r = scaleIn(c.r);
  const float g = scaleIn(c.g);
  const float b = scaleIn(c.b);
  return {r, g, b, std::max(std::max(r, g), b), std::min(std::min(r, g), b)};
}

// A colour record from three working values.
template <typename Color>
Color scaledOut(float first, float second, float third) {
  return withFields<Color>(scaleOut(first), scaleOut(second), scaleOut(third));
}

}  // namespace

HslColor rgbToHsl(RgbColor c) {
  const auto [r, g, b, maxC, minC] = workingChannels(c);
  float h = 0.0f;
  float s = 0.0f;
  float l = r;
  if (maxC != minC) {
    l = static_cast<float>((static_cast<double>(minC) + maxC) / 2.0);
    if (l < 0.5) {
      s = static_cast<float>((static_cast<double>(maxC) - minC) / (static_cast<double>(maxC) + minC));
    }
    if (l >= 0.5) {
      s = static_cast<float>((static_cast<double>(maxC) - minC) / ((2.0 - maxC) - minC));
    }
    h = hueFromRgb(r, g, b, maxC, minC);
  }
  return scaledOut<HslColor>(h, s, l);
}

RgbColor hslToRgb(HslColor c) {
  const float h = scaleIn(c.h);
  const float s = scaleIn(c.s);
  const float l = scaleIn(c.l);
  if (s == 0.0) return scaledOut<RgbColor>(l, l, l);

  const float upper = l < 0.5
      ? static_cast<float>((static_cast<double>(s) + 1.0) * l)
      : static_cast<float>((static_cast<double>(l) + s) - static_cast<double>(l) * s);
  const float lower = static_cast<float>(2.0 * l - upper);

  // Each position is stored before it is tested: a hue of 0 puts blue at
  // 0.6666666269302368, just below 2/3.
  float pr = static_cast<float>(h + oneThird);
  if (pr > 1.0) pr = static_cast<float>(pr - 1.0);
  const float pg = h;
  float pb = static_cast<float>(h - oneThird);
  if (pb < 0.0) pb = static_cast<float>(pb + 1.0);

  return scaledOut<RgbColor>(channelFromPosition(pr, lower, upper),
                             channelFromPosition(pg, lower, upper),
                             channelFromPosition(pb, lower, upper));
}

HsvColor rgbToHsv(RgbColor c) {
  const auto [r, g, b, maxC, minC] = workingChannels(c);
  const float v = maxC;
  const float s = maxC == 0.0
      ? 0.0f
      : static_cast<float>((static_cast<double>(maxC) - minC) / maxC);
  const float h = s == 0.0 ? 0.0f : hueFromRgb(r, g, b, maxC, minC);
  return scaledOut<HsvColor>(h, s, v);
}

RgbColor hsvToRgb(HsvColor c) {
  float h = scaleIn(c.h);
  const float s = scaleIn(c.s);
  const float v = scaleIn(c.v);
  if (s == 0.0) return scaledOut<RgbColor>(v, v, v);

  h = static_cast<float>(h * 6.0);
  // A hue outside 0-255 gives a sextant outside 0-5, which no row covers:
  // such colours come out black. Testing before the conversion also keeps
  // the floor away from int for any hue.
  const float sextantFloor = std::floor(h);
  if (!(sextantFloor >= 0.0f && sextantFloor <= 5.0f)) return RgbColor();
  const int sextant = static_cast<int>(sextantFloor);
  const float f = static_cast<float>(h - static_cast<double>(sextant));

  const double vd = v;
  const double sd = s;
  const float p = static_cast<float>(vd * (1.0 - sd));
  const float q = static_cast<float>(vd * (1.0 - sd * f));
  const float t = static_cast<float>(vd * (1.0 - sd * (1.0 - f)));

  switch (sextant) {
    case 0: return scaledOut<RgbColor>(v, t, p);
    case 1: return scaledOut<RgbColor>(q, v, p);
    case 2: return scaledOut<RgbColor>(p, v, t);
    case 3: return scaledOut<RgbColor>(p, q, v);
    case 4: return scaledOut<RgbColor>(t, p, v);
    default: return scaledOut<RgbColor>(v, p, q);
  }
}
