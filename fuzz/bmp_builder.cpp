#include "bmp_builder.h"

#include <algorithm>

namespace {

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void u16(std::uint32_t value) {
    for (int k = 0; k < 2; ++k) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  }
  void u32(std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  }
  void put32(std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes_[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

// A field that is honest most of the time and otherwise any value.
std::uint32_t fieldOr(FuzzedDataProvider& input, std::uint32_t honest, bool& stillHonest) {
  if (input.ConsumeIntegralInRange(0, 3) != 3) return honest;
  stillHonest = false;
  return input.ConsumeIntegral<std::uint32_t>();
}

// A side of a few pixels, or, now and then, any value at all.
std::int32_t consumeSide(FuzzedDataProvider& input, int low, int high, bool& honest) {
  if (input.ConsumeIntegralInRange(0, 31) != 31) return input.ConsumeIntegralInRange(low, high);
  honest = false;
  return input.ConsumeIntegral<std::int32_t>();
}

}  // namespace

BuiltBmp buildBmp(FuzzedDataProvider& input) {
  BuiltBmp built;
  built.honest = true;
  bool& honest = built.honest;
  std::vector<std::uint8_t>& bytes = built.bytes;
  Writer out(bytes);

  static const std::uint32_t infoSizes[] = {40, 40, 40, 12, 52, 56, 64, 108, 124};
  const std::uint32_t infoSize = input.PickValueInArray(infoSizes);
  const bool core = infoSize == 12;
  // Three files in four are of the kinds the loaders take, uncompressed or
  // with bit fields; the rest any bit count and compression SDL knows, or any value.
  std::uint32_t bits, compression;
  if (input.ConsumeIntegralInRange(0, 3) != 3) {
    bits = input.ConsumeBool() ? 24 : 32;
    compression = core || input.ConsumeIntegralInRange(0, 3) != 3 ? 0 : 3;
  } else {
    static const std::uint16_t bitCounts[] = {1, 4, 8, 16, 24, 32};
    static const std::uint32_t compressions[] = {0, 1, 2, 3, 4, 5, 6};
    bits = input.PickValueInArray(bitCounts);
    compression = core ? 0 : input.PickValueInArray(compressions);
    if (input.ConsumeIntegralInRange(0, 7) == 0) bits = input.ConsumeIntegral<std::uint16_t>();
    if (input.ConsumeIntegralInRange(0, 7) == 0) compression = input.ConsumeIntegral<std::uint32_t>();
  }
  if ((bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32)))
    honest = false;

  built.width = consumeSide(input, 0, 20, honest);
  built.height = consumeSide(input, core ? 0 : -20, 20, honest);
  if (built.width < 1 || built.height == 0) honest = false;
  if (core) {
    // The core header has unsigned 16-bit sizes, so no top-down rows.
    if (built.height < 0) honest = false;
    built.width = static_cast<std::uint16_t>(built.width);
    built.height = static_cast<std::uint16_t>(built.height);
  }
  const bool paletted = bits <= 8;
  const std::uint32_t paletteEntries = paletted ? 1u << bits : 0;
  const std::uint32_t colorsUsed = fieldOr(input, 0, honest);
  // Masks follow a 40-byte header of a bit-field image; larger headers hold them.
  const bool masksAfterHeader = !core && infoSize == 40 && compression == 3;

  // The file header, its sizes written once the file is complete.
  bytes.push_back('B');
  bytes.push_back('M');
  out.u32(0);
  out.u32(fieldOr(input, 0, honest));  // Reserved
  out.u32(0);

  out.u32(infoSize);
  if (core) {
    out.u16(static_cast<std::uint32_t>(built.width));
    out.u16(static_cast<std::uint32_t>(built.height));
    out.u16(fieldOr(input, 1, honest) & 0xFFFF);
    out.u16(bits);
  } else {
    out.u32(static_cast<std::uint32_t>(built.width));
    out.u32(static_cast<std::uint32_t>(built.height));
    out.u16(fieldOr(input, 1, honest) & 0xFFFF);
    out.u16(bits);
    out.u32(compression);
    out.u32(0);  // The image size, set below
    out.u32(fieldOr(input, 2835, honest));
    out.u32(fieldOr(input, 2835, honest));
    out.u32(colorsUsed);
    out.u32(fieldOr(input, 0, honest));
    // The masks of the larger headers, then whatever else they hold.
    for (std::uint32_t at = 40; at < infoSize; at += 4) {
      static const std::uint32_t standardMasks[] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
      const std::uint32_t index = (at - 40) / 4;
      out.u32(index < 4 ? fieldOr(input, standardMasks[index], honest)
                        : input.ConsumeIntegral<std::uint32_t>());
    }
  }
  if (masksAfterHeader) {
    out.u32(fieldOr(input, 0xFF0000, honest));
    out.u32(fieldOr(input, 0xFF00, honest));
    out.u32(fieldOr(input, 0xFF, honest));
  }
  const std::uint32_t paletteBytes =
      std::min<std::uint32_t>(paletteEntries, 256) * (core ? 3 : 4);
  for (std::uint32_t k = 0; k < paletteBytes; ++k)
    bytes.push_back(input.ConsumeIntegral<std::uint8_t>());

  // The pixels start where they are said to, after a gap, or anywhere.
  std::uint32_t offset = static_cast<std::uint32_t>(bytes.size());
  switch (input.ConsumeIntegralInRange(0, 15)) {
    case 13: {
      const int gap = input.ConsumeIntegralInRange(1, 64);
      bytes.insert(bytes.end(), gap, 0);
      offset += gap;
      // SDL reads the masks of a plain 32-bit image from the gap: then it must hold them.
      if (bits == 32 && compression == 0 && gap < 12) honest = false;
      break;
    }
    case 14:
      offset = input.ConsumeIntegral<std::uint32_t>() % 512;
      honest = false;
      break;
    case 15:
      offset = input.ConsumeIntegral<std::uint32_t>();
      honest = false;
      break;
    default:
      break;
  }

  // The rows the declared image needs, from the input and then a filler;
  // only a lying file is cut short.
  const std::int64_t width = built.width, height = built.height < 0 ? -std::int64_t{built.height}
                                                                    : built.height;
  // Sizes beyond a small image get a few bytes: no honest file is that large.
  const bool small = width >= 0 && width <= 4096 && height <= 4096;
  const std::int64_t rowBytes = small ? (width * bits + 31) / 32 * 4 : 0;
  const std::int64_t needed = small && rowBytes * height <= 4096 ? rowBytes * height : 64;
  const std::vector<std::uint8_t> pixels = input.ConsumeBytes<std::uint8_t>(needed);
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  for (std::int64_t k = pixels.size(); k < needed; ++k) bytes.push_back(static_cast<std::uint8_t>(k * 37));
  if (input.ConsumeIntegralInRange(0, 15) == 15) {
    const std::size_t cut = input.ConsumeIntegralInRange<std::size_t>(0, bytes.size());
    if (cut > 0) honest = false;
    bytes.resize(bytes.size() - cut);
  }

  if (bytes.size() >= 14) {
    out.put32(2, fieldOr(input, static_cast<std::uint32_t>(bytes.size()), honest));
    out.put32(10, offset);
  }
  // The image size is honest when 0 (SDL works it out) or the real one.
  if (!core && bytes.size() >= 38 && input.ConsumeBool())
    out.put32(34, fieldOr(input, static_cast<std::uint32_t>(rowBytes * height), honest));
  return built;
}
