/*
 * Places a screen surface inside a larger buffer whose borders hold a guard value, and keeps a
 * reference canvas of the same size beside it. Opening lays the guards, points the global screen
 * variables at the surface and gives both pictures one background. A drawing routine then writes
 * to the surface and its reference to the canvas, after which the checks compare the two and look
 * for changed guards. The checks rely on the sizes set by the last open, so they come after it.
 */
#include "guarded_screen.h"

#include <algorithm>
#include <cstring>

#include "framework/display/display.h"
#include "fuzz_support.h"

namespace {

// Guard words beyond every edge: a glyph cell's width to the sides and a few
// rows above and below. The value is one no drawn colour maps to (its top
// byte is set, and the screen has no alpha channel).
constexpr int guardColumns = 8;
constexpr int guardRows = 4;
constexpr std::uint32_t guardWord = 0xDEADBEEF;

bool allGuard(const std::uint32_t* from, const std::uint32_t* to) {
  for (; from != to; ++from)
    if (*from != guardWord) return false;
  return true;
}

}  // namespace

// Allocated once for the largest screen, so the surface's pointer into the buffer stays valid
// while smaller sizes reuse its front part.
GuardedScreen::GuardedScreen()
    : words_(static_cast<std::size_t>(maxWidth + 2 * guardColumns) * (maxHeight + 2 * guardRows)),
      canvas_(1, 1) {}

GuardedScreen::~GuardedScreen() { close(); }

void GuardedScreen::open(int width, int height, std::uint32_t background) {
  close();
  width_ = std::clamp(width, 1, maxWidth);
  height_ = std::clamp(height, 1, maxHeight);
  // Counted in words, while the surface's pitch below is in bytes. A width of 40 gives a stride of
  // 56 and puts the first pixel at word 4 * 56 + 8 = 232.
  stride_ = width_ + 2 * guardColumns;
  std::fill(words_.begin(), words_.begin() + stride_ * (height_ + 2 * guardRows), guardWord);
  surface_ = SDL_CreateRGBSurfaceFrom(&words_[guardRows * stride_ + guardColumns], width_, height_,
                                      32, stride_ * 4, 0xFF0000, 0xFF00, 0xFF, 0);
  require(surface_ != nullptr, "the guarded screen surface is created");
  screenSurface = surface_;
  screenWidth = width_;
  screenHeight = height_;
  canvas_ = ReferenceCanvas(width_, height_);
  clear(background);
}

// Does nothing when no surface is open, so open and the destructor can call it freely. The globals
// are reset before the surface they refer to is freed.
void GuardedScreen::close() {
  if (surface_ == nullptr) return;
  screenSurface = nullptr;
  screenWidth = 0;
  screenHeight = 0;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

void GuardedScreen::clear(std::uint32_t word) {
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = &words_[static_cast<std::size_t>(y + guardRows) * stride_ + guardColumns];
    std::fill(row, row + width_, word);
  }
  canvas_.fill(word);
}

std::uint32_t GuardedScreen::word(RgbColor color) {
  // Keeps the low 8 bits of each channel without clamping: 256 becomes 0 and -1 becomes 255.
  return (static_cast<std::uint32_t>(color.r) & 0xFF) << 16 |
         (static_cast<std::uint32_t>(color.g) & 0xFF) << 8 |
         (static_cast<std::uint32_t>(color.b) & 0xFF);
}

const std::uint32_t* GuardedScreen::screenRowWords(int y) const {
  return &words_[static_cast<std::size_t>(y + guardRows) * stride_ + guardColumns];
}

bool GuardedScreen::guardsStand() const {
  const std::uint32_t* begin = words_.data();
  const std::uint32_t* end = begin + stride_ * (height_ + 2 * guardRows);
  // The guards lie between the end of one screen row and the start of the next.
  const std::uint32_t* from = begin;
  // One row's right guard and the next row's left guard are adjacent, so they are checked as a
  // single run of 16 words; the first and last runs also take in the guard rows.
  for (int y = 0; y < height_; ++y) {
    if (!allGuard(from, screenRowWords(y))) return false;
    from = screenRowWords(y) + width_;
  }
  return allGuard(from, end);
}

bool GuardedScreen::matchesCanvas() const {
  for (int y = 0; y < height_; ++y)
    if (std::memcmp(screenRowWords(y), canvas_.row(y), sizeof(std::uint32_t) * width_) != 0)
      return false;
  return true;
}

bool GuardedScreen::matchesCanvasOrInk(std::uint32_t ink) const {
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* screen = screenRowWords(y);
    const std::uint32_t* canvas = canvas_.row(y);
    for (int x = 0; x < width_; ++x)
      if (screen[x] != canvas[x] && screen[x] != ink) return false;
  }
  return true;
}

void GuardedScreen::copyToCanvas() {
  for (int y = 0; y < height_; ++y)
    std::memcpy(canvas_.row(y), screenRowWords(y), sizeof(std::uint32_t) * width_);
}

void GuardedScreen::copyFromCanvas() {
  for (int y = 0; y < height_; ++y)
    std::memcpy(&words_[static_cast<std::size_t>(y + guardRows) * stride_ + guardColumns],
                canvas_.row(y), sizeof(std::uint32_t) * width_);
}
