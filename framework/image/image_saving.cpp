/*
 * Saves a picture as PNG or BMP, chosen by the file name's ending. saveImagePixels wraps a
 * column-major array in a row source, saveWordRows checks the name and size, and the chosen writer
 * pulls one row of words at a time, so the whole picture is never copied. The writer fills a
 * temporary file, which takes the target's name only after a complete write. A refused or failed
 * save sets the image error and returns false; success clears it.
 */
#include "framework/image/detail/image_saving.h"

#include <png.h>

#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "framework/image/detail/image_error.h"
#include "framework/image/image.h"

namespace framework::detail {

namespace {

// The largest picture saved: 1 GiB of words.
constexpr std::int64_t maximumSavedBytes = std::int64_t{1} << 30;

// libpng reports errors by a long jump back to the setjmp here; nothing with
// a destructor lives between the two.
bool writePngRows(std::FILE* file, png_structp png, png_infop info, const WordRowSource& rows, int width,
                  int height, bool withAlpha, std::uint32_t* words, png_bytep bytes) {
  // Gives 0 on the first pass. A libpng call below that fails comes back here with a non-zero
  // value; the row buffers belong to writePng, so they are still freed.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const int channels = withAlpha ? 4 : 3;
  for (int y = 0; y < height; ++y) {
    rows(y, words);
    for (int x = 0; x < width; ++x) {
      png_bytep pixel = bytes + static_cast<std::ptrdiff_t>(x) * channels;
      // PNG wants red, green, blue, alpha, while the word holds alpha in its top byte: 0x80FF4020
      // becomes FF 40 20 80.
      pixel[0] = static_cast<png_byte>(words[x] >> 16);
      pixel[1] = static_cast<png_byte>(words[x] >> 8);
      pixel[2] = static_cast<png_byte>(words[x]);
      if (withAlpha) pixel[3] = static_cast<png_byte>(words[x] >> 24);
    }
    png_write_row(png, bytes);
  }
  png_write_end(png, nullptr);
  return true;
}

bool writePng(const char* fileName, const WordRowSource& rows, int width, int height, bool withAlpha) {
  // Both buffers are made before the file is opened, so a failed allocation cannot leave it open.
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width));
  std::vector<png_byte> bytes(static_cast<std::size_t>(width) * (withAlpha ? 4 : 3));
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // If either libpng structure could not be made, info is null and the writing is skipped, but the
  // cleanup below still runs.
  const bool written =
      info != nullptr && writePngRows(file, png, info, rows, width, height, withAlpha, words.data(), bytes.data());
  png_destroy_write_struct(&png, &info);
  // The close comes first in the test so that it happens even after a failed write. It also
  // flushes buffered bytes, so a full disk may show up only here.
  return std::fclose(file) == 0 && written;
}

void putLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
  for (int k = 0; k < count; ++k) bytes.push_back(static_cast<unsigned char>(value >> (8 * k)));
}

// The file and info headers: a 40-byte BITMAPINFOHEADER for 24 bits, a
// 108-byte BITMAPV4HEADER with the four channel masks for 32 bits.
std::vector<unsigned char> bitmapHeaders(int width, int height, bool withAlpha, std::uint32_t imageBytes) {
  // The pixels start right after the headers, at byte 14 + 40 = 54 or 14 + 108 = 122.
  const std::uint32_t infoSize = withAlpha ? 108 : 40;
  std::vector<unsigned char> bytes;
  bytes.push_back('B');
  bytes.push_back('M');
  putLittleEndian(bytes, 14 + infoSize + imageBytes, 4);
  putLittleEndian(bytes, 0, 4);
  putLittleEndian(bytes, 14 + infoSize, 4);
  putLittleEndian(bytes, infoSize, 4);
  putLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  putLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);  // Positive: bottom row first
  putLittleEndian(bytes, 1, 2);
  putLittleEndian(bytes, withAlpha ? 32 : 24, 2);
  putLittleEndian(bytes, withAlpha ? 3 : 0, 4);  // BI_BITFIELDS or BI_RGB
  putLittleEndian(bytes, imageBytes, 4);
  putLittleEndian(bytes, 2835, 4);  // 72 dots per inch
  putLittleEndian(bytes, 2835, 4);
  putLittleEndian(bytes, 0, 4);
  putLittleEndian(bytes, 0, 4);
  if (withAlpha) {
    for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) putLittleEndian(bytes, mask, 4);
    putLittleEndian(bytes, 0x73524742u, 4);  // 'sRGB'
    // 74 bytes are written by now; the zeros fill the header up to the 122 declared as the pixel
    // offset.
    bytes.resize(14 + infoSize, 0);          // No end points or gamma
  }
  return bytes;
}

bool writeBitmap(const char* fileName, const WordRowSource& rows, int width, int height, bool withAlpha) {
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3)
  // / 4 * 4 gives 16. The padding stays zero because the pixel loop never reaches it.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * (withAlpha ? 4 : 3) + 3) / 4 * 4;
  const std::vector<unsigned char> headers =
      bitmapHeaders(width, height, withAlpha, static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(height)));
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width));
  std::vector<unsigned char> bytes(rowBytes, 0);
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(headers.data(), 1, headers.size(), file) == headers.size();
  // Rows are asked for from the last to the first, unlike in writePngRows, so a row source must
  // serve them in either order.
  for (int y = height - 1; y >= 0 && written; --y) {
    rows(y, words.data());
    unsigned char* pixel = bytes.data();
    for (int x = 0; x < width; ++x) {
      *pixel++ = static_cast<unsigned char>(words[x]);
      *pixel++ = static_cast<unsigned char>(words[x] >> 8);
      *pixel++ = static_cast<unsigned char>(words[x] >> 16);
      if (withAlpha) *pixel++ = static_cast<unsigned char>(words[x] >> 24);
    }
    written = std::fwrite(bytes.data(), 1, rowBytes, file) == rowBytes;
  }
  return std::fclose(file) == 0 && written;
}

}  // namespace

// Letter case is ignored, and ".png" alone counts. The casts matter because tolower is undefined
// for negative char values.
bool endsWithPng(const char* fileName) {
  const std::size_t length = std::strlen(fileName);
  if (length < 4) return false;
  const char* suffix = fileName + length - 4;
  return suffix[0] == '.' && std::tolower(static_cast<unsigned char>(suffix[1])) == 'p' &&
         std::tolower(static_cast<unsigned char>(suffix[2])) == 'n' &&
         std::tolower(static_cast<unsigned char>(suffix[3])) == 'g';
}

// The temporary lies beside the target, so the rename stays within one directory and a failed
// write leaves an existing file as it was.
bool writeThroughTemporary(const char* fileName, const std::function<bool(const char* temporary)>& write) {
  std::string temporary = std::string(fileName) + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  // The mask can be read only by setting it, so it is put back at once. mkstemp makes a file only
  // its owner can open; this gives it the usual rights, such as 0644 under a mask of 022.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  close(descriptor);
  // The write callback must have closed the file by the time it returns, since the rename follows
  // directly.
  const bool saved = write(temporary.c_str()) && std::rename(temporary.c_str(), fileName) == 0;
  if (!saved) std::remove(temporary.c_str());
  return saved;
}

bool saveWordRows(const WordRowSource& rows, int width, int height, bool withAlpha, const char* fileName) {
  if (fileName == nullptr) {
    setImageError(fileName, "no file name to save to");
    return false;
  }
  // 16384 x 16384 is exactly 1 GiB and still passes. A padded 24-bit row is never longer than 4
  // bytes a pixel, so the limit also keeps the BMP's sizes within their 32-bit fields.
  if (width <= 0 || height <= 0 || std::int64_t{width} * height * 4 > maximumSavedBytes) {
    setImageError(fileName, "cannot save a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                                " pixels (sizes 1 or more, at most 1 GiB of pixels)");
    return false;
  }
  // Tested on the final name, as the temporary one ends in random characters.
  const bool png = endsWithPng(fileName);
  const bool saved = writeThroughTemporary(fileName, [&](const char* temporary) {
    return png ? writePng(temporary, rows, width, height, withAlpha)
               : writeBitmap(temporary, rows, width, height, withAlpha);
  });
  if (!saved) {
    setImageError(fileName, std::string("cannot write the file: ") + std::strerror(errno));
    return false;
  }
  clearImageError();
  return true;
}

}  // namespace framework::detail

bool saveImagePixels(const std::int32_t* pixels, int width, int height, const char* fileName) {
  using namespace framework::detail;
  // A null array with an empty size goes on to saveWordRows, which refuses the size before reading
  // any row.
  if (pixels == nullptr && width > 0 && height > 0) {
    setImageError(fileName, "no pixels to save (a null pointer)");
    return false;
  }
  // Gathers one row across the columns: with a height of 3, the pixel at x 2, y 1 is element 2 * 3
  // + 1 = 7. The array is borrowed and must outlive the call.
  const auto rows = [pixels, width, height](int y, std::uint32_t* row) {
    for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint32_t>(pixels[static_cast<std::ptrdiff_t>(x) * height + y]);
  };
  return saveWordRows(rows, width, height, true, fileName);
}
