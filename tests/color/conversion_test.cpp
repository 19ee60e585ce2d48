#include "framework/color/conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/color/detail/fields.h"

using namespace framework::detail;

namespace {

struct Triple {
  std::int32_t a, b, c;
};

bool operator==(Triple p, Triple q) { return p.a == q.a && p.b == q.b && p.c == q.c; }

void PrintTo(Triple t, std::ostream* os) { *os << "(" << t.a << ", " << t.b << ", " << t.c << ")"; }

// The cases are written as triples; these spread one over a record's fields.
RgbColor rgb(Triple t) { return withFields<RgbColor>(t.a, t.b, t.c); }
HslColor hsl(Triple t) { return withFields<HslColor>(t.a, t.b, t.c); }
HsvColor hsv(Triple t) { return withFields<HsvColor>(t.a, t.b, t.c); }

Triple fields(RgbColor c) { return {c.r, c.g, c.b}; }
Triple fields(HslColor c) { return {c.h, c.s, c.l}; }
Triple fields(HsvColor c) { return {c.h, c.s, c.v}; }

struct ConversionCase {
  Triple input;
  Triple expected;
};

const std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t intMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

TEST(RgbToHsl, MatchesTableExactly) {
  const ConversionCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{255, 255, 255}, {0, 0, 254}},
      {{255, 0, 0}, {0, 255, 127}},    {{0, 255, 0}, {85, 255, 127}},
      {{0, 0, 255}, {170, 255, 127}},  {{255, 0, 255}, {212, 255, 127}},
      {{255, 0, 1}, {254, 255, 127}},  {{200, 100, 50}, {14, 153, 124}},
      // Worked through the definition: green or blue largest with the other two both
      // non-zero, a dark colour, the upper lightness half, and each pair of tied maxima.
      {{100, 200, 50}, {70, 153, 124}},  {{50, 100, 200}, {155, 153, 124}},
      {{30, 60, 90}, {148, 127, 59}},    {{200, 200, 100}, {42, 120, 149}},
      {{100, 200, 200}, {127, 120, 149}}, {{200, 100, 200}, {212, 120, 149}},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(fields(rgbToHsl(rgb(c.input))), c.expected) << "rgb " << ::testing::PrintToString(c.input);
  }
}

TEST(RgbToHsv, MatchesTableExactly) {
  const ConversionCase cases[] = {
      {{255, 0, 0}, {0, 255, 254}},
      {{200, 100, 50}, {14, 191, 199}},
      {{255, 255, 255}, {0, 0, 254}},
      {{100, 200, 50}, {70, 191, 199}},
      {{50, 100, 200}, {155, 191, 199}},
      {{200, 50, 100}, {240, 191, 199}},
      {{200, 200, 100}, {42, 127, 199}},
      {{100, 200, 200}, {127, 127, 199}},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(fields(rgbToHsv(rgb(c.input))), c.expected) << "rgb " << ::testing::PrintToString(c.input);
  }
}

TEST(HslToRgb, MatchesTableExactly) {
  const ConversionCase cases[] = {
      {{0, 255, 127}, {252, 0, 0}},     {{0, 255, 128}, {254, 0, 0}},
      {{128, 255, 128}, {0, 254, 254}}, {{0, 0, 128}, {127, 127, 127}},
      {{85, 255, 127}, {2, 252, 0}},
      // Partial saturation, worked through the formula by hand: both lightness halves, the
      // rising, upper, falling and lower parts of the hue circle, both wrapped positions.
      {{128, 128, 128}, {63, 191, 191}},  {{0, 128, 64}, {95, 31, 31}},
      {{20, 200, 100}, {177, 94, 21}},    {{100, 64, 200}, {185, 213, 194}},
      {{200, 192, 32}, {40, 7, 55}},      {{160, 254, 250}, {243, 246, 254}},
      {{240, 1, 128}, {127, 127, 127}},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(fields(hslToRgb(hsl(c.input))), c.expected) << "hsl " << ::testing::PrintToString(c.input);
  }
}

TEST(HsvToRgb, MatchesTableExactly) {
  const ConversionCase cases[] = {
      {{0, 255, 255}, {254, 0, 0}},     {{170, 255, 255}, {0, 4, 254}},
      {{255, 255, 255}, {254, 0, 6}},   {{128, 128, 255}, {127, 254, 254}},
      {{0, 0, 200}, {199, 199, 199}},
      // Half saturation in each sextant, worked through the definition: p, q and t all differ.
      {{20, 128, 200}, {199, 146, 99}},   {{60, 128, 200}, {158, 199, 99}},
      {{100, 128, 200}, {99, 199, 133}},  {{150, 128, 200}, {99, 147, 199}},
      {{190, 128, 200}, {144, 99, 199}},  {{230, 128, 200}, {199, 99, 160}},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(fields(hsvToRgb(hsv(c.input))), c.expected) << "hsv " << ::testing::PrintToString(c.input);
  }
}

TEST(ColorConversion, RoundTripsLoseALittle) {
  const Triple red{255, 0, 0};
  const Triple white{255, 255, 255};
  EXPECT_EQ(fields(hslToRgb(rgbToHsl(rgb(red)))), (Triple{252, 0, 0}));
  EXPECT_EQ(fields(hsvToRgb(rgbToHsv(rgb(red)))), (Triple{253, 0, 0}));
  EXPECT_EQ(fields(hslToRgb(rgbToHsl(rgb(white)))), (Triple{253, 253, 253}));
  EXPECT_EQ(fields(hsvToRgb(rgbToHsv(rgb(white)))), (Triple{253, 253, 253}));
}

TEST(ColorConversion, GreyIgnoresAnyHue) {
  for (std::int32_t hue : {0, 77, 255, 1000, -1000}) {
    EXPECT_EQ(fields(hslToRgb(hsl({hue, 0, 128}))), (Triple{127, 127, 127})) << "hue " << hue;
    EXPECT_EQ(fields(hsvToRgb(hsv({hue, 0, 200}))), (Triple{199, 199, 199})) << "hue " << hue;
  }
}

TEST(HsvToRgb, HueOutsideTheTurnGivesBlack) {
  // Sextants -1, 6 and far beyond have no row of their own.
  for (std::int32_t hue : {-1, 256, 1000, intMax, intMin}) {
    EXPECT_EQ(fields(hsvToRgb(hsv({hue, 255, 255}))), (Triple{0, 0, 0})) << "hue " << hue;
  }
}

TEST(ColorConversion, OutOfRangeFieldsSaturate) {
  // Lightness 0 with distinct channels divides by M + m = 0: infinite saturation.
  EXPECT_EQ(fields(rgbToHsl(rgb({-10, 10, 0}))), (Triple{106, intMax, 0}));
  // Lightness 1 divides by (2 - M) - m = 0.
  EXPECT_EQ(rgbToHsl(rgb({384, 128, 128})).s, intMax);
  // v (1 - s) far beyond the 32-bit range, both ways.
  EXPECT_EQ(fields(hsvToRgb(hsv({0, intMin, 2560}))), (Triple{2550, intMax, intMax}));
  EXPECT_EQ(fields(hsvToRgb(hsv({0, intMax, 2560}))), (Triple{2550, intMin, intMin}));
}
