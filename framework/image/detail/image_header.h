// Internal to the image loaders: the size an image file declares, read from its header
// before SDL_image sees the file. SDL_image's decoders trust their headers: they allocate
// what the header declares, make surfaces whose 16-bit pitch can overflow, and read on past
// the end of a short file; so the header is checked first.
#ifndef FRAMEWORK_IMAGE_DETAIL_IMAGE_HEADER_H
#define FRAMEWORK_IMAGE_DETAIL_IMAGE_HEADER_H

#include <cstdint>
#include <string>
#include <vector>

namespace framework::detail {

struct DeclaredSize {
  std::int64_t width = 0, height = 0;
  // What else the header says that picks a decoder or a conversion.
  bool deepKeyedRgb = false;  // A 16-bit RGB PNG with a tRNS key
  int jpegChannels = 0;       // 4 for CMYK and YCCK
  bool adobeJpeg = false;     // With Adobe's marker: four channels stored inverted
};

// The size a PNG, GIF, JPEG, PCX, PNM or TGA file declares (format as the loaders name
// it); empty when it can be read, else the reason it cannot. The whole file is walked
// (chunks, blocks, markers, packets, numbers) so that one ending before its pixels is
// refused here, without decoding it.
std::string readDeclaredSize(const std::vector<std::uint8_t>& bytes, const char* format,
                             DeclaredSize* size);

}  // namespace framework::detail

#endif
