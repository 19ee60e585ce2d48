// giflib rather than SDL_image for GIF: SDL_image's decoder loses half an image after two
// clear codes in a row and returns the first image alone, at (0, 0), whatever its place on
// the screen.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "framework/display/detail/surface.h"
#include "framework/image/detail/own_decoders.h"

namespace framework::detail {
namespace {

struct Reader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at;
};

int readBytes(GifFileType* gif, GifByteType* out, int count) {
  Reader* reader = static_cast<Reader*>(gif->UserData);
  const std::size_t left = reader->bytes->size() - reader->at;
  const std::size_t taken = std::min(left, static_cast<std::size_t>(count));
  std::memcpy(out, reader->bytes->data() + reader->at, taken);
  reader->at += taken;
  return static_cast<int>(taken);
}

std::string giflibProblem(int error) {
  const char* text = GifErrorString(error);
  return std::string("a GIF that giflib cannot decode: ") + (text != nullptr ? text : "unknown error");
}

// The transparent index a graphic control extension names, else -1; its sub-blocks skipped.
bool readExtension(GifFileType* gif, int* transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4)
    *transparent = (block[1] & 1) != 0 ? block[4] : -1;
  while (block != nullptr)
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  return true;
}

// The rows of the image in the order they are stored: an interlaced image stores every
// 8th row from 0, every 8th from 4, every 4th from 2, then every 2nd from 1.
std::vector<int> storedRows(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
  return rows;
}

// The first image onto a screen-sized surface; empty when it decodes, else the reason.
std::string readFirstImage(GifFileType* gif, int transparent, SDL_Surface** screen) {
  const GifImageDesc& image = gif->Image;
  if (image.Left < 0 || image.Top < 0 || image.Width <= 0 || image.Height <= 0) return "the GIF's first image has no pixels";
  const int width = std::max(gif->SWidth, image.Left + image.Width);
  const int height = std::max(gif->SHeight, image.Top + image.Height);
  const ColorMapObject* map = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
  *screen = newArgbSurface(width, height);
  if (*screen == nullptr) return std::string("out of memory: ") + SDL_GetError();
  std::vector<GifPixelType> line(static_cast<std::size_t>(image.Width));
  for (int y : storedRows(image.Height, image.Interlace)) {
    if (DGifGetLine(gif, line.data(), image.Width) == GIF_ERROR) return giflibProblem(gif->Error);
    Uint32* row = surfaceRow(*screen, image.Top + y) + image.Left;
    for (int x = 0; x < image.Width; ++x) {
      const int index = line[static_cast<std::size_t>(x)];
      if (index == transparent) continue;
      // An index past the colour table (or without one) is black.
      Uint32 word = 0xFF000000u;
      if (map != nullptr && index < map->ColorCount) {
        const GifColorType& c = map->Colors[index];
        word |= static_cast<Uint32>(c.Red) << 16 | static_cast<Uint32>(c.Green) << 8 | c.Blue;
      }
      row[x] = word;
    }
  }
  return "";
}

}  // namespace

SDL_Surface* decodeGif(const std::vector<std::uint8_t>& bytes, std::string* problem) {
  Reader reader{&bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, readBytes, &error);
  if (gif == nullptr) {
    *problem = giflibProblem(error);
    return nullptr;
  }
  int transparent = -1;
  SDL_Surface* screen = nullptr;
  for (GifRecordType record = UNDEFINED_RECORD_TYPE; problem->empty() && screen == nullptr;) {
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) {
      *problem = giflibProblem(gif->Error);
    } else if (record == EXTENSION_RECORD_TYPE) {
      if (!readExtension(gif, &transparent)) *problem = giflibProblem(gif->Error);
    } else if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) *problem = giflibProblem(gif->Error);
      else *problem = readFirstImage(gif, transparent, &screen);
    } else {
      *problem = "the GIF ends at its trailer before any image";
    }
  }
  DGifCloseFile(gif, &error);
  if (!problem->empty() && screen != nullptr) {
    SDL_FreeSurface(screen);
    screen = nullptr;
  }
  return screen;
}

}  // namespace framework::detail
