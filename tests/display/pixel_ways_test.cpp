// setPixel and getPixel on each way they can take: the inline store and load
// on the screen of the common packing, and the ways out of line (a canvas as
// the target, a surface of another format, a draw alpha below 255, positions
// off the target that wrap). Each way draws the same seeded pixels and the
// whole target is compared with a plain reference of the same words.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/target.h"
#include "framework/framework.h"

using namespace framework::detail;

namespace {

struct Plot {
  int x, y;
  RgbColor color;
};

// Positions on the target and far off it on every side, channels beyond 0-255.
std::vector<Plot> seededPlots(int width, int height) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> wide(-3 * width, 3 * width), tall(-3 * height, 3 * height);
  std::uniform_int_distribution<std::int32_t> channel(-600, 600);
  std::vector<Plot> plots;
  for (int i = 0; i < 20000; ++i) {
    Plot p;
    p.x = i % 2 == 0 ? i % width : wide(random);
    p.y = i % 2 == 0 ? i / width % height : tall(random);
    p.color.r = channel(random);
    p.color.g = channel(random);
    p.color.b = channel(random);
    plots.push_back(p);
  }
  plots.push_back({width - 1, height - 1, RgbColor(1, 2, 3)});
  plots.push_back({-1, -1, RgbColor(4, 5, 6)});
  plots.push_back({width, height, RgbColor(7, 8, 9)});
  return plots;
}

int wrapped(int value, int size) { return ((value % size) + size) % size; }

// The target's words, row by row.
std::vector<Uint32> targetWords() {
  std::vector<Uint32> words;
  for (int y = 0; y < screenHeight; ++y) words.insert(words.end(), screenRow(y), screenRow(y) + screenWidth);
  return words;
}

// Paints every word of the target with a pattern through the given mapping.
void paintPattern(const std::function<Uint32(RgbColor)>& map) {
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) screenWord(x, y) = map(RgbColor((x * 5 + y) % 256, (x ^ y) % 256, y % 256));
}

// The plain reference of setPixel: each plot's colour, mixed over the word
// below at the alpha when it is under 255, mapped and stored at the wrapped
// position; then every getPixel of the plots against unmapping that word.
void expectSameAsReference(const std::function<Uint32(RgbColor)>& map,
                           const std::function<RgbColor(Uint32)>& unmap, int alpha, bool direct) {
  paintPattern(map);
  std::vector<Uint32> expected = targetWords();
  const std::vector<Plot> plots = seededPlots(screenWidth, screenHeight);
  setDrawAlpha(alpha);
  for (const Plot& p : plots) {
    Uint32& word =
        expected[static_cast<std::size_t>(wrapped(p.y, screenHeight)) * static_cast<std::size_t>(screenWidth) +
                 static_cast<std::size_t>(wrapped(p.x, screenWidth))];
    word = map(alpha == 255 ? p.color : mixColors(unmap(word), p.color, alpha));
    setPixel(p.x, p.y, p.color);
  }
  setDrawAlpha(255);
  EXPECT_EQ(isDirectPixel(1, 1), direct);
  ASSERT_EQ(targetWords(), expected);
  for (const Plot& p : plots) {
    const Uint32 word = screenWord(wrapped(p.x, screenWidth), wrapped(p.y, screenHeight));
    ASSERT_EQ(getPixel(p.x, p.y), unmap(word)) << p.x << " " << p.y;
  }
}

Uint32 sdlWord(const SDL_PixelFormat* format, RgbColor color) {
  return SDL_MapRGB(format, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g), static_cast<Uint8>(color.b));
}

RgbColor sdlColor(const SDL_PixelFormat* format, Uint32 word) {
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(word, format, &r, &g, &b);
  return RgbColor(r, g, b);
}

std::function<Uint32(RgbColor)> sdlMapping(const SDL_PixelFormat* format) {
  return [format](RgbColor color) { return sdlWord(format, color); };
}

std::function<RgbColor(Uint32)> sdlUnmapping(const SDL_PixelFormat* format) {
  return [format](Uint32 word) { return sdlColor(format, word); };
}

TEST(PixelWays, TheScreenOfTheCommonPackingIsStoredInline) {
  ASSERT_EQ(screenSurface->format, directScreenFormat);
  for (int alpha : {255, 128, 0}) {
    SCOPED_TRACE(alpha);
    expectSameAsReference(sdlMapping(screenSurface->format), sdlUnmapping(screenSurface->format), alpha, true);
  }
}

TEST(PixelWays, ASurfaceOfAnotherFormatGoesThroughSdl) {
  SDL_Surface* const screen = screenSurface;
  SDL_Surface* other = SDL_CreateRGBSurface(SDL_SWSURFACE, 97, 61, 32, 0xFF, 0xFF00, 0xFF0000, 0);
  ASSERT_NE(other, nullptr);
  const int width = screenWidth, height = screenHeight;
  screenSurface = other;
  screenWidth = 97;
  screenHeight = 61;
  for (int alpha : {255, 77}) {
    SCOPED_TRACE(alpha);
    expectSameAsReference(sdlMapping(other->format), sdlUnmapping(other->format), alpha, false);
  }
  screenSurface = screen;
  screenWidth = width;
  screenHeight = height;
  SDL_FreeSurface(other);
}

TEST(PixelWays, ACanvasTargetKeepsItsAlphaBits) {
  const int width = 53, height = 37;
  std::vector<Uint32> canvas(static_cast<std::size_t>(width * height));
  int record = 0;  // Stands for the canvas object; only its address is used
  setTargetRecord(&record, canvas.data(), width, height);
  const auto map = [](RgbColor color) {
    return canvasAlphaBits | (static_cast<Uint32>(color.r) & 0xFFu) << 16 | (static_cast<Uint32>(color.g) & 0xFFu) << 8 |
           (static_cast<Uint32>(color.b) & 0xFFu);
  };
  const auto unmap = [](Uint32 word) { return RgbColor(static_cast<Uint8>(word >> 16), static_cast<Uint8>(word >> 8),
                                                       static_cast<Uint8>(word)); };
  for (int alpha : {255, 200}) {
    SCOPED_TRACE(alpha);
    expectSameAsReference(map, unmap, alpha, false);
  }
  setTargetRecord(nullptr, nullptr, 0, 0);
  EXPECT_EQ(directScreenFormat, screenSurface->format);
}

}  // namespace
