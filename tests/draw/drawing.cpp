#include "drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "../support/channels.h"
#include "framework/display/detail/surface.h"

RgbColor inkColor() { return rgb(300, 12, 333); }

PixelSet inkPixels() {
  const std::uint32_t ink = SDL_MapRGB(screenSurface->format, 44, 12, 77);
  std::vector<Pixel> found;
  int strayWords = 0;
  // Row by row through memory, then sorted so that every insertion goes to the end of the set.
  for (int y = 0; y < screenHeight; ++y) {
    const std::uint32_t* row = framework::detail::screenRow(y);
    for (int x = 0; x < screenWidth; ++x) {
      if (row[x] == ink) {
        found.push_back({x, y});
      } else if (row[x] != 0) {
        ++strayWords;
      }
    }
  }
  EXPECT_EQ(strayWords, 0) << "pixels hold a word that is neither black nor the ink";
  std::sort(found.begin(), found.end());
  PixelSet pixels;
  for (const Pixel& p : found) pixels.insert(pixels.end(), p);
  return pixels;
}

ReferenceCanvas screenCanvas() { return ReferenceCanvas(screenWidth, screenHeight); }

namespace {

constexpr int guard = 16;
constexpr std::uint32_t guardWord = 0xDEADBEEF;  // Top byte set: no colour maps to it

int guardedStride() { return screenWidth + 2 * guard; }

}  // namespace

GuardedScreen::GuardedScreen()
    : words_(static_cast<std::size_t>(guardedStride()) * (screenHeight + 2 * guard), guardWord),
      screen_(screenSurface) {
  std::uint32_t* origin = words_.data() + guard * guardedStride() + guard;
  surface_ = SDL_CreateRGBSurfaceFrom(origin, screenWidth, screenHeight, 32, guardedStride() * 4,
                                      0xFF0000, 0xFF00, 0xFF, 0);
  screenSurface = surface_;
}

GuardedScreen::~GuardedScreen() {
  screenSurface = screen_;
  SDL_FreeSurface(surface_);
}

bool GuardedScreen::guardsStand() const {
  const int stride = guardedStride();
  for (int row = 0; row < screenHeight + 2 * guard; ++row) {
    const bool screenRow = row >= guard && row < guard + screenHeight;
    for (int column = 0; column < stride; ++column) {
      if (screenRow && column >= guard && column < guard + screenWidth) continue;
      if (words_[static_cast<std::size_t>(row) * stride + column] != guardWord) return false;
    }
  }
  return true;
}

PixelSet canvasPixels(const ReferenceCanvas& canvas) {
  PixelSet pixels;
  for (int x = 0; x < canvas.width(); ++x)
    for (int y = 0; y < canvas.height(); ++y)
      if (canvas.word(x, y) != 0) pixels.insert(pixels.end(), {x, y});
  return pixels;
}

int between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

int anyCoordinate(std::mt19937& random) {
  switch (between(random, 0, 3)) {
    case 0:
      return between(random, -60, 700);
    case 1:
      return between(random, -200000, 200000);
    case 2:
      return between(random, INT_MIN, INT_MAX);
    default:
      return between(random, 0, 1) ? INT_MIN + between(random, 0, 5)
                                   : INT_MAX - between(random, 0, 5);
  }
}
