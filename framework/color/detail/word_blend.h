// Internal to the framework: a colour word put over another by an alpha, the one blend that
// blended images and anti-aliased text share. Words are 8-8-8 with red at bits 16-23.
#ifndef FRAMEWORK_COLOR_DETAIL_WORD_BLEND_H
#define FRAMEWORK_COLOR_DETAIL_WORD_BLEND_H

#include <cstdint>

namespace framework::detail {

// (s * a + d * (255 - a) + 127) / 255 for the channel at bit shift.
inline std::uint32_t blendChannel(std::uint32_t s, std::uint32_t d, std::uint32_t a, int shift) {
  const std::uint32_t sc = (s >> shift) & 0xFF;
  const std::uint32_t dc = (d >> shift) & 0xFF;
  return (sc * a + dc * (255 - a) + 127) / 255 << shift;
}

// The colour bits of source over destination by alpha 0-255 (top byte 0): alpha 255 gives
// the source's colour, 0 the destination's.
inline std::uint32_t blendWord(std::uint32_t source, std::uint32_t destination, std::uint32_t alpha) {
  return blendChannel(source, destination, alpha, 16) | blendChannel(source, destination, alpha, 8) |
         blendChannel(source, destination, alpha, 0);
}

}  // namespace framework::detail

#endif
