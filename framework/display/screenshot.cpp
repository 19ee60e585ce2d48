/*
 * Saves the current drawing target as an image file. A canvas goes row by row to saveWordRows,
 * while the screen is written as PNG or BMP under a temporary name that writeThroughTemporary
 * supplies. For PNG, writePng first converts all pixels to RGB bytes in memory and only then opens
 * the file and hands libpng the row pointers.
 */
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "framework/display/display.h"
#include "framework/display/detail/surface.h"
#include "framework/image/detail/image_saving.h"

using namespace framework::detail;

namespace {

// libpng reports errors by a long jump back to the setjmp in writePngRows;
// nothing with a destructor lives between the two.
bool writePngRows(std::FILE* file, png_structp png, png_infop info, const std::vector<png_bytep>& rows) {
  // setjmp returns 0 when first called and nonzero when libpng jumps back, so any error in the
  // calls below ends here as false.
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
    // Rows point into bytes, which must therefore keep its size until writing ends. At width 320,
    // row 1 starts at byte 960.
    png_bytep row = bytes.data() + static_cast<std::size_t>(y) * screenWidth * 3;
    rows[y] = row;
    const Uint32* words = screenRow(y);
    for (int x = 0; x < screenWidth; ++x, row += 3)
      SDL_GetRGB(words[x], screenSurface->format, &row[0], &row[1], &row[2]);
  }
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // If either structure cannot be created, info is null and writePngRows is skipped, but the
  // cleanup below still runs.
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool written = info != nullptr && writePngRows(file, png, info, rows);
  png_destroy_write_struct(&png, &info);
  // fclose comes first so that the file is closed even after a failed write; its own result
  // catches data that could not be flushed.
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool saveScreenshot(const char* fileName) {
  if (!hasDrawTarget() || fileName == nullptr) return false;
  if (canvasIsTarget()) {
    // A canvas as the screen shows it: its colours without alpha.
    const auto rows = [](int y, std::uint32_t* row) { std::copy(screenRow(y), screenRow(y) + screenWidth, row); };
    return saveWordRows(rows, screenWidth, screenHeight, false, fileName);
  }
  return writeThroughTemporary(fileName, [fileName](const char* temporary) {
    // The format follows the name the caller asked for, not the temporary one.
    return endsWithPng(fileName) ? writePng(temporary) : SDL_SaveBMP(screenSurface, temporary) == 0;
  });
}
