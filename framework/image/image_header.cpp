#include "framework/image/detail/image_header.h"

#include <cctype>
#include <cstring>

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
  bool header = false;
  while (at + 12 <= b.size()) {
    const std::uint32_t length = bigEndian(b, at, 4);
    if (length > 0x7FFFFFFF || length > b.size() - at - 12) return "the file ends inside a PNG chunk";
    const bool ihdr = std::memcmp(&b[at + 4], "IHDR", 4) == 0;
    if (!header) {
      if (!ihdr || length != 13) return "a PNG whose first chunk is no image header";
      size->width = bigEndian(b, at + 8, 4);
      size->height = bigEndian(b, at + 12, 4);
      header = true;
    }
    if (std::memcmp(&b[at + 4], "IEND", 4) == 0) return "";
    at += 12 + length;
  }
  return "the file ends before the PNG's end chunk";
}

// The codes of a GIF image's data must each name a table entry that exists:
// SDL_image's decoder follows whatever a code names, and an entry not yet
// made can send it round in a circle, writing on as it goes. Each new entry
// is made of an older one, so codes that pass here cannot. at is the code
// size byte; the data follows in sub-blocks.
bool validGifCodes(const Bytes& b, std::size_t at) {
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
        if (code == clear + 1) return true;
        if (afterClear) {
          if (code > clear) return false;
          afterClear = false;
          continue;
        }
        if (code > next) return false;
        if (next < 4096) ++next;
        if (next >= (1 << size) && size < 12) ++size;
      }
    }
  }
  // SDL_image reads on past the end of the file while the data has no end.
  return at < b.size();
}

// The logical screen and the first image, which SDL_image reads.
std::string gifSize(const Bytes& b, DeclaredSize* size) {
  if (b.size() < 13) return "the file ends inside the GIF header";
  size->width = littleEndian(b, 6, 2);
  size->height = littleEndian(b, 8, 2);
  std::size_t at = 13 + ((b[10] & 0x80) != 0 ? 3u << ((b[10] & 7) + 1) : 0);
  while (at < b.size()) {
    if (b[at] == 0x2C) {
      if (at + 10 > b.size()) break;
      const std::int64_t width = littleEndian(b, at + 5, 2), height = littleEndian(b, at + 7, 2);
      if (width == 0 || height == 0) return "the GIF's first image has no pixels";
      // The image data starts with its code size, after the image's own colour table.
      const std::size_t codeSize = at + 10 + ((b[at + 9] & 0x80) != 0 ? 3u << ((b[at + 9] & 7) + 1) : 0);
      if (codeSize >= b.size() || b[codeSize] < 2 || b[codeSize] > 8) return "a GIF image of a code size no GIF uses";
      if (!validGifCodes(b, codeSize)) return "a GIF image whose data names codes it has not made";
      if (width > size->width) size->width = width;
      if (height > size->height) size->height = height;
      return "";
    }
    if (b[at] != 0x21) return "a GIF with a block of unknown kind before its first image";
    // SDL_image reads a graphic control extension's first sub-block as its
    // 4 bytes whatever its size says, so only that size matches the walk here.
    if (at + 2 < b.size() && b[at + 1] == 0xF9 && b[at + 2] != 4)
      return "a GIF with a damaged graphic control extension";
    at += 2;  // The extension's introducer and label, then its sub-blocks
    while (at < b.size() && b[at] != 0) at += b[at] + 1u;
    ++at;
  }
  return "the file ends before the GIF's first image";
}

// The frame header: the first start-of-frame marker (0xC0-0xCF but for
// 0xC4, 0xC8 and 0xCC, which are tables).
std::string jpegSize(const Bytes& b, DeclaredSize* size) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return "a JPEG with a damaged marker";
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return "a JPEG without a frame header before its data";
    const std::uint32_t length = bigEndian(b, at + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) break;
      size->height = bigEndian(b, at + 5, 2);
      size->width = bigEndian(b, at + 7, 2);
      return "";
    }
    at += 2 + length;
  }
  return "the file ends before the JPEG's frame header";
}

std::string pcxSize(const Bytes& b, DeclaredSize* size) {
  if (b.size() < 128) return "the file ends inside the PCX header";
  const std::int64_t width = std::int64_t(littleEndian(b, 8, 2)) - littleEndian(b, 4, 2) + 1;
  const std::int64_t height = std::int64_t(littleEndian(b, 10, 2)) - littleEndian(b, 6, 2) + 1;
  const int bits = b[3] * b[65];  // Bits per pixel per plane, times the planes
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return "a PCX layout SDL_image does not read";
  // Each plane's line holds the header's bytes per line; SDL_image copies that many.
  const std::int64_t lineBytes = littleEndian(b, 66, 2);
  if (width <= 0 || height <= 0) return "the PCX header declares no pixels";
  if (lineBytes * 8 < width * b[3] || lineBytes > width * 4 + 8) return "the PCX header's bytes per line do not fit its width";
  size->width = width;
  size->height = height;
  return "";
}

// "P1" to "P6", then width and height as decimal numbers between blanks and comments.
std::string pnmSize(const Bytes& b, DeclaredSize* size) {
  std::size_t at = 2;
  std::int64_t numbers[2];
  for (std::int64_t& number : numbers) {
    while (at < b.size() && (std::isspace(b[at]) || b[at] == '#')) {
      if (b[at] == '#')
        while (at < b.size() && b[at] != '\n') ++at;
      else
        ++at;
    }
    if (at >= b.size() || !std::isdigit(b[at])) return "a PNM header without its size";
    number = 0;
    while (at < b.size() && std::isdigit(b[at]) && number <= 0xFFFFFFF) number = number * 10 + (b[at++] - '0');
  }
  size->width = numbers[0];
  size->height = numbers[1];
  return "";
}

std::string tgaSize(const Bytes& b, DeclaredSize* size) {
  if (b.size() < 18) return "the file ends inside the TGA header";
  size->width = littleEndian(b, 12, 2);
  size->height = littleEndian(b, 14, 2);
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
