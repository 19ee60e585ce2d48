// Internal to the image loaders: decoding with SDL_image from an SDL stream, so that files
// and memory (the fuzz targets) take the same path, and the loaders working on a stream.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_DECODING_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_DECODING_H

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/color/color.h"
#include "framework/display/detail/coordinates.h"
#include "framework/image/detail/image_header.h"

namespace framework::detail {

// The most pixels the loaders read: the largest SDL 1.2 surface.
constexpr std::int64_t largestImage = Wide{largestSurfaceSide} * largestSurfaceSide;

// A decoder for one format: SDL_image's, or one of our own where SDL_image's gets files
// wrong (own is then set), with the format's signature test.
struct Format {
  const char* name;
  bool (*is)(const std::vector<std::uint8_t>&);
  SDL_Surface* (*load)(SDL_RWops*);
  SDL_Surface* (*own)(const std::vector<std::uint8_t>&, std::string* problem);
};

// How far to read a file: its header and structure only (imageSize), or all its pixels.
enum class Reading { headerOnly, wholeImage };

// An image read from a stream (left open), its pixels as 0xAARRGGBB.
class DecodedImage {
 public:
  // type is the file's extension or null: TGA files have no signature and are read only
  // when it says "tga" (in any case). Images of more than pixelLimit pixels are refused.
  DecodedImage(SDL_RWops* stream, const char* type, std::int64_t pixelLimit = largestImage,
               Reading reading = Reading::wholeImage);
  ~DecodedImage();
  DecodedImage(const DecodedImage&) = delete;
  DecodedImage& operator=(const DecodedImage&) = delete;

  // Read as far as asked: checked (headerOnly) or decoded too.
  bool readable() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }  // Why it is not readable
  int width() const { return surface_ != nullptr ? surface_->w : static_cast<int>(size_.width); }
  int height() const { return surface_ != nullptr ? surface_->h : static_cast<int>(size_.height); }
  // Pixel (x, y) of a decoded image, which must lie on it: alpha 255 without an alpha
  // channel, 0 for the colour key of a palette or keyed image.
  std::uint32_t pixel(int x, int y) const;

 private:
  void decode(const Format& format, std::int64_t pixelLimit, Reading reading);
  void decodeBitmap(std::int64_t pixelLimit, Reading reading);
  void convertCmyk();

  std::vector<std::uint8_t> bytes_;  // The whole file: the decoders read it from memory
  SDL_RWops* memory_ = nullptr;
  DeclaredSize size_;
  SDL_Surface* decoded_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // decoded_, or its pixels seen in the format the header declares
  bool greyAlpha_ = false;          // 16-bit words of grey (low byte) and alpha, which no mask describes
  bool mirrored_ = false;           // Rows decoded right to left (TGA, see decode)
  std::string problem_;
};

// The file's extension after its last dot, for DecodedImage's type; "" when it has none.
std::string extensionOf(const char* fileName);

// imageSize, loadImagePixels and loadImageColors (image.h) from a stream; fileName names
// it in imageError, type as for DecodedImage.
// pixelLimit as for DecodedImage.
bool imageSizeFrom(SDL_RWops* stream, const char* fileName, const char* type, int* width, int* height,
                   std::int64_t pixelLimit = largestImage);
int loadImagePixelsFrom(SDL_RWops* stream, const char* fileName, const char* type,
                        std::int32_t* destination, int width, int height,
                        std::int64_t pixelLimit = largestImage);
int loadImageColorsFrom(SDL_RWops* stream, const char* fileName, const char* type,
                        RgbColor* destination, int width, int height,
                        std::int64_t pixelLimit = largestImage);

}  // namespace framework::detail

#endif
