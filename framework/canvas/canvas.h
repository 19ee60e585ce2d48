// Canvases: off-screen pictures of 0xAARRGGBB words that every drawing routine can draw on
// (setDrawTarget), drawn onto the target like images, converted to and from image arrays,
// saved and loaded. They work before openScreen and without any window.
#ifndef FRAMEWORK_CANVAS_CANVAS_H
#define FRAMEWORK_CANVAS_CANVAS_H

#include <cstdint>
#include <memory>

#include "framework/color/color.h"
#include "framework/image/image.h"

namespace framework::detail {
struct CanvasWords;
}

// A width x height picture of 0xAARRGGBB words; move-only. Destroying or moving the canvas
// that is the draw target makes the screen the target again.
class Canvas {
 public:
  Canvas() = default;  // An empty canvas, 0 x 0
  // Every word 0 (transparent black); a size of 0 or below, or past 1 GiB of words, gives an
  // empty canvas and a reason in imageError().
  Canvas(int width, int height);
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  int width() const { return width_; }    // Width in pixels, 0 when empty
  int height() const { return height_; }  // Height in pixels, 0 when empty
  bool empty() const { return words_ == nullptr; }  // True for a 0 x 0 canvas

 private:
  friend struct framework::detail::CanvasWords;
  void release();  // Back to 0 x 0; the screen becomes the target if this was it

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<std::uint32_t[]> words_;
};

void setDrawTarget(Canvas* canvas);  // Every routine draws on canvas from now on; nullptr: the screen
Canvas* drawTarget();                // The canvas drawn on, nullptr for the screen
// Sets every word of the canvas to the colour with that alpha (clamped to 0-255), whatever the target.
void fillCanvas(Canvas& canvas, RgbColor color, int alpha);

// Draws the canvas onto the target with its corner at (x, y), as drawImagePart draws an image
// of the same words; false when nothing lands, and for the target itself.
bool drawCanvas(const Canvas& canvas, int x, int y, ImageBlend blend = ImageBlend::opaque, RgbColor key = RgbColor());
// Draws the partWidth x partHeight part at (partX, partY), cut to the canvas, with its corner at (x, y).
bool drawCanvasPart(const Canvas& canvas, int partX, int partY, int partWidth, int partHeight, int x, int y,
                    ImageBlend blend = ImageBlend::opaque, RgbColor key = RgbColor());

// A canvas of width x height column-major pixels, alpha included; empty (and a reason) for bad input.
Canvas canvasFromImage(const std::int32_t* pixels, int width, int height);
// Copies the canvas into width x height column-major pixels; false for null pixels or an empty canvas.
bool canvasToImage(const Canvas& canvas, std::int32_t* pixels);
// Saves the canvas with alpha: 8-bit RGBA PNG for a name ending in .png (any case), else a 32-bit
// BMP; false (no file left under that name) and a reason in imageError() on failure.
bool saveCanvas(const Canvas& canvas, const char* fileName);
// Loads any image the image loaders read, at its own size, alpha kept; empty and a reason on failure.
Canvas loadCanvas(const char* fileName);

#endif
