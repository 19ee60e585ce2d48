#include "framework/image/detail/bitmap_header.h"

#include <climits>
#include <cstddef>

namespace framework::detail {

namespace {

std::uint32_t littleEndian(const Uint8* bytes, int count) {
  std::uint32_t value = 0;
  for (int k = 0; k < count; ++k) value |= static_cast<std::uint32_t>(bytes[k]) << (8 * k);
  return value;
}

constexpr std::uint32_t uncompressed = 0, rle8 = 1, rle4 = 2, bitfields = 3;

bool validLayout(std::uint32_t bits, std::uint32_t compression) {
  switch (compression) {
    case uncompressed:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case rle8:
      return bits == 8;
    case rle4:
      return bits == 4;
    case bitfields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

}  // namespace

bool looksLikeBitmap(SDL_RWops* stream) {
  Uint8 signature[2] = {};
  const std::size_t read = SDL_RWread(stream, signature, 1, 2);
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  return read == 2 && signature[0] == 'B' && signature[1] == 'M';
}

// The decoders trust the header they read: fields past the end of a short file
// are used unset, declared sizes are allocated before any pixel is read, a
// palette is filled with as many colours as the header names, and a row too
// long for a surface's 16-bit pitch can come back as a surface with pitch 0
// and no room for its pixels. So the header is checked against the file
// first, with the sizes read the way the decoders read them.
std::string checkBitmapHeader(SDL_RWops* stream, BitmapHeader* header) {
  const long length = SDL_RWseek(stream, 0, RW_SEEK_END);
  Uint8 bytes[14 + 40 + 16] = {};
  const bool rewound = SDL_RWseek(stream, 0, RW_SEEK_SET) == 0;
  const std::size_t read = rewound ? SDL_RWread(stream, bytes, 1, sizeof bytes) : 0;
  if (length < 0 || SDL_RWseek(stream, 0, RW_SEEK_SET) != 0) return "cannot be read";
  if (read < 2 || bytes[0] != 'B' || bytes[1] != 'M') return "not a BMP file";
  if (read < 18) return "the file ends inside the BMP header";

  const std::uint32_t pixelOffset = littleEndian(bytes + 10, 4);
  const std::uint32_t infoSize = littleEndian(bytes + 14, 4);
  // The old core header has 16-bit sizes and no compression field; any other
  // header is read as its first 40 bytes.
  const bool core = infoSize == 12;
  const std::size_t headerEnd = 14 + (core ? 12 : 40);
  if (read < headerEnd) return "the file ends inside the BMP header";
  // The sizes as the decoders read them: unsigned 16-bit or signed 32-bit.
  auto size = [&](int coreAt, int at) -> std::int64_t {
    if (core) return littleEndian(bytes + coreAt, 2);
    return static_cast<std::int32_t>(littleEndian(bytes + at, 4));
  };
  const std::int64_t width = size(18, 18);
  std::int64_t height = size(20, 22);
  const std::uint32_t bits = littleEndian(bytes + (core ? 24 : 28), 2);
  const std::uint32_t compression = core ? uncompressed : littleEndian(bytes + 30, 4);
  const std::uint32_t colorsUsed = core ? 0 : littleEndian(bytes + 46, 4);

  if (!validLayout(bits, compression)) {
    return "BMP of " + std::to_string(bits) + " bits per pixel with compression " +
           std::to_string(compression) + ", a layout no BMP decoder here reads";
  }
  const bool gap = pixelOffset != 14 + infoSize;
  // The decoders read three colour masks after the header of these images.
  const bool masks = (bits == 16 || bits == 32) && (compression == bitfields || gap);
  if (masks && read < headerEnd + 12) return "the file ends inside the BMP colour masks";
  if (bits <= 8 && colorsUsed > (1u << bits)) {
    return "the header names " + std::to_string(colorsUsed) + " palette colours, more than " +
           std::to_string(1u << bits) + " bits per pixel hold";
  }
  // A negative height stores the rows top-down; it is negated, and the
  // smallest int has no negation.
  if (width < 0) return "the header declares a negative width";
  if (height == INT32_MIN) return "the header declares an impossible height";
  const bool topDown = height < 0;
  if (topDown) height = -height;
  // A decoded surface keeps its row length in 16 bits and its size in an int;
  // images of up to 8 bits per pixel decode to one byte per pixel.
  const std::int64_t surfaceBytes = bits <= 8 ? 1 : bits / 8;
  const std::int64_t pitch = (width * surfaceBytes + 3) / 4 * 4;
  const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
  if (pitch > 0xFFFF || rowBytes > 0xFFFF || pitch * height > INT_MAX || rowBytes * height > INT_MAX)
    return "the image is too large";
  const bool compressed = compression == rle8 || compression == rle4;
  const std::int64_t pixelBytes = compressed ? 0 : rowBytes * height;
  if (pixelOffset + pixelBytes > length) return "the header declares more pixel data than the file holds";

  header->pixelOffset = pixelOffset;
  header->bits = bits;
  header->compression = compression;
  header->width = width;
  header->height = height;
  header->topDown = topDown;
  header->colourTableBeforePixels = gap && compression == uncompressed;
  if (compression == bitfields) {
    for (int k = 0; k < 3; ++k) header->fileMasks[k] = littleEndian(bytes + headerEnd + 4 * k, 4);
    header->fileMasks[3] = infoSize >= 56 && read >= headerEnd + 16 ? littleEndian(bytes + headerEnd + 12, 4) : 0;
  }
  return "";
}

bool declaredMasks(const BitmapHeader& header, Uint32* red, Uint32* green, Uint32* blue, Uint32* alpha) {
  *alpha = 0;
  if (header.compression == bitfields) {
    *red = header.fileMasks[0];
    *green = header.fileMasks[1];
    *blue = header.fileMasks[2];
    *alpha = header.fileMasks[3];
    return true;
  }
  if (header.compression != uncompressed) return false;
  if (header.bits == 32) {
    *red = 0xFF0000;
    *green = 0xFF00;
    *blue = 0xFF;
    return true;
  }
  if (header.bits == 16) {
    *red = 0x7C00;
    *green = 0x3E0;
    *blue = 0x1F;
    return true;
  }
  return false;
}

}  // namespace framework::detail
