// Colour records with any 32-bit fields, beyond the 8-bit constructors' reach.
#ifndef TESTS_SUPPORT_CHANNELS_H
#define TESTS_SUPPORT_CHANNELS_H

#include <cstdint>

#include "framework/color/color.h"

inline RgbColor rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
  RgbColor c;
  c.r = r;
  c.g = g;
  c.b = b;
  return c;
}

inline HslColor hsl(std::int32_t h, std::int32_t s, std::int32_t l) {
  HslColor c;
  c.h = h;
  c.s = s;
  c.l = l;
  return c;
}

inline HsvColor hsv(std::int32_t h, std::int32_t s, std::int32_t v) {
  HsvColor c;
  c.h = h;
  c.s = s;
  c.v = v;
  return c;
}

#endif
