#include <SDL.h>
#include <png.h>

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "framework/display/display.h"
#include "framework/display/detail/surface.h"

using namespace framework::detail;

namespace {

bool endsWithPng(const char* fileName) {
  const std::size_t length = std::strlen(fileName);
  if (length < 4) return false;
  const char* suffix = fileName + length - 4;
  return suffix[0] == '.' && std::tolower(static_cast<unsigned char>(suffix[1])) == 'p' &&
         std::tolower(static_cast<unsigned char>(suffix[2])) == 'n' &&
         std::tolower(static_cast<unsigned char>(suffix[3])) == 'g';
}

// libpng reports errors by a long jump back to the setjmp in writePngRows;
// nothing with a destructor lives between the two.
bool writePngRows(std::FILE* file, png_structp png, png_infop info, const std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(screenWidth), static_cast<png_uint_32>(screenHeight),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  return true;
}

// The screen as 8-bit RGB, each word read through the surface's format.
bool writePng(const char* fileName) {
  if (screenWidth <= 0 || screenHeight <= 0) return false;
  std::vector<png_byte> bytes(static_cast<std::size_t>(screenWidth) * screenHeight * 3);
  std::vector<png_bytep> rows(static_cast<std::size_t>(screenHeight));
  for (int y = 0; y < screenHeight; ++y) {
    png_bytep row = bytes.data() + static_cast<std::size_t>(y) * screenWidth * 3;
    rows[y] = row;
    const Uint32* words = screenRow(y);
    for (int x = 0; x < screenWidth; ++x, row += 3)
      SDL_GetRGB(words[x], screenSurface->format, &row[0], &row[1], &row[2]);
  }
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool written = info != nullptr && writePngRows(file, png, info, rows);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool saveScreenshot(const char* fileName) {
  if (screenSurface == nullptr || fileName == nullptr) return false;
  // Write to a private file beside the target and rename it into place, so a
  // failed write never leaves a half-written file under the requested name.
  std::string temporary = std::string(fileName) + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  close(descriptor);
  const bool written = endsWithPng(fileName) ? writePng(temporary.c_str())
                                             : SDL_SaveBMP(screenSurface, temporary.c_str()) == 0;
  const bool saved = written && std::rename(temporary.c_str(), fileName) == 0;
  if (!saved) std::remove(temporary.c_str());
  return saved;
}
