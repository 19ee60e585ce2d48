// libpng rather than SDL_image for 16-bit RGB PNGs with a tRNS key: SDL_image drops each
// sample's low byte first and then compares the key's low bytes with the pixels' high ones.
// Here libpng turns the key into alpha on the full samples, then keeps the high bytes, as
// SDL_image does for every other 16-bit file; no gamma is applied, as there.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/own_decoders.h"

namespace framework::detail {
namespace {

struct Reader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at;
  std::string problem;
};

void readBytes(png_structp png, png_bytep out, png_size_t count) {
  Reader* reader = static_cast<Reader*>(png_get_io_ptr(png));
  if (reader->bytes->size() - reader->at < count) png_error(png, "the file ends inside the PNG");
  std::memcpy(out, reader->bytes->data() + reader->at, count);
  reader->at += count;
}

void onError(png_structp png, png_const_charp message) {
  static_cast<Reader*>(png_get_error_ptr(png))->problem = message;
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Each libpng call that may fail jumps back to the setjmp of its own small function, which
// holds nothing with a destructor and changes no local after it.
bool readHeader(png_structp png, png_infop info, Reader* reader) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, reader, readBytes);
  png_read_info(png, info);
  png_set_tRNS_to_alpha(png);
  png_set_strip_16(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(png_get_image_width(png, info)) * 4)
    png_error(png, "an unexpected PNG layout");
  return true;
}

bool readRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_image(png, rows);
  return true;
}

// The RGBA rows of the file as 0xAARRGGBB words.
SDL_Surface* surfaceOf(const std::vector<std::uint8_t>& rgba, int width, int height) {
  SDL_Surface* surface = newArgbSurface(width, height);
  if (surface == nullptr) return nullptr;
  const std::uint8_t* in = rgba.data();
  for (int y = 0; y < height; ++y) {
    Uint32* out = surfaceRow(surface, y);
    for (int x = 0; x < width; ++x, in += 4)
      out[x] = static_cast<Uint32>(in[3]) << 24 | static_cast<Uint32>(in[0]) << 16 | static_cast<Uint32>(in[1]) << 8 | in[2];
  }
  return surface;
}

}  // namespace

SDL_Surface* decodeKeyedPng(const std::vector<std::uint8_t>& bytes, std::string* problem) {
  Reader reader{&bytes, 0, "out of memory"};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onError, onWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> rgba;
  std::vector<png_bytep> rows;
  bool read = info != nullptr && readHeader(png, info, &reader);
  const int width = read ? static_cast<int>(png_get_image_width(png, info)) : 0;
  const int height = read ? static_cast<int>(png_get_image_height(png, info)) : 0;
  if (read) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) rows.push_back(&rgba[static_cast<std::size_t>(y) * width * 4]);
    read = readRows(png, rows.data());
  }
  png_destroy_read_struct(png != nullptr ? &png : nullptr, info != nullptr ? &info : nullptr, nullptr);
  SDL_Surface* surface = read ? surfaceOf(rgba, width, height) : nullptr;
  if (!read) *problem = "PNG that libpng cannot decode: " + reader.problem;
  else if (surface == nullptr) *problem = std::string("out of memory: ") + SDL_GetError();
  return surface;
}

}  // namespace framework::detail
