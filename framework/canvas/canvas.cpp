/*
 * Owns the words of an off-screen picture and keeps the display's target record in step with them.
 * setDrawTarget hands a canvas's address, word pointer and size to that record, so release resets
 * the record before it frees the words, and both destruction and move assignment go through
 * release. A canvas that could not be made stays 0 x 0 with null words.
 */
#include "framework/canvas/canvas.h"

#include <new>
#include <string>
#include <utility>

#include "framework/canvas/detail/canvas_words.h"
#include "framework/display/detail/target.h"
#include "framework/image/detail/image_error.h"

using namespace framework::detail;

namespace {

// The largest canvas: 1 GiB of words.
constexpr std::int64_t maximumCanvasBytes = std::int64_t{1} << 30;

}  // namespace

Canvas::Canvas(int width, int height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  // At four bytes a pixel, 16384 x 16384 is exactly 2^30 bytes and passes; one more row is
  // refused.
  if (width <= 0 || height <= 0 || std::int64_t{width} * height * 4 > maximumCanvasBytes) {
    setImageError("Canvas", "cannot make a canvas of " + size + " pixels (sizes 1 or more, at most 1 GiB of words)");
    return;
  }
  words_.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]());
  if (words_ == nullptr) {
    setImageError("Canvas", "not enough memory for a canvas of " + size + " pixels");
    return;
  }
  width_ = width;
  height_ = height;
}

Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this == &other) return *this;
  release();
  // The record names other by address, so the screen becomes the target before the words change
  // owner.
  if (drawTarget() == &other) setDrawTarget(nullptr);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  words_ = std::move(other.words_);
  return *this;
}

Canvas::~Canvas() { release(); }

void Canvas::release() {
  if (drawTarget() == this) setDrawTarget(nullptr);
  words_.reset();
  width_ = 0;
  height_ = 0;
}

void setDrawTarget(Canvas* canvas) {
  if (canvas == nullptr) {
    setTargetRecord(nullptr, nullptr, 0, 0);
    return;
  }
  setTargetRecord(canvas, CanvasWords::words(*canvas), canvas->width(), canvas->height());
}

Canvas* drawTarget() { return static_cast<Canvas*>(drawTargetRecord.canvas); }
