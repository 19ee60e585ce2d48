// PCX decoded here rather than by SDL_image, whose decoder shifts the green and blue of
// 24-bit files with padded lines, gets the last byte of 1-bit rows wrong when the width is
// no multiple of 8, and makes up pixels and palettes past the end of a short file. The
// format is small: a 128-byte header, then per row each plane's line of bytes as runs (a
// byte of 0xC0 + count before the byte repeated, any other byte for itself); a 256-colour
// palette ends the file.
#include "framework/display/detail/surface.h"
#include "framework/image/detail/own_decoders.h"

namespace framework::detail {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct PcxLayout {
  int width, height, bitsPerPlane, planes, lineBytes;
};

PcxLayout layoutOf(const Bytes& b) {
  auto word = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
  return {word(8) - word(4) + 1, word(10) - word(6) + 1, b[3], b[65], word(66)};
}

// The planes' lines of every row, one after another; false when the file ends first.
bool unpack(const Bytes& b, const PcxLayout& layout, Bytes* lines, std::size_t* end) {
  const std::size_t total = static_cast<std::size_t>(layout.height) * layout.planes * layout.lineBytes;
  std::size_t at = 128;
  while (lines->size() < total) {
    if (at >= b.size()) return false;
    std::size_t count = 1;
    if (b[at] >= 0xC0) {
      count = b[at++] & 0x3Fu;
      if (at >= b.size()) return false;
    }
    lines->insert(lines->end(), std::min(count, total - lines->size()), b[at++]);
  }
  *end = at;
  return true;
}

// The colours of 1-bit planes come from the header's 16-entry table, 8-bit indices from
// the 768 bytes after a 0x0C at the end of the file.
bool readPalette(const Bytes& b, const PcxLayout& layout, std::size_t pixelsEnd, Uint32 palette[256],
                 std::string* problem) {
  std::size_t at = 16;
  if (layout.bitsPerPlane == 8) {
    if (b.size() < pixelsEnd + 769) {
      *problem = "the file ends before the PCX's palette";
      return false;
    }
    at = b.size() - 768;
    if (b[at - 1] != 0x0C) {
      *problem = "a 256-colour PCX without its palette at the end";
      return false;
    }
  }
  const int colours = layout.bitsPerPlane == 8 ? 256 : 16;
  for (int i = 0; i < colours; ++i, at += 3)
    palette[i] = 0xFF000000u | static_cast<Uint32>(b[at]) << 16 | static_cast<Uint32>(b[at + 1]) << 8 | b[at + 2];
  return true;
}

Uint32 pixelAt(const std::uint8_t* row, const PcxLayout& layout, const Uint32 palette[256], int x) {
  if (layout.planes == 3 && layout.bitsPerPlane == 8)
    return 0xFF000000u | static_cast<Uint32>(row[x]) << 16 | static_cast<Uint32>(row[layout.lineBytes + x]) << 8 |
           row[2 * layout.lineBytes + x];
  if (layout.bitsPerPlane == 8) return palette[row[x]];
  int index = 0;
  for (int plane = 0; plane < layout.planes; ++plane)
    index |= (row[plane * layout.lineBytes + x / 8] >> (7 - x % 8) & 1) << plane;
  return palette[index];
}

}  // namespace

SDL_Surface* decodePcx(const Bytes& bytes, std::string* problem) {
  const PcxLayout layout = layoutOf(bytes);
  Bytes lines;
  std::size_t pixelsEnd = 0;
  if (!unpack(bytes, layout, &lines, &pixelsEnd)) {
    *problem = "the file ends before the PCX's pixels do";
    return nullptr;
  }
  Uint32 palette[256] = {};
  if (layout.planes != 3 && !readPalette(bytes, layout, pixelsEnd, palette, problem)) return nullptr;
  SDL_Surface* surface = newArgbSurface(layout.width, layout.height);
  if (surface == nullptr) {
    *problem = std::string("out of memory: ") + SDL_GetError();
    return nullptr;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(layout.planes) * layout.lineBytes;
  for (int y = 0; y < layout.height; ++y) {
    Uint32* out = surfaceRow(surface, y);
    for (int x = 0; x < layout.width; ++x) out[x] = pixelAt(&lines[y * rowBytes], layout, palette, x);
  }
  return surface;
}

}  // namespace framework::detail
