/*
 * Builds uncompressed BMP files in memory, byte by byte, and writes them out for the image tests.
 * The header fields, optional palette and pixel rows are appended in file order, so the order of
 * the put calls is the file layout. The 24-bit and 32-bit pixels come from testColour, which the
 * tests also call for their expected values.
 */
#include "bmp_writer.h"

#include <fstream>

namespace {

// Low byte first, as BMP requires: 0x1234 is stored as 34 12. Higher bits are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

// Gives 0x00RRGGBB, each channel wrapping at 256. Pixel (3, 5) has red 22, green 67 and blue 37,
// so 0x164325.
std::uint32_t testColour(int x, int y) {
  return (static_cast<std::uint32_t>(x * 7 + 1) & 0xFF) << 16 |
         (static_cast<std::uint32_t>(y * 13 + 2) & 0xFF) << 8 |
         (static_cast<std::uint32_t>(x * 3 + y * 5 + 3) & 0xFF);
}

void writeBmp(const std::string& fileName, int width, int height, int bitsPerPixel) {
  const int bytesPerPixel = bitsPerPixel / 8;
  // Rounds a row up to a multiple of 4 bytes: 10 pixels of 3 bytes are 30, stored as 32.
  const int rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
  const std::uint32_t paletteBytes = bitsPerPixel == 8 ? 256 * 4 : 0;
  // Pixels start at byte 54, or at 1078 after the 1024 byte palette of an 8-bit file.
  const std::uint32_t dataOffset = 14 + 40 + paletteBytes;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, dataOffset + rowBytes * height);
  put32(out, 0);
  put32(out, dataOffset);
  put32(out, 40);
  put32(out, width);
  put32(out, height);
  put16(out, 1);
  put16(out, bitsPerPixel);
  put32(out, 0);  // Uncompressed
  put32(out, rowBytes * height);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, bitsPerPixel == 8 ? 256 : 0);
  put32(out, 0);
  // A grey ramp: entry 5 is 0x050505.
  for (std::uint32_t i = 0; i < paletteBytes / 4; ++i) put32(out, i * 0x010101u);
  // A positive height in the header means the bottom row is stored first.
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < width; ++x) {
      if (bitsPerPixel == 8) {
        out.push_back(static_cast<std::uint8_t>((x + y) % 256));
        continue;
      }
      if (bitsPerPixel == 16) {
        put16(out, static_cast<std::uint32_t>(x + y) & 0x7FFF);
        continue;
      }
      const std::uint32_t c = testColour(x, y);
      out.push_back(c & 0xFF);
      out.push_back((c >> 8) & 0xFF);
      out.push_back((c >> 16) & 0xFF);
      if (bytesPerPixel == 4) out.push_back(0);
    }
    while (out.size() - rowStart < static_cast<std::size_t>(rowBytes)) out.push_back(0);
  }
  writeBytes(fileName, out);
}

void writeBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(fileName, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
