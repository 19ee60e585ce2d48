/*
 * Converts between canvases, whose words run row by row, and image arrays, whose pixels run column
 * by column, and carries canvases to and from files. Saving hands rows to saveWordRows without
 * transposing, while loading goes through a temporary column-major array and canvasFromImage.
 */
#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/canvas/canvas.h"
#include "framework/canvas/detail/canvas_words.h"
#include "framework/image/detail/image_error.h"
#include "framework/image/detail/image_saving.h"

using namespace framework::detail;

Canvas canvasFromImage(const std::int32_t* pixels, int width, int height) {
  if (pixels == nullptr) {
    setImageError("canvasFromImage", "no pixels to make a canvas of (a null pointer)");
    return Canvas();
  }
  Canvas canvas(width, height);
  std::uint32_t* words = CanvasWords::words(canvas);
  // The canvas's own size bounds the loops: after a failed construction it is 0 x 0 and the null
  // words stay untouched. In a 3 x 2 picture, pixel (2, 0) goes from index 2 * 2 + 0 = 4 to 0 * 3
  // + 2 = 2.
  for (int x = 0; x < canvas.width(); ++x) {
    const std::int32_t* column = pixels + static_cast<std::ptrdiff_t>(x) * height;
    for (int y = 0; y < canvas.height(); ++y)
      words[static_cast<std::ptrdiff_t>(y) * width + x] = static_cast<std::uint32_t>(column[y]);
  }
  return canvas;
}

bool canvasToImage(const Canvas& canvas, std::int32_t* pixels) {
  if (pixels == nullptr || canvas.empty()) return false;
  const int height = canvas.height();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = CanvasWords::row(canvas, y);
    for (int x = 0; x < canvas.width(); ++x)
      pixels[static_cast<std::ptrdiff_t>(x) * height + y] = static_cast<std::int32_t>(row[x]);
  }
  return true;
}

bool saveCanvas(const Canvas& canvas, const char* fileName) {
  const auto rows = [&canvas](int y, std::uint32_t* row) {
    const std::uint32_t* words = CanvasWords::row(canvas, y);
    std::copy(words, words + canvas.width(), row);
  };
  return saveWordRows(rows, canvas.width(), canvas.height(), true, fileName);
}

Canvas loadCanvas(const char* fileName) {
  int width = 0, height = 0;
  if (!imageSize(fileName, &width, &height)) return Canvas();
  // Serves only to test the size: one that gives no canvas ends here, before the pixel array is
  // allocated. canvasFromImage builds the canvas that is returned.
  Canvas canvas(width, height);
  if (canvas.empty()) return canvas;
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (loadImagePixels(fileName, pixels.data(), width, height) == 0) return Canvas();
  return canvasFromImage(pixels.data(), width, height);
}
