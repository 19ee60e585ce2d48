// Internal to the canvas room: a canvas's words, row-major, each row width
// words long. Not part of the public interface.
#ifndef FRAMEWORK_CANVAS_DETAIL_CANVAS_WORDS_H
#define FRAMEWORK_CANVAS_DETAIL_CANVAS_WORDS_H

#include <cstddef>
#include <cstdint>

#include "framework/canvas/canvas.h"

namespace framework::detail {

struct CanvasWords {
  static std::uint32_t* words(Canvas& canvas) { return canvas.words_.get(); }
  static const std::uint32_t* words(const Canvas& canvas) { return canvas.words_.get(); }
  // The first word of row y; y must lie on the canvas.
  static const std::uint32_t* row(const Canvas& canvas, int y) {
    return canvas.words_.get() + static_cast<std::ptrdiff_t>(y) * canvas.width_;
  }
};

}  // namespace framework::detail

#endif
