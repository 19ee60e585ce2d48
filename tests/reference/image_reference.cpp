/*
 * Composes image pixels onto a screen or canvas by plain per-pixel arithmetic.
 * referenceDrawImagePart finds the pixels that land and hands each to referencePutImagePixel,
 * which replaces, keys or blends it. The target's canvas flag decides whether the top byte is kept
 * as alpha or left at 0.
 */
#include "image_reference.h"

namespace {

std::uint32_t blendChannel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  return (s * a + d * (255 - a) + 127) / 255;
}

}  // namespace

std::uint32_t referenceOver(std::uint32_t s, std::uint32_t d) {
  const std::uint64_t a = s >> 24, e = d >> 24;
  // This also keeps total from being 0 below: any other a makes it at least 255.
  if (a == 0) return d;
  // total is the resulting alpha times 255. Two alphas of 128 give 32640 + 16256 = 48896, hence
  // alpha 192; channels 200 over 100 then give 167.
  const std::uint64_t total = a * 255 + e * (255 - a);
  std::uint32_t result = static_cast<std::uint32_t>((total + 127) / 255) << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint64_t source = (s >> shift) & 0xFF, below = (d >> shift) & 0xFF;
    result |= static_cast<std::uint32_t>((source * a * 255 + below * e * (255 - a) + total / 2) / total) << shift;
  }
  return result;
}

void referencePutImagePixel(std::uint32_t& d, std::uint32_t s, ImageBlend blend,
                            std::uint32_t keyColour, bool canvas) {
  const std::uint32_t colour = (s & 0xFFFFFF) | (canvas ? 0xFF000000u : 0u);
  const std::uint32_t a = s >> 24;
  if (blend == ImageBlend::opaque) {
    d = colour;
  } else if (blend == ImageBlend::keyed) {
    // The key is compared without the top byte, and the source's alpha plays no part.
    if ((colour & 0xFFFFFF) != keyColour) d = colour;
  } else if (canvas) {
    d = referenceOver(s, d);
  } else if (a != 0) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      mixed |= blendChannel((s >> shift) & 0xFF, (d >> shift) & 0xFF, a) << shift;
    d = mixed;
  }
}

std::uint32_t referenceKeyColour(RgbColor key) {
  return static_cast<std::uint32_t>(key.r & 0xFF) << 16 | static_cast<std::uint32_t>(key.g & 0xFF) << 8 |
         static_cast<std::uint32_t>(key.b & 0xFF);
}

bool referenceDrawImagePart(ReferenceScreen& screen, const std::int32_t* pixels, int width,
                            int height, int partX, int partY, int partWidth, int partHeight, int x,
                            int y, ImageBlend blend, RgbColor key) {
  if (width <= 0 || height <= 0 || partWidth <= 0 || partHeight <= 0) return false;
  const std::uint32_t keyColour = referenceKeyColour(key);
  bool landed = false;
  for (std::int64_t u = 0; u < width; ++u) {
    // Walking the whole image and skipping what lies outside the part keeps reads inside pixels
    // even when the part reaches beyond it. With partX = -2 and partWidth = 5, columns 0 to 2 land
    // at x + 2 to x + 4.
    if (u < partX || u >= std::int64_t(partX) + partWidth) continue;
    const std::int64_t sx = u - partX + x;
    if (sx < 0 || sx >= screen.width) continue;
    for (std::int64_t v = 0; v < height; ++v) {
      if (v < partY || v >= std::int64_t(partY) + partHeight) continue;
      const std::int64_t sy = v - partY + y;
      if (sy < 0 || sy >= screen.height) continue;
      // Position alone counts: a transparent or keyed-out pixel on the screen still makes the
      // result true.
      landed = true;
      // The image is stored column by column, the screen row by row.
      const std::uint32_t s = static_cast<std::uint32_t>(pixels[u * height + v]);
      std::uint32_t& d = screen.words[static_cast<std::size_t>(sy * screen.width + sx)];
      referencePutImagePixel(d, s, blend, keyColour, screen.canvas);
    }
  }
  return landed;
}
