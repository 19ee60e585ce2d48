/*
 * Hands an Image's pixels and size to the overloads that take a raw pointer, once empty() has
 * shown that the buffer covers width x height.
 */
#include <cstddef>

#include "framework/image/detail/image_error.h"
#include "framework/image/image.h"

bool Image::empty() const {
  // Dividing avoids a width * height product that could overflow, and testing width first keeps
  // the divisor above 0. For 4 x 3, 11 pixels give 11 / 4 = 2 < 3, so empty; 12 or more pass.
  return width <= 0 || height <= 0 ||
         pixels.size() / static_cast<std::size_t>(width) < static_cast<std::size_t>(height);
}

bool saveImage(const Image& image, const char* fileName) {
  if (image.empty()) {
    framework::detail::setImageError(fileName, "no picture to save (an empty image)");
    return false;
  }
  return saveImagePixels(image.pixels.data(), image.width, image.height, fileName);
}

bool drawImage(const Image& image, int x, int y) {
  return !image.empty() && drawImage(image.pixels.data(), image.width, image.height, x, y);
}

bool drawImageKeyed(const Image& image, int x, int y, RgbColor key) {
  return !image.empty() && drawImageKeyed(image.pixels.data(), image.width, image.height, x, y, key);
}

bool drawImageBlended(const Image& image, int x, int y) {
  return !image.empty() && drawImageBlended(image.pixels.data(), image.width, image.height, x, y);
}

bool drawImagePart(const Image& image, int partX, int partY, int partWidth, int partHeight, int x,
                   int y, ImageBlend blend, RgbColor key) {
  // Only the whole image is checked here; the part's rectangle goes on as given.
  return !image.empty() && drawImagePart(image.pixels.data(), image.width, image.height, partX, partY,
                                         partWidth, partHeight, x, y, blend, key);
}
