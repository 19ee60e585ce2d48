/*
 * Puts a drawable screen in the middle of a larger word buffer and points the global screen
 * variables at it until close. Drawing code then writes into words_ through the SDL surface, while
 * the expected picture is plotted into canvas_. The comparisons read both pictures, and
 * guardsStand looks for writes outside the screen. open must come before any drawing, and close
 * puts the saved globals back.
 */
#include "guarded_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/display/display.h"

namespace {

// Guard words beyond every edge, wider than a glyph cell and than any step a
// walk could overshoot by. The value is one no drawn colour maps to (its top
// byte is set, and the screen has no alpha channel).
constexpr int guard = 16;
constexpr std::uint32_t guardWord = 0xDEADBEEF;

bool allGuard(const std::uint32_t* from, const std::uint32_t* to) {
  for (; from != to; ++from)
    if (*from != guardWord) return false;
  return true;
}

}  // namespace

// The 1 x 1 canvas is only a placeholder that open replaces.
GuardedScreen::GuardedScreen(int width, int height, std::uint32_t background) : canvas_(1, 1) {
  open(width, height, background);
}

GuardedScreen::~GuardedScreen() { close(); }

void GuardedScreen::open(int width, int height, std::uint32_t background) {
  // Closing first restores the outer globals before they are saved again; otherwise a second open
  // would save this object's own surface as the previous one.
  close();
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  stride_ = width_ + 2 * guard;
  // A 4 x 2 screen gets a stride of 36 and 34 rows, 1224 words in all, each a guard until clear
  // fills the pixels.
  words_.assign(static_cast<std::size_t>(stride_) * (height_ + 2 * guard), guardWord);
  // SDL uses this memory without copying it, so words_ must not be resized while the surface
  // exists. The pitch is in bytes and spans the side guards.
  surface_ = SDL_CreateRGBSurfaceFrom(screenRowWords(0), width_, height_, 32, stride_ * 4, 0xFF0000,
                                      0xFF00, 0xFF, 0);
  if (surface_ == nullptr) {
    std::fprintf(stderr, "the guarded screen surface could not be made: %s\n", SDL_GetError());
    std::abort();
  }
  previousSurface_ = screenSurface;
  previousWidth_ = screenWidth;
  previousHeight_ = screenHeight;
  screenSurface = surface_;
  screenWidth = width_;
  screenHeight = height_;
  // The canvas needs its new size before clear, which fills both pictures.
  canvas_ = ReferenceCanvas(width_, height_);
  clear(background);
}

void GuardedScreen::close() {
  // A null surface marks the closed state, so repeated calls, including the destructor's, do
  // nothing.
  if (surface_ == nullptr) return;
  screenSurface = previousSurface_;
  screenWidth = previousWidth_;
  screenHeight = previousHeight_;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

void GuardedScreen::clear(std::uint32_t word) {
  // Only pixels are filled: a damaged guard word stays damaged until the next open.
  for (int y = 0; y < height_; ++y) std::fill(screenRowWords(y), screenRowWords(y) + width_, word);
  canvas_.fill(word);
}

std::uint32_t GuardedScreen::word(RgbColor color) {
  return (static_cast<std::uint32_t>(color.r) & 0xFF) << 16 |
         (static_cast<std::uint32_t>(color.g) & 0xFF) << 8 |
         (static_cast<std::uint32_t>(color.b) & 0xFF);
}

const std::uint32_t* GuardedScreen::screenRowWords(int y) const {
  // Pixel (0, 0) lies 16 rows down and 16 words in, at index 592 when the stride is 36.
  return &words_[static_cast<std::size_t>(y + guard) * stride_ + guard];
}

std::uint32_t* GuardedScreen::screenRowWords(int y) {
  return &words_[static_cast<std::size_t>(y + guard) * stride_ + guard];
}

bool GuardedScreen::guardsStand() const {
  // The guards lie between the end of one screen row and the start of the next.
  const std::uint32_t* from = words_.data();
  // The first run covers the top guards and the left guard of row 0; each later one covers the 32
  // words between two rows. The run after the loop takes the rest of the buffer.
  for (int y = 0; y < height_; ++y) {
    if (!allGuard(from, screenRowWords(y))) return false;
    from = screenRowWords(y) + width_;
  }
  return allGuard(from, words_.data() + words_.size());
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
  // Rows are copied one at a time because the screen has guards between them and the canvas has
  // none.
  for (int y = 0; y < height_; ++y)
    std::memcpy(canvas_.row(y), screenRowWords(y), sizeof(std::uint32_t) * width_);
}

void GuardedScreen::copyFromCanvas() {
  for (int y = 0; y < height_; ++y)
    std::memcpy(screenRowWords(y), canvas_.row(y), sizeof(std::uint32_t) * width_);
}
