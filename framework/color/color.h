// Colour records, their arithmetic and packing to and from 32-bit pixel integers.
#ifndef FRAMEWORK_COLOR_COLOR_H
#define FRAMEWORK_COLOR_COLOR_H

#include <cstdint>

struct Rgb8Color;

// Working colour: three 32-bit channels, never clamped; only the low 8 bits
// of each channel count where a colour reaches SDL's colour mapping.
struct RgbColor {
  std::int32_t r, g, b;

  constexpr RgbColor() : r(0), g(0), b(0) {}  // Black
  constexpr RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}  // Wider arguments keep their low 8 bits
  constexpr RgbColor(const Rgb8Color& c);  // Each byte zero-extended
};

// Compact 8-bit colour: three adjacent bytes, nothing between or after them.
struct Rgb8Color {
  std::uint8_t r, g, b;

  constexpr Rgb8Color() : r(0), g(0), b(0) {}
  constexpr Rgb8Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}
  constexpr Rgb8Color(const RgbColor& c)  // Low 8 bits of each channel
      : r(static_cast<std::uint8_t>(c.r)),
        g(static_cast<std::uint8_t>(c.g)),
        b(static_cast<std::uint8_t>(c.b)) {}
};

constexpr RgbColor::RgbColor(const Rgb8Color& c) : r(c.r), g(c.g), b(c.b) {}

// Hue, saturation and lightness, each on the scale 0-255 (hue: a full turn).
struct HslColor {
  std::int32_t h, s, l;

  constexpr HslColor() : h(0), s(0), l(0) {}
  constexpr HslColor(std::uint8_t hue, std::uint8_t saturation, std::uint8_t lightness)
      : h(hue), s(saturation), l(lightness) {}
};

// Hue, saturation and value, each on the scale 0-255 (hue: a full turn).
struct HsvColor {
  std::int32_t h, s, v;

  constexpr HsvColor() : h(0), s(0), v(0) {}
  constexpr HsvColor(std::uint8_t hue, std::uint8_t saturation, std::uint8_t value)
      : h(hue), s(saturation), v(value) {}
};

// Channel-wise arithmetic, wrapping in 32-bit two's complement, never clamping.
RgbColor operator+(RgbColor a, RgbColor b);  // Channel sums
RgbColor operator-(RgbColor a, RgbColor b);  // Channel differences
RgbColor operator*(RgbColor a, int n);       // Channels times n
RgbColor operator*(int n, RgbColor a);       // Channels times n
RgbColor operator/(RgbColor a, int n);       // Channels divided by n, truncated; n = 0 leaves a
bool operator==(RgbColor a, RgbColor b);     // True when all three channels are equal
bool operator!=(RgbColor a, RgbColor b);     // True when any channel differs

std::int32_t rgbToInt(RgbColor c);   // 65536 r + 256 g + b, unmasked, wrapping
RgbColor intToRgb(std::uint32_t v);  // Bytes 2, 1 and 0 of v as r, g and b

#endif
