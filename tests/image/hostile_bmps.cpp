#include "hostile_bmps.h"

#include <climits>

#include "bmp_writer.h"

namespace {

constexpr std::uint32_t uncompressed = 0, rle8 = 1, rle4 = 2, bitfields = 3, jpeg = 4;

// Every header field as it is written, whether it makes sense or not.
// with(&Header::field, value) returns a copy with that one field changed.
struct Header {
  std::int32_t width = 6, height = 4;
  std::uint16_t bits = 24;
  std::uint32_t compression = uncompressed;
  std::uint32_t infoSize = 40;       // 12: the old core header with 16-bit sizes
  std::vector<std::uint32_t> masks;  // Right after the first 40 bytes of the info header
  std::uint32_t colorsUsed = 0;
  std::uint32_t paletteEntries = 0;  // Written after the info header
  std::uint32_t imageSize = 0;
  std::size_t gap = 0;                 // Zero bytes between the palette and the pixels
  std::int64_t declaredOffset = -1;    // -1: the true offset of the pixels
  std::int64_t declaredFileSize = -1;  // -1: the true size
  int pixelRows = -1;                  // Rows of pixel data written; -1: |height|
  std::size_t trailing = 0;            // Bytes after the pixel data

  template <typename Field, typename Value>
  Header with(Field Header::*field, Value value) const {
    Header h = *this;
    h.*field = value;
    return h;
  }
};

// An image header of the given size and bit count, everything else plain.
Header image(std::int32_t width, std::int32_t height, std::uint16_t bits = 24) {
  Header h;
  h.width = width;
  h.height = height;
  h.bits = bits;
  return h;
}

// The header h with channels where the masks say.
Header masked(const Header& h, const std::vector<std::uint32_t>& masks) {
  return h.with(&Header::compression, bitfields).with(&Header::masks, masks);
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// The word of the test images at (x, y): its colour, and an alpha byte that
// 32-bit images keep.
std::uint32_t pixelWord(int x, int y) {
  return testColour(x, y) | static_cast<std::uint32_t>((x * 40 + y * 20 + 5) & 0xFF) << 24;
}

// Pixel data row by row as the file stores it. Whole-byte pixels take the low
// bytes of pixelWord; smaller ones just a byte pattern.
void putPixels(std::vector<std::uint8_t>& out, const Header& h) {
  const std::int64_t width = h.width < 0 ? -static_cast<std::int64_t>(h.width) : h.width;
  const std::int64_t rowBytes = (width * h.bits + 31) / 32 * 4;
  const int rows = h.pixelRows >= 0 ? h.pixelRows : (h.height < 0 ? -h.height : h.height);
  for (int row = 0; row < rows; ++row) {
    const int y = h.height < 0 ? row : rows - 1 - row;
    for (std::int64_t i = 0; i < rowBytes; ++i) {
      const int bytesPerPixel = h.bits / 8;
      std::uint8_t byte = static_cast<std::uint8_t>(i * 37 + y * 11);
      if (h.bits % 8 == 0 && bytesPerPixel <= 4 && i < width * bytesPerPixel) {
        const int x = static_cast<int>(i / bytesPerPixel);
        byte = static_cast<std::uint8_t>(pixelWord(x, y) >> (8 * (i % bytesPerPixel)));
      }
      out.push_back(byte);
    }
  }
}

// The file for h; pixelOffset receives where its pixel data starts.
std::vector<std::uint8_t> bmp(const Header& h, std::size_t* pixelOffset = nullptr) {
  std::vector<std::uint8_t> out{'B', 'M'};
  put32(out, 0);  // File size, set below
  put32(out, 0);
  put32(out, 0);  // Pixel offset, set below
  put32(out, h.infoSize);
  if (h.infoSize == 12) {
    put16(out, static_cast<std::uint32_t>(h.width));
    put16(out, static_cast<std::uint32_t>(h.height));
    put16(out, 1);
    put16(out, h.bits);
  } else {
    put32(out, static_cast<std::uint32_t>(h.width));
    put32(out, static_cast<std::uint32_t>(h.height));
    put16(out, 1);
    put16(out, h.bits);
    put32(out, h.compression);
    put32(out, h.imageSize);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, h.colorsUsed);
    put32(out, 0);
  }
  for (std::uint32_t mask : h.masks) put32(out, mask);
  while (h.infoSize > 40 && h.infoSize < 4096 && out.size() < 14 + h.infoSize) out.push_back(0);
  for (std::uint32_t i = 0; i < h.paletteEntries; ++i) put32(out, (i * 0x010101u) & 0xFFFFFF);
  out.insert(out.end(), h.gap, 0);
  const std::size_t offset = out.size();
  if (pixelOffset != nullptr) *pixelOffset = offset;
  putPixels(out, h);
  out.insert(out.end(), h.trailing, 0x77);
  set32(out, 2,
        static_cast<std::uint32_t>(h.declaredFileSize >= 0 ? h.declaredFileSize : out.size()));
  set32(out, 10, static_cast<std::uint32_t>(h.declaredOffset >= 0 ? h.declaredOffset : offset));
  return out;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// The pixels of a file made by bmp(h), at the offset the file declares.
PixelLayout layoutOf(const Header& h) {
  PixelLayout layout;
  layout.width = h.width;
  layout.height = h.height < 0 ? -h.height : h.height;
  layout.topDown = h.height < 0;
  layout.bytesPerPixel = h.bits / 8;
  bmp(h, &layout.offset);
  if (h.declaredOffset >= 0) layout.offset = static_cast<std::size_t>(h.declaredOffset);
  return layout;
}

HostileBmp loads(const std::string& name, const Header& h) {
  return {name, bmp(h), Outcome::loads, layoutOf(h)};
}
HostileBmp either(const std::string& name, const Header& h) {
  return {name, bmp(h), Outcome::either, layoutOf(h)};
}
HostileBmp refused(const std::string& name, std::vector<std::uint8_t> bytes) {
  return {name, std::move(bytes), Outcome::refused, PixelLayout()};
}
HostileBmp refused(const std::string& name, const Header& h) { return refused(name, bmp(h)); }

}  // namespace

std::vector<HostileBmp> hostileBmps() {
  const Header plain = image(6, 4);
  const std::vector<std::uint8_t> plainBytes = bmp(plain);
  const std::vector<std::uint32_t> standardMasks = {0xFF0000, 0xFF00, 0xFF};
  const std::vector<std::uint32_t> alphaMasks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  const std::vector<std::uint32_t> masks565 = {0xF800, 0x7E0, 0x1F};
  const std::vector<std::uint32_t> swappedMasks = {0xFF, 0xFF00, 0xFF0000};
  std::vector<HostileBmp> files = {
      // Images that load.
      loads("plain_24.bmp", plain),
      loads("odd_width_24.bmp", image(3, 5)),
      loads("one_pixel_32.bmp", image(1, 1, 32)),
      loads("alpha_32.bmp", image(5, 3, 32)),
      loads("top_down_24.bmp", image(7, -5)),
      loads("top_down_32.bmp", image(4, -6, 32)),
      loads("core_header_24.bmp", image(5, 3).with(&Header::infoSize, 12)),
      loads("bitfields_32.bmp", masked(image(4, 3, 32), standardMasks)),
      loads("v5_header_alpha_top_down_32.bmp",
            masked(image(6, -3, 32).with(&Header::infoSize, 124), alphaMasks)),
      loads("gap_before_pixels_24.bmp", plain.with(&Header::gap, 100)),
      // A colour table between header and pixels of an uncompressed 32-bit
      // image: classic SDL 1.2 reads its first entries as colour masks.
      loads("colour_table_before_pixels_32.bmp", image(6, 4, 32).with(&Header::paletteEntries, 16)),
      loads("trailing_bytes_24.bmp", plain.with(&Header::trailing, 64)),
      loads("declared_file_size_wrong.bmp", plain.with(&Header::declaredFileSize, 0xFFFFFFFF)),
      loads("declared_image_size_huge.bmp", plain.with(&Header::imageSize, 0xFFFFFFF0)),
      loads("colors_used_huge_24.bmp", plain.with(&Header::colorsUsed, 0xFFFFFFFF)),
      loads("colors_used_huge_32.bmp", image(6, 4, 32).with(&Header::colorsUsed, 100000)),
      // Information headers of other sizes: SDL reads the first 40 bytes of any but the core one.
      either("info_size_zero.bmp", plain.with(&Header::infoSize, 0)),
      either("info_size_huge.bmp", plain.with(&Header::infoSize, 0xFFFFFFF0)),
      // Zero sizes: nothing of the image to copy.
      either("zero_width.bmp", image(0, 4)),
      either("zero_height.bmp", image(6, 0)),
      either("zero_width_and_height.bmp", image(0, 0)),
      either("zero_height_32.bmp", image(6, 0, 32)),
      // Pixels said to start inside the headers.
      either("offset_into_headers_24.bmp", image(2, 2).with(&Header::declaredOffset, 0)),
      either("offset_inside_file_header.bmp", image(2, 2).with(&Header::declaredOffset, 9)),
      // Bit counts that no BMP uses.
      refused("bits_0.bmp", image(6, 4, 0)),
      refused("bits_7.bmp", image(6, 4, 7)),
      refused("bits_40.bmp", image(3, 2, 40)),
      refused("bits_64.bmp", image(3, 2, 64)),
      refused("bits_65535.bmp", image(1, 1, 65535)),
      // Palette and 16-bit images: fewer than 3 bytes per pixel.
      refused("palette_8.bmp", image(6, 4, 8).with(&Header::paletteEntries, 256)),
      refused("palette_4.bmp", image(6, 4, 4).with(&Header::paletteEntries, 16)),
      refused("palette_1.bmp", image(6, 4, 1).with(&Header::paletteEntries, 2)),
      refused("palette_8_colors_used_300.bmp",
              image(6, 4, 8).with(&Header::colorsUsed, 300).with(&Header::paletteEntries, 300)),
      refused("palette_8_colors_used_huge.bmp", image(6, 4, 8)
                                                    .with(&Header::colorsUsed, 0x7FFFFFFF)
                                                    .with(&Header::paletteEntries, 256)),
      refused("palette_1_colors_used_256.bmp",
              image(6, 4, 1).with(&Header::colorsUsed, 256).with(&Header::paletteEntries, 256)),
      refused("rgb_555_16.bmp", image(6, 4, 16)),
      refused("bitfields_565_16.bmp", masked(image(6, 4, 16), masks565)),
      // Compressed images, which SDL does not read.
      refused("rle8.bmp",
              image(6, 4, 8).with(&Header::compression, rle8).with(&Header::paletteEntries, 256)),
      refused("rle4.bmp",
              image(6, 4, 4).with(&Header::compression, rle4).with(&Header::paletteEntries, 16)),
      refused("rle8_at_24_bits.bmp", plain.with(&Header::compression, rle8)),
      refused("rle8_at_4_bits.bmp",
              image(6, 4, 4).with(&Header::compression, rle8).with(&Header::paletteEntries, 16)),
      refused("rle4_at_8_bits.bmp",
              image(6, 4, 8).with(&Header::compression, rle4).with(&Header::paletteEntries, 256)),
      refused("jpeg_compression.bmp", plain.with(&Header::compression, jpeg)),
      // Truncated headers and pixel data.
      refused("empty.bmp", std::vector<std::uint8_t>()),
      refused("truncated_at_1.bmp", cut(plainBytes, 1)),
      refused("truncated_at_2.bmp", cut(plainBytes, 2)),
      refused("truncated_at_6.bmp", cut(plainBytes, 6)),
      refused("truncated_at_14.bmp", cut(plainBytes, 14)),
      refused("truncated_at_18.bmp", cut(plainBytes, 18)),
      refused("truncated_at_30.bmp", cut(plainBytes, 30)),
      refused("truncated_at_53.bmp", cut(plainBytes, 53)),
      refused("truncated_before_pixels.bmp", cut(plainBytes, 54)),
      refused("truncated_pixels_half.bmp", cut(plainBytes, 54 + 36)),
      refused("truncated_pixels_one_byte_short.bmp", cut(plainBytes, plainBytes.size() - 1)),
      refused("truncated_core_header.bmp", cut(bmp(plain.with(&Header::infoSize, 12)), 22)),
      refused("truncated_masks_32.bmp",
              cut(bmp(masked(image(6, 4, 32), standardMasks)), 60)),
      refused("not_bm.bmp",
              [&] {
                std::vector<std::uint8_t> bytes = plainBytes;
                bytes[1] = 'A';
                return bytes;
              }()),
      // Declared sizes far beyond the data, and negative ones.
      refused("huge_width_24.bmp",
              image(100000, 1).with(&Header::pixelRows, 0).with(&Header::trailing, 64)),
      refused("huge_height_24.bmp", image(1, 100000000).with(&Header::pixelRows, 2)),
      refused("huge_width_and_height.bmp", image(INT_MAX, INT_MAX).with(&Header::pixelRows, 0)),
      refused("height_int_min.bmp", image(1, INT_MIN).with(&Header::pixelRows, 1)),
      refused("width_int_min.bmp", image(INT_MIN, 1).with(&Header::pixelRows, 0)),
      refused("row_too_long_for_sdl_pitch_32.bmp", image(20000, 2, 32)),
      refused("rows_times_pitch_wraps_32.bmp",
              image(1, (1 << 30) + 1, 32).with(&Header::pixelRows, 4)),
      refused("negative_width.bmp", image(-6, 4)),
      refused("negative_width_and_height.bmp", image(-6, -4)),
      refused("core_header_huge.bmp",
              image(0xFFFF, 0xFFFF).with(&Header::infoSize, 12).with(&Header::pixelRows, 1)),
      refused("offset_beyond_end.bmp", plain.with(&Header::declaredOffset, 0x7FFFFFF0)),
      refused("offset_4g.bmp", plain.with(&Header::declaredOffset, 0xFFFFFFFF)),
      // Found by fuzzing. Bit counts that no BMP uses got past SDL's own size
      // checks: a row longer than its 16-bit pitch came back as a surface with
      // pitch 0 and a 1-byte buffer, read far past its end; rows times pitch
      // overflowed SDL's int into a huge allocation.
      refused("bits_256_row_beyond_sdl_pitch.bmp",
              image(2100, 2, 256).with(&Header::pixelRows, 0)),
      refused("bits_257_size_overflows_int.bmp",
              image(12288, 44544, 257).with(&Header::pixelRows, 0)),
      // A core header cut inside its bit count, which SDL then used unset.
      refused("truncated_core_header_bit_count.bmp",
              {'B',  'M', 0x6a, 0, 0, 0, 0,    0,    0, 0,    0x1a, 0x01,
               0x04, 0,   0x0c, 0, 0, 0, 0x06, 0x2b, 0, 0x04, 0}),
  };
  // Masks that put blue in the low byte of a pixel and red in the third.
  HostileBmp swapped = loads("bitfields_swapped_32.bmp", masked(image(6, 4, 32), swappedMasks));
  swapped.layout.redShift = 0;
  swapped.layout.blueShift = 16;
  files.push_back(swapped);
  return files;
}
