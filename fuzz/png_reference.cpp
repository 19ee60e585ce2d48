#include "png_reference.h"

#include <png.h>

#include <cstring>

#include "framework/display/detail/coordinates.h"

using framework::detail::largestSurfaceSide;

namespace {

// The file without its gAMA, sRGB and iCCP chunks. libpng's simplified API
// converts samples to sRGB by the file's gamma; without these chunks it takes
// 8-bit samples as sRGB already (16-bit ones too, with PNG_IMAGE_FLAG_16BIT_sRGB)
// and leaves them as they are. Empty when a chunk runs past the end: libpng
// would allocate what its length says, up to 2 GB (the loaders refuse such
// files before decoding).
std::vector<std::uint8_t> withoutGammaChunks(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + 8);
  std::size_t at = 8;
  while (at + 12 <= size) {
    const std::size_t length = std::size_t{data[at]} << 24 | std::size_t{data[at + 1]} << 16 |
                               std::size_t{data[at + 2]} << 8 | data[at + 3];
    if (length > size - at - 12) return {};
    const char* type = reinterpret_cast<const char*>(data + at + 4);
    const bool gamma = std::memcmp(type, "gAMA", 4) == 0 || std::memcmp(type, "sRGB", 4) == 0 ||
                       std::memcmp(type, "iCCP", 4) == 0;
    if (!gamma) bytes.insert(bytes.end(), data + at, data + at + 12 + length);
    at += 12 + length;
  }
  bytes.insert(bytes.end(), data + at, data + size);
  return bytes;
}

}  // namespace

bool isPng(const std::uint8_t* data, std::size_t size) {
  return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool decodePngReference(const std::uint8_t* data, std::size_t size, std::int64_t pixelLimit,
                        PngReference* reference) {
  if (!isPng(data, size)) return false;
  const std::vector<std::uint8_t> bytes = withoutGammaChunks(data, size);
  if (bytes.empty()) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // The loaders' own limits: at most the longest surface row each way and pixelLimit in all.
  if (image.width == 0 || image.height == 0 || image.width > largestSurfaceSide || image.height > largestSurfaceSide ||
      std::int64_t{image.width} * image.height > pixelLimit) {
    png_image_free(&image);
    return false;
  }
  reference->width = static_cast<int>(image.width);
  reference->height = static_cast<int>(image.height);
  reference->sixteenBit = (image.format & PNG_FORMAT_FLAG_LINEAR) != 0;
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  image.format = PNG_FORMAT_BGRA;
  std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, samples.data(), 0, nullptr)) return false;
  reference->pixels.resize(samples.size() / 4);
  for (std::size_t i = 0; i < reference->pixels.size(); ++i)
    reference->pixels[i] = std::uint32_t{samples[4 * i + 3]} << 24 | std::uint32_t{samples[4 * i + 2]} << 16 |
                           std::uint32_t{samples[4 * i + 1]} << 8 | samples[4 * i];
  return true;
}
