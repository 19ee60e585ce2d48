// Image drawing against the plain reference loop: every word of the screen
// after the call, at every edge and corner, for all three blends and for
// parts of a sheet.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "../reference/image_reference.h"
#include "framework/display/detail/simd_paths.h"
#include "../support/pixels.h"
#include "image_screen.h"

namespace {

struct Part {
  int x, y, width, height;
};

// Draws the part at (x, y) and compares every screen word and the result
// with the reference. Whole images go through drawImage, drawImageKeyed and
// drawImageBlended, parts through drawImagePart.
void expectAsReference(const std::vector<std::int32_t>& image, int width, int height, Part part,
                       int x, int y, ImageBlend blend) {
  paintBackground();
  static ReferenceScreen expected, actual;
  expected = background();
  const bool expectedResult = referenceDrawImagePart(expected, image.data(), width, height, part.x,
                                                     part.y, part.width, part.height, x, y, blend, key);
  const bool whole = part.x == 0 && part.y == 0 && part.width == width && part.height == height;
  bool result;
  if (!whole) {
    result = drawImagePart(image.data(), width, height, part.x, part.y, part.width, part.height, x, y,
                           blend, key);
  } else if (blend == ImageBlend::opaque) {
    result = drawImage(image.data(), width, height, x, y);
  } else if (blend == ImageBlend::keyed) {
    result = drawImageKeyed(image.data(), width, height, x, y, key);
  } else {
    result = drawImageBlended(image.data(), width, height, x, y);
  }
  readScreen(actual);
  const PixelSet wrong = wrongWords(expected, actual);
  const char* names[] = {"opaque", "keyed", "alpha"};
  const std::string where = testing::PrintToString(std::vector<int>{part.x, part.y, part.width,
                                                                    part.height, x, y});
  EXPECT_EQ(result, expectedResult) << names[static_cast<int>(blend)] << " part and position " << where;
  EXPECT_TRUE(wrong.empty()) << names[static_cast<int>(blend)] << " part and position " << where
                             << ": " << wrong.size() << " wrong words, the first at ("
                             << (wrong.empty() ? 0 : wrong.begin()->first) << ", "
                             << (wrong.empty() ? 0 : wrong.begin()->second) << ")";
}

// Positions that put an image of the given size wholly off, just off, across
// and just inside each edge of an axis of the given length.
std::vector<int> edgePositions(int size, int length) {
  return {INT_MIN, -size - 1, -size, -size + 1, -3, 0, length / 2,
          length - size, length - size + 3, length - 1, length, INT_MAX};
}

const ImageBlend blends[] = {ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha};

TEST(DrawImage, MatchesTheReferenceAtEveryEdgeAndCorner) {
  // Sizes that leave rows and columns outside whole 4 x 4 tiles, and a
  // tiled one.
  const int sizes[][2] = {{13, 9}, {64, 64}, {1, 1}, {3, 7}};
  for (const auto& size : sizes) {
    const int width = size[0], height = size[1];
    const std::vector<std::int32_t> image = makeImage(width, height, width * 131 + height);
    for (ImageBlend blend : blends)
      for (int x : edgePositions(width, screenWidth))
        for (int y : edgePositions(height, screenHeight))
          expectAsReference(image, width, height, {0, 0, width, height}, x, y, blend);
  }
}

TEST(DrawImage, BlendsEachChannelByAlphaExactly) {
  // Every alpha over one known screen colour, against the formula itself.
  std::vector<std::int32_t> image(256);
  for (int a = 0; a < 256; ++a) image[a] = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << 24 | 0xF0800F);
  clearToBlack();
  fillRect(0, 0, 255, 0, RgbColor(16, 200, 255));
  ASSERT_TRUE(drawImageBlended(image.data(), 256, 1, 0, 0));
  for (std::uint32_t a = 0; a < 256; ++a) {
    auto mix = [&](std::uint32_t s, std::uint32_t d) { return (s * a + d * (255 - a) + 127) / 255; };
    const std::uint32_t expected = mix(0xF0, 16) << 16 | mix(0x80, 200) << 8 | mix(0x0F, 255);
    ASSERT_EQ(rawPixel(static_cast<int>(a), 0), expected) << "alpha " << a;
  }
  EXPECT_EQ(rawPixel(0, 0), SDL_MapRGB(screenSurface->format, 16, 200, 255));
  EXPECT_EQ(rawPixel(255, 0), 0xF0800Fu);
}

TEST(DrawImagePart, MatchesTheReferenceForPartsOfASheet) {
  // A sheet of 4 x 2 cells of 12 x 16, and parts inside it, across its
  // edges, larger than it and wholly outside it.
  const int width = 48, height = 32;
  const std::vector<std::int32_t> sheet = makeImage(width, height, 7);
  std::vector<Part> parts;
  for (int cell = 0; cell < 8; ++cell) parts.push_back({cell % 4 * 12, cell / 4 * 16, 12, 16});
  const Part odd[] = {{-5, -3, 12, 16},  {40, 20, 12, 16},      {-10, -10, 100, 100},
                      {5, 6, 1, 1},      {47, 31, 5, 5},        {48, 0, 4, 4},
                      {0, 32, 4, 4},     {-4, 0, 4, 32},        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                      {0, 0, INT_MAX, INT_MAX}, {3, 2, 0, 5},   {3, 2, 5, -1}};
  parts.insert(parts.end(), std::begin(odd), std::end(odd));
  for (ImageBlend blend : blends)
    for (const Part& part : parts)
      for (int x : {-7, 0, 300, screenWidth - 9, screenWidth - 1, INT_MAX})
        for (int y : {-9, 0, 200, screenHeight - 9, INT_MIN})
          expectAsReference(sheet, width, height, part, x, y, blend);
}

TEST(DrawImage, EveryPathMatchesTheReference) {
  // Heights that fill 16-row bands exactly, leave 4-row bands and leave single
  // rows, a power of two, and heights past the 64-row bands with 8-row bands
  // and single rows after them; widths that leave columns outside 4 and 8
  // wide tiles; whole images and parts at odd offsets, on every path this
  // processor runs.
  using framework::detail::SimdPath;
  const SimdPath before = framework::detail::simdPath();
  const int sizes[][2] = {{16, 16}, {37, 35}, {20, 48}, {9, 21}, {128, 128}, {70, 91}, {13, 137}};
  int pathsRun = 0;
  for (SimdPath path : framework::detail::allSimdPaths) {
    if (!framework::detail::setSimdPath(path)) continue;
    ++pathsRun;
    for (const auto& size : sizes) {
      const int width = size[0], height = size[1];
      const std::vector<std::int32_t> image = makeImage(width, height, width * 17 + height);
      const Part parts[] = {{0, 0, width, height}, {3, 5, width - 4, height - 6}, {1, 2, width, 19}};
      for (ImageBlend blend : blends)
        for (const Part& part : parts)
          for (int x : {-width / 2, 5, screenWidth - width / 2 - 1})
            for (int y : {-height / 2 - 1, 7, screenHeight - height + 2})
              expectAsReference(image, width, height, part, x, y, blend);
    }
  }
  ASSERT_TRUE(framework::detail::setSimdPath(before));
  EXPECT_GE(pathsRun, 1);
}

TEST(DrawImage, DrawsNothingForEmptyOrMissingImages) {
  const std::vector<std::int32_t> image = makeImage(8, 8, 3);
  const int sizes[][2] = {{0, 8}, {8, 0}, {-1, 8}, {8, INT_MIN}, {0, 0}};
  for (const auto& size : sizes) {
    const PixelSet drawn = drawnBy([&] {
      EXPECT_FALSE(drawImage(image.data(), size[0], size[1], 10, 10));
      EXPECT_FALSE(drawImageKeyed(image.data(), size[0], size[1], 10, 10, key));
      EXPECT_FALSE(drawImageBlended(image.data(), size[0], size[1], 10, 10));
      EXPECT_FALSE(drawImagePart(image.data(), size[0], size[1], 0, 0, 8, 8, 10, 10,
                                 ImageBlend::opaque, key));
    });
    EXPECT_TRUE(drawn.empty()) << size[0] << " x " << size[1];
  }
  EXPECT_FALSE(drawImage(nullptr, 8, 8, 10, 10));
}

}  // namespace
