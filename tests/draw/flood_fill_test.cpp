#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "drawing.h"
#include "framework/display/detail/surface.h"

using namespace framework::detail;

namespace {

const RgbColor wallColor(250, 250, 250);

// The pixels of the screen holding the colour's word.
PixelSet pixelsHolding(RgbColor color) {
  const std::uint32_t value = screenPixelValue(color);
  PixelSet pixels;
  for (int x = 0; x < screenWidth; ++x)
    for (int y = 0; y < screenHeight; ++y)
      if (rawPixel(x, y) == value) pixels.insert(pixels.end(), {x, y});
  return pixels;
}

TEST(FloodFill, FillsTheFourConnectedRegionOfTheSeedsWord) {
  clearToBlack();
  // A 5 x 4 box outline; its corner gap at (12, 12) touches the outside only diagonally.
  fillRectClipped(10, 10, 14, 10, wallColor);
  fillRectClipped(10, 13, 14, 13, wallColor);
  fillRectClipped(10, 10, 10, 13, wallColor);
  fillRectClipped(14, 10, 14, 13, wallColor);
  EXPECT_EQ(floodFill(11, 11, inkColor()), 6);
  EXPECT_EQ(pixelsHolding(inkColor()), PixelSet({{11, 11}, {12, 11}, {13, 11}, {11, 12}, {12, 12}, {13, 12}}));
  // The same region again, already holding the colour; a seed off the screen.
  EXPECT_EQ(floodFill(12, 12, inkColor()), 0);
  EXPECT_EQ(floodFill(-1, 0, inkColor()), 0);
  EXPECT_EQ(floodFill(0, 400, inkColor()), 0);
  // The wall itself is one region of 14 pixels.
  EXPECT_EQ(floodFill(14, 13, RgbColor(1, 2, 3)), 14);
}

TEST(FloodFill, MatchesABreadthFirstFillOnRandomWalls) {
  std::mt19937 random(1666);
  const std::uint32_t ink = screenPixelValue(inkColor());
  for (int i = 0; i < 40; ++i) {
    // Walls from sparse to dense, in a few colours, some of them the ink's.
    clearToBlack();
    const int walls = between(random, 5000, 160000);
    const RgbColor colors[] = {wallColor, inkColor(), RgbColor(0, 0, 1)};
    for (int w = 0; w < walls; ++w)
      setPixel(between(random, 0, 639), between(random, 0, 399), colors[between(random, 0, 2)]);
    std::vector<std::uint32_t> words;
    for (int y = 0; y < screenHeight; ++y)
      for (int x = 0; x < screenWidth; ++x) words.push_back(rawPixel(x, y));
    const int x = between(random, 0, 639), y = between(random, 0, 399);
    const int expected = referenceFloodFill(words, screenWidth, screenHeight, x, y, ink);
    ASSERT_EQ(floodFill(x, y, inkColor()), expected) << "walls " << walls;
    for (int row = 0; row < screenHeight; ++row)
      for (int column = 0; column < screenWidth; ++column)
        ASSERT_EQ(rawPixel(column, row), words[static_cast<std::size_t>(row) * screenWidth + column])
            << column << ", " << row;
  }
}

TEST(FloodFill, FollowsASquareSpiralToItsCentre) {
  clearToBlack();
  // Walls one pixel wide with a corridor one pixel wide between them, winding inwards.
  int left = 0, top = 0, right = screenWidth - 1, bottom = screenHeight - 1;
  int open = screenWidth * screenHeight;
  auto wall = [&](int x1, int y1, int x2, int y2) {
    fillRectClipped(x1, y1, x2, y2, wallColor);
    open -= (std::abs(x2 - x1) + 1) * (std::abs(y2 - y1) + 1);
  };
  wall(left, top, right, top);
  wall(right, top + 1, right, bottom);
  wall(left, bottom, right - 1, bottom);
  wall(left, top + 2, left, bottom - 1);
  for (int inset = 2; right - left > 8 && bottom - top > 8; inset = 2) {
    left += inset;
    top += inset;
    right -= inset;
    bottom -= inset;
    wall(left - 1, top, right, top);
    wall(right, top + 1, right, bottom);
    wall(left, bottom, right - 1, bottom);
    wall(left, top + 2, left, bottom - 1);
  }
  EXPECT_EQ(floodFill(1, 1, inkColor()), open);
  EXPECT_EQ(pixelsHolding(inkColor()).size(), static_cast<std::size_t>(open));
  EXPECT_EQ(pixelsHolding(RgbColor()), PixelSet());
}

// Swaps in a 32-bit screen of the given size for the lifetime of the object.
class BigScreen {
 public:
  BigScreen(int width, int height)
      : screen_(screenSurface), width_(screenWidth), height_(screenHeight) {
    surface_ = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    screenSurface = surface_;
    screenWidth = width;
    screenHeight = height;
  }
  ~BigScreen() {
    screenSurface = screen_;
    screenWidth = width_;
    screenHeight = height_;
    SDL_FreeSurface(surface_);
  }
  BigScreen(const BigScreen&) = delete;
  BigScreen& operator=(const BigScreen&) = delete;
  bool ready() const { return surface_ != nullptr; }

 private:
  SDL_Surface* surface_;
  SDL_Surface* screen_;
  int width_, height_;
};

// Counts the screen's words equal to the colour's.
long long countWords(RgbColor color) {
  const std::uint32_t value = screenPixelValue(color);
  long long count = 0;
  for (int y = 0; y < screenHeight; ++y) {
    const std::uint32_t* row = screenRow(y);
    for (int x = 0; x < screenWidth; ++x) count += row[x] == value;
  }
  return count;
}

TEST(FloodFill, WindsThroughAWholeScreenSerpentineOf4096By4096) {
  const BigScreen big(4096, 4096);
  ASSERT_TRUE(big.ready());
  clearScreen(RgbColor());
  // Every odd row is a wall with one gap, at the right and the left end in turn.
  for (int y = 1; y < screenHeight; y += 2) {
    const int gap = (y / 2) % 2 == 0 ? screenWidth - 1 : 0;
    fillRectClipped(0, y, screenWidth - 1, y, wallColor);
    screenRow(y)[gap] = 0;
  }
  const long long open = countWords(RgbColor());
  EXPECT_EQ(floodFill(0, 0, inkColor()), open);
  EXPECT_EQ(countWords(inkColor()), open);
  EXPECT_EQ(countWords(RgbColor()), 0);
}

TEST(FloodFill, FillsARandomMazeOf4096By4096) {
  const BigScreen big(4096, 4096);
  ASSERT_TRUE(big.ready());
  clearScreen(wallColor);
  // A perfect maze: cells at even coordinates joined by a depth-first walk
  // (kept on a stack of its own), every corridor one pixel wide.
  const int cells = screenWidth / 2;
  std::vector<bool> visited(static_cast<std::size_t>(cells) * cells);
  std::vector<std::pair<int, int>> path{{0, 0}};
  visited[0] = true;
  screenRow(0)[0] = 0;
  std::mt19937 random(4096);
  while (!path.empty()) {
    const auto [cx, cy] = path.back();
    std::pair<int, int> choices[4];
    int count = 0;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nx = cx + s[0], ny = cy + s[1];
      if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !visited[static_cast<std::size_t>(ny) * cells + nx])
        choices[count++] = {nx, ny};
    }
    if (count == 0) {
      path.pop_back();
      continue;
    }
    const auto [nx, ny] = choices[between(random, 0, count - 1)];
    visited[static_cast<std::size_t>(ny) * cells + nx] = true;
    screenRow(cy + ny)[cx + nx] = 0;  // The wall between the two cells
    screenRow(2 * ny)[2 * nx] = 0;
    path.push_back({nx, ny});
  }
  const long long open = static_cast<long long>(cells) * cells * 2 - 1;
  ASSERT_EQ(countWords(RgbColor()), open);
  EXPECT_EQ(floodFill(2 * cells - 2, 2 * cells - 2, inkColor()), open);
  EXPECT_EQ(countWords(inkColor()), open);
}

}  // namespace
