/*
 * Gives the drawing tests a known starting screen and a way to compare the outcome.
 * paintBackground copies a fixed pattern onto the SDL surface, readScreen copies the surface back
 * after drawing, and wrongWords lists where that copy differs from an expected screen. The surface
 * must exist before either copy.
 */
#include "image_screen.h"

#include <cstring>
#include <random>

const RgbColor key(255, 0, 255);

// Copied row by row because a surface row takes pitch bytes, which may be more than screenWidth *
// 4.
void readScreen(ReferenceScreen& screen) {
  screen.width = screenWidth;
  screen.height = screenHeight;
  screen.words.resize(static_cast<std::size_t>(screenWidth) * screenHeight);
  for (int y = 0; y < screenHeight; ++y)
    std::memcpy(&screen.words[static_cast<std::size_t>(y) * screenWidth],
                static_cast<Uint8*>(screenSurface->pixels) + y * screenSurface->pitch, screenWidth * 4);
}

// Built once, on the first call, then shared by reference.
const ReferenceScreen& background() {
  static const ReferenceScreen screen = [] {
    ReferenceScreen words{screenWidth, screenHeight, {}};
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x) {
        // The unsigned products wrap modulo 2^32, which scatters neighbouring colours; the mask
        // keeps the top byte clear for the next line, which sets it at (2, 3), for example.
        const std::uint32_t colour = static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u) & 0xFFFFFF;
        words.words.push_back(colour | ((x + y) % 5 == 0 ? 0x5A000000u : 0));
      }
    return words;
  }();
  return screen;
}

void paintBackground() {
  for (int y = 0; y < screenHeight; ++y)
    std::memcpy(static_cast<Uint8*>(screenSurface->pixels) + y * screenSurface->pitch,
                &background().words[static_cast<std::size_t>(y) * screenWidth], screenWidth * 4);
}

// The same seed gives the same picture, since std::mt19937's sequence is fixed by the standard.
std::vector<std::int32_t> makeImage(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::int32_t& pixel : pixels) {
    const std::uint32_t choice = random() % 4;
    const std::uint32_t alpha = choice == 0 ? 0 : choice == 1 ? 255 : random() & 0xFF;
    const std::uint32_t colour = random() % 5 == 0 ? keyWord : random() & 0xFFFFFF;
    pixel = static_cast<std::int32_t>(alpha << 24 | colour);
  }
  return pixels;
}

PixelSet wrongWords(const ReferenceScreen& expected, const ReferenceScreen& actual) {
  PixelSet wrong;
  // Equal screens, the usual outcome, skip the pixel loop.
  if (actual.words == expected.words) return wrong;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * expected.width + x;
      if (actual.words[i] != expected.words[i]) wrong.insert({x, y});
    }
  return wrong;
}
