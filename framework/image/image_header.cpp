#include "framework/image/detail/image_header.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "framework/display/detail/coordinates.h"

namespace framework::detail {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t bigEndian(const Bytes& b, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int k = 0; k < count; ++k) value = value << 8 | b[at + k];
  return value;
}

std::uint32_t littleEndian(const Bytes& b, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | b[at + k];
  return value;
}

// Every chunk must lie inside the file and the last must be IEND: libpng
// reads on through the stream as far as a chunk's length says.
std::string pngSize(const Bytes& b, DeclaredSize* size) {
  std::size_t at = 8;
  bool header = false, keyed = false;
  while (at + 12 <= b.size()) {
    const std::uint32_t length = bigEndian(b, at, 4);
    if (length > 0x7FFFFFFF || length > b.size() - at - 12) return "the file ends inside a PNG chunk";
    const bool ihdr = std::memcmp(&b[at + 4], "IHDR", 4) == 0;
    if (!header) {
      if (!ihdr || length != 13) return "a PNG whose first chunk is no image header";
      size->width = bigEndian(b, at + 8, 4);
      size->height = bigEndian(b, at + 12, 4);
      size->deepKeyedRgb = b[at + 16] == 16 && b[at + 17] == 2;  // Bit depth, colour type
      header = true;
    }
    keyed = keyed || std::memcmp(&b[at + 4], "tRNS", 4) == 0;
    if (std::memcmp(&b[at + 4], "IEND", 4) == 0) {
      size->deepKeyedRgb = size->deepKeyedRgb && keyed;
      return "";
    }
    at += 12 + length;
  }
  return "the file ends before the PNG's end chunk";
}

// The codes of a GIF image's data must each name a table entry that exists
// when it is read (each new entry is made of an older one), and the data must
// end inside the file; empty when they do, else the reason. at is the code
// size byte; the data follows in sub-blocks.
std::string checkGifCodes(const Bytes& b, std::size_t at) {
  const int minimumSize = b[at++];
  const int clear = 1 << minimumSize;
  int size = minimumSize + 1, next = clear + 2;
  bool afterClear = true;
  std::uint32_t bits = 0;
  int bitCount = 0;
  while (at < b.size() && b[at] != 0) {
    const std::size_t end = at + 1 + b[at];
    for (++at; at < end && at < b.size(); ++at) {
      bits |= static_cast<std::uint32_t>(b[at]) << bitCount;
      bitCount += 8;
      while (bitCount >= size) {
        const int code = static_cast<int>(bits & ((1u << size) - 1));
        bits >>= size;
        bitCount -= size;
        if (code == clear) {
          size = minimumSize + 1;
          next = clear + 2;
          afterClear = true;
          continue;
        }
        if (code == clear + 1) return "";
        if (afterClear) {
          if (code > clear) return "a GIF image whose data names codes it has not made";
          afterClear = false;
          continue;
        }
        if (code > next) return "a GIF image whose data names codes it has not made";
        if (next < 4096) ++next;
        if (next >= (1 << size) && size < 12) ++size;
      }
    }
  }
  return at < b.size() ? "" : "the file ends inside the GIF's image data";
}

// The logical screen, widened to hold the first image's rectangle, which the
// decoder places on it.
std::string gifSize(const Bytes& b, DeclaredSize* size) {
  if (b.size() < 13) return "the file ends inside the GIF header";
  size->width = littleEndian(b, 6, 2);
  size->height = littleEndian(b, 8, 2);
  std::size_t at = 13 + ((b[10] & 0x80) != 0 ? 3u << ((b[10] & 7) + 1) : 0);
  while (at < b.size()) {
    if (b[at] == 0x2C) {
      if (at + 10 > b.size()) break;
      const std::int64_t left = littleEndian(b, at + 1, 2), top = littleEndian(b, at + 3, 2);
      const std::int64_t width = littleEndian(b, at + 5, 2), height = littleEndian(b, at + 7, 2);
      if (width == 0 || height == 0) return "the GIF's first image has no pixels";
      // The image data starts with its code size, after the image's own colour table.
      const std::size_t codeSize = at + 10 + ((b[at + 9] & 0x80) != 0 ? 3u << ((b[at + 9] & 7) + 1) : 0);
      if (codeSize >= b.size()) return "the file ends before the GIF's image data";
      if (b[codeSize] < 2 || b[codeSize] > 8) return "a GIF image of a code size no GIF uses";
      const std::string codes = checkGifCodes(b, codeSize);
      if (!codes.empty()) return codes;
      size->width = std::max(size->width, left + width);
      size->height = std::max(size->height, top + height);
      return "";
    }
    if (b[at] == 0x3B) return "the GIF ends at its trailer before any image";
    if (b[at] != 0x21) return "a GIF with a block of unknown kind before its first image";
    // A graphic control extension's block holds 4 bytes by definition.
    if (at + 2 < b.size() && b[at + 1] == 0xF9 && b[at + 2] != 4)
      return "a GIF with a damaged graphic control extension";
    at += 2;  // The extension's introducer and label, then its sub-blocks
    while (at < b.size() && b[at] != 0) at += b[at] + 1u;
    ++at;
  }
  return "the file ends before the GIF's first image";
}

// The frame header (the first start-of-frame marker: 0xC0-0xCF but for 0xC4,
// 0xC8 and 0xCC, which are tables), Adobe's marker, and the end-of-image
// marker after the image data: libjpeg makes up grey pixels for a file that
// ends before it, with only a warning. Inside the data a 0xFF byte is followed
// by 0 or a restart marker; any other marker comes between scans.
std::string jpegSize(const Bytes& b, DeclaredSize* size) {
  std::size_t at = 2;
  bool frame = false, scan = false;
  while (at + 2 <= b.size()) {
    if (b[at] != 0xFF) {
      if (!scan) return "a JPEG with a damaged marker";
      ++at;
      continue;
    }
    const std::uint8_t marker = b[at + 1];
    const bool inData = scan && (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7));
    if (marker == 0xFF || marker == 0xD8 || marker == 0x01 || inData || (marker >= 0xD0 && marker <= 0xD7)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (marker == 0xD9) {
      if (!frame) return "a JPEG without a frame header before its data";
      return scan ? "" : "a JPEG that ends before its image data";
    }
    if (marker == 0xDA && !frame) return "a JPEG without a frame header before its data";
    if (at + 4 > b.size()) break;
    const std::uint32_t length = bigEndian(b, at + 2, 2);
    if (length < 2 || length > b.size() - at - 2) break;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC && !frame) {
      if (length < 8) return "a JPEG with a damaged frame header";
      size->height = bigEndian(b, at + 5, 2);
      size->width = bigEndian(b, at + 7, 2);
      size->jpegChannels = b[at + 9];
      frame = true;
    }
    if (marker == 0xEE && length >= 7 && std::memcmp(&b[at + 4], "Adobe", 5) == 0) size->adobeJpeg = true;
    scan = scan || marker == 0xDA;
    at += 2 + length;
  }
  if (!frame) return "the file ends before the JPEG's frame header";
  return scan ? "the file ends inside the JPEG's image data" : "the file ends before the JPEG's image data";
}

std::string pcxSize(const Bytes& b, DeclaredSize* size) {
  if (b.size() < 128) return "the file ends inside the PCX header";
  const std::int64_t width = std::int64_t(littleEndian(b, 8, 2)) - littleEndian(b, 4, 2) + 1;
  const std::int64_t height = std::int64_t(littleEndian(b, 10, 2)) - littleEndian(b, 6, 2) + 1;
  // Bits per pixel per plane, and the planes.
  const bool bitPlanes = b[3] == 1 && b[65] >= 1 && b[65] <= 4;
  const bool bytePlanes = b[3] == 8 && (b[65] == 1 || b[65] == 3);
  if (!bitPlanes && !bytePlanes) return "a PCX layout this loader does not read";
  // Each plane's line holds the header's bytes per line, enough for the width.
  const std::int64_t lineBytes = littleEndian(b, 66, 2);
  if (width <= 0 || height <= 0) return "the PCX header declares no pixels";
  if (lineBytes * 8 < width * b[3] || lineBytes > width * 4 + 8) return "the PCX header's bytes per line do not fit its width";
  size->width = width;
  size->height = height;
  return "";
}

// Blanks and comments before a header number.
std::size_t skipBlanks(const Bytes& b, std::size_t at) {
  while (at < b.size() && (std::isspace(b[at]) || b[at] == '#')) {
    if (b[at] == '#')
      while (at < b.size() && b[at] != '\n') ++at;
    else
      ++at;
  }
  return at;
}

// "P1" to "P6", then width, height and (but for P1 and P4) the largest sample
// as decimal numbers between blanks and comments; then the samples, as
// numbers (P1: a digit each, blanks optional) or, after one blank, as bytes
// (P4: 8 pixels a byte, each row whole). All must be in the file.
std::string pnmSize(const Bytes& b, DeclaredSize* size) {
  const int kind = b[1] - '0';
  const bool bitmap = kind == 1 || kind == 4;
  std::size_t at = 2;
  std::int64_t numbers[3] = {0, 0, 0};  // Width, height, largest sample
  for (int k = 0; k < (bitmap ? 2 : 3); ++k) {
    at = skipBlanks(b, at);
    if (at >= b.size() || !std::isdigit(b[at])) return "a PNM header without its size";
    while (at < b.size() && std::isdigit(b[at]) && numbers[k] <= 0xFFFFFFF) numbers[k] = numbers[k] * 10 + (b[at++] - '0');
  }
  size->width = numbers[0];
  size->height = numbers[1];
  // Sizes past any surface's are refused later, unread.
  if (size->width > largestSurfaceSide || size->height > largestSurfaceSide) return "";
  const std::int64_t perPixel = kind == 3 || kind == 6 ? 3 : 1;
  std::int64_t samples = size->width * size->height * perPixel;
  if (kind >= 4) {
    const std::int64_t sampleBytes = numbers[2] > 255 ? 2 : 1;
    const std::int64_t bytes = kind == 4 ? (size->width + 7) / 8 * size->height : samples * sampleBytes;
    if (at >= b.size() || static_cast<std::int64_t>(b.size() - at - 1) < bytes) return "the file ends before the PNM's pixels do";
    return "";
  }
  for (; samples > 0; --samples) {
    at = skipBlanks(b, at);
    if (at >= b.size()) return "the file ends before the PNM's pixels do";
    if (!std::isdigit(b[at])) return "a PNM with a sample that is no number";
    if (kind == 1) ++at;
    else
      while (at < b.size() && std::isdigit(b[at])) ++at;
  }
  return "";
}

// The pixel data must all be in the file: SDL_image reads a short file on
// without noticing, and leaves the rest of its surface unwritten.
std::string tgaSize(const Bytes& b, DeclaredSize* size) {
  if (b.size() < 18) return "the file ends inside the TGA header";
  size->width = littleEndian(b, 12, 2);
  size->height = littleEndian(b, 14, 2);
  const std::size_t mapBytes = b[1] != 0 ? littleEndian(b, 5, 2) * ((b[7] + 7u) / 8) : 0;
  const std::size_t pixelBytes = (b[16] + 7u) / 8;
  std::size_t at = 18 + b[0] + mapBytes;
  if (at > b.size()) return "the file ends inside the TGA's colour map";
  const std::uint64_t pixels = static_cast<std::uint64_t>(size->width) * size->height;
  if ((b[2] & 8) == 0) {
    if ((b.size() - at) / (pixelBytes > 0 ? pixelBytes : 1) < pixels) return "the file ends before the TGA's pixels do";
    return "";
  }
  // Run-length packets: a count byte, then one pixel to repeat (top bit set) or that many pixels.
  for (std::uint64_t done = 0; done < pixels; ++at) {
    if (at >= b.size()) return "the file ends before the TGA's pixels do";
    const std::size_t count = (b[at] & 0x7Fu) + 1;
    const std::size_t stored = (b[at] & 0x80) != 0 ? 1 : count;
    if (b.size() - at - 1 < stored * pixelBytes) return "the file ends before the TGA's pixels do";
    at += stored * pixelBytes;
    done += count;
  }
  return "";
}

}  // namespace

std::string readDeclaredSize(const Bytes& bytes, const char* format, DeclaredSize* size) {
  const std::string name = format;
  if (name == "PNG") return pngSize(bytes, size);
  if (name == "GIF") return gifSize(bytes, size);
  if (name == "JPEG") return jpegSize(bytes, size);
  if (name == "PCX") return pcxSize(bytes, size);
  if (name == "PNM") return pnmSize(bytes, size);
  return tgaSize(bytes, size);
}

}  // namespace framework::detail
