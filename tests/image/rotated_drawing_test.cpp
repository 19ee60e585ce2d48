// drawImageRotated against the plain reference loop of its inverse mapping, at every edge and
// corner, for every blend, random angles and scales; quarter turns against the image turned
// pixel by pixel; bad angles, scales and centres.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../reference/image_transform_reference.h"
#include "../support/every_simd_path.h"
#include "framework/framework.h"
#include "image_screen.h"
#include "transform_check.h"

namespace {

const ImageBlend blends[] = {ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha};
const double quarter = std::acos(-1.0) / 2;

std::string describe(ImageBlend blend, int width, int height, double centerX, double centerY, double angle,
                     double scale) {
  return std::string(blendName(blend)) + " " + std::to_string(width) + "x" + std::to_string(height) +
         " centred on (" + std::to_string(centerX) + ", " + std::to_string(centerY) + ") at angle " +
         std::to_string(angle) + " scale " + std::to_string(scale);
}

void expectAsReference(const std::vector<std::int32_t>& image, int width, int height, double centerX,
                       double centerY, double angle, double scale, ImageBlend blend) {
  expectSameDrawing(
      [&](ReferenceScreen& screen) {
        return referenceDrawImageRotated(screen, image.data(), width, height, centerX, centerY, angle, scale,
                                         blend, key);
      },
      [&] { return drawImageRotated(image.data(), width, height, centerX, centerY, angle, scale, blend, key); },
      describe(blend, width, height, centerX, centerY, angle, scale));
}

// Centres that put a turned image of the given half extent wholly off, across and just inside
// each edge of an axis, on pixel corners, centres and in between.
std::vector<double> edgeCentres(double half, int length) {
  return {-half - 1, -half + 0.5, -half + 2.25, 0, 0.5, length / 2.0 + 0.3,
          length - half,  length + half - 1.75, length + half + 0.5, 1e9};
}

TEST(DrawImageRotated, MatchesTheReferenceAtEveryEdgeAndCornerOnEveryPath) {
  struct Case {
    int width, height;
    double angle, scale;
  };
  const Case cases[] = {{13, 9, 0.3, 1},   {13, 9, -2.5, 2.75}, {64, 64, 0.5235987755982988, 2},
                        {7, 20, 4, 0.6},   {1, 1, 1, 5.5},      {30, 2, quarter * 0.5, 1.0}};
  onEverySimdPath([&] {
    for (const Case& c : cases) {
      const std::vector<std::int32_t> image = makeImage(c.width, c.height, c.width * 7 + c.height);
      const ReferenceBox box = referenceTurnedBox(c.width, c.height, c.angle, c.scale);
      for (ImageBlend blend : blends)
        for (double centerX : edgeCentres(box.halfWidth, screenWidth))
          for (double centerY : edgeCentres(box.halfHeight, screenHeight))
            expectAsReference(image, c.width, c.height, centerX, centerY, c.angle, c.scale, blend);
    }
  });
}

TEST(DrawImageRotated, MatchesTheReferenceForRandomAnglesAndScales) {
  std::mt19937 random(30);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int n = 0; n < 400; ++n) {
    const int width = 1 + static_cast<int>(random() % 48), height = 1 + static_cast<int>(random() % 48);
    const std::vector<std::int32_t> image = makeImage(width, height, random());
    const double angle = (unit(random) - 0.5) * 40;
    const double scale = n % 4 == 0 ? 0.05 + unit(random) : 0.2 + 6 * unit(random);
    // Centres anywhere, on pixel corners and on pixel centres.
    double centerX = unit(random) * 800 - 80, centerY = unit(random) * 560 - 80;
    if (n % 3 == 1) centerX = std::floor(centerX), centerY = std::floor(centerY);
    if (n % 3 == 2) centerX = std::floor(centerX) + 0.5, centerY = std::floor(centerY) + 0.5;
    expectAsReference(image, width, height, centerX, centerY, angle, scale, blends[n % 3]);
  }
}

TEST(DrawImageRotated, MatchesTheReferenceWhereCoordinatesFallOnWholeNumbers) {
  // Quarter turns, binary scales and centres on quarter pixels put u and v exactly on (or a
  // rounding away from) whole numbers, where a stepped coordinate may round either way.
  const std::vector<std::int32_t> image = makeImage(12, 7, 41);
  int n = 0;
  for (int turns = 0; turns < 8; ++turns)
    for (double scale : {0.25, 0.5, 1.0, 2.0, 4.0, 3.0})
      for (double offset : {0.0, 0.25, 0.5, 0.75}) {
        const double angle = turns * quarter / 2;
        expectAsReference(image, 12, 7, 200 + offset, 150 + offset * 3, angle, scale, blends[n++ % 3]);
      }
}

TEST(DrawImageRotated, MatchesTheReferenceOverLongRows) {
  // Rows of hundreds of pixels, past a run of the stepped coordinates, at small angles where
  // a coordinate changes slowly and stays near a whole number for many pixels.
  std::mt19937 random(77);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int n = 0; n < 60; ++n) {
    const int width = 3 + static_cast<int>(random() % 30), height = 3 + static_cast<int>(random() % 30);
    const std::vector<std::int32_t> image = makeImage(width, height, random());
    const double angle = n % 2 == 0 ? (unit(random) - 0.5) * 1e-3 : unit(random) * 7;
    const double scale = 20 + 40 * unit(random);
    expectAsReference(image, width, height, 320 + unit(random), 200 + unit(random), angle, scale, blends[n % 3]);
  }
}

// The image turned counter-clockwise (as seen, rows going down) by turns quarter turns,
// pixel by pixel; width and height become the turned image's size.
std::vector<std::int32_t> turned(std::vector<std::int32_t> image, int* width, int* height, int turns) {
  for (int t = 0; t < turns; ++t) {
    // Turned pixel (p, q) of the height x width result shows (width - 1 - q, p).
    std::vector<std::int32_t> next(image.size());
    for (int p = 0; p < *height; ++p)
      for (int q = 0; q < *width; ++q)
        next[static_cast<std::size_t>(p) * *width + q] = image[static_cast<std::size_t>(*width - 1 - q) * *height + p];
    image = next;
    std::swap(*width, *height);
  }
  return image;
}

TEST(DrawImageRotated, QuarterTurnsEqualDrawImageOfTheTurnedPixels) {
  // Even and odd sizes: the centre lies on a pixel corner or a pixel centre as each needs,
  // so the turned image stands on whole pixels; the top-left corners reach every edge.
  const int sizes[][2] = {{13, 9}, {8, 6}, {7, 10}, {1, 1}, {64, 64}};
  for (const auto& size : sizes) {
    const std::vector<std::int32_t> image = makeImage(size[0], size[1], size[0] * 3 + size[1]);
    for (int turns = 0; turns < 4; ++turns) {
      int width = size[0], height = size[1];
      const std::vector<std::int32_t> expected = turned(image, &width, &height, turns);
      for (ImageBlend blend : blends)
        for (int x : {-width, -width + 1, -2, 0, 300, screenWidth - width, screenWidth - 1, screenWidth})
          for (int y : {-height, -height + 1, 0, 150, screenHeight - height, screenHeight - 2}) {
            const double centerX = x + width / 2.0, centerY = y + height / 2.0;
            expectSameDrawing(
                [&](ReferenceScreen& screen) {
                  paintBackground();
                  const bool result = drawImagePart(expected.data(), width, height, 0, 0, width, height, x, y,
                                                    blend, key);
                  readScreen(screen);
                  return result;
                },
                [&] {
                  return drawImageRotated(image.data(), size[0], size[1], centerX, centerY, turns * quarter, 1,
                                          blend, key);
                },
                describe(blend, size[0], size[1], centerX, centerY, turns * quarter, 1));
          }
    }
  }
}

TEST(DrawImageRotated, DrawsNothingForBadScalesAnglesOrCentres) {
  const std::vector<std::int32_t> image = makeImage(8, 8, 3);
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double centerX, centerY, angle, scale;
  };
  const Case cases[] = {{50, 50, 0, 0},         {50, 50, 0, -1},        {50, 50, 0, nan},
                        {50, 50, 0, infinity},  {50, 50, 0, -infinity}, {50, 50, infinity, 1},
                        {50, 50, nan, 1},       {nan, 50, 0, 1},        {50, -infinity, 0, 1},
                        {infinity, 50, 1, 1e300}, {1e300, 1e300, 1, 1}, {-1e18, 50, 0.5, 3}};
  for (const Case& c : cases) {
    const PixelSet drawn = drawnBy([&] {
      for (ImageBlend blend : blends)
        EXPECT_FALSE(drawImageRotated(image.data(), 8, 8, c.centerX, c.centerY, c.angle, c.scale, blend, key));
    });
    EXPECT_TRUE(drawn.empty()) << describe(ImageBlend::opaque, 8, 8, c.centerX, c.centerY, c.angle, c.scale);
  }
  EXPECT_FALSE(drawImageRotated(nullptr, 8, 8, 50, 50, 0, 1));
  EXPECT_FALSE(drawImageRotated(image.data(), 0, 8, 50, 50, 0, 1));
  EXPECT_FALSE(drawImageRotated(image.data(), 8, -8, 50, 50, 0, 1));
}

TEST(DrawImageRotated, MatchesTheReferenceForExtremeScalesAndCentres) {
  // A scale so large that one image pixel covers the screen, so small that the image is one
  // pixel or less, and centres far away with a box that still reaches the screen.
  const std::vector<std::int32_t> image = makeImage(9, 5, 8);
  struct Case {
    double centerX, centerY, angle, scale;
  };
  const Case cases[] = {{320, 200, 0.7, 1e6},     {320, 200, 0.7, 1e300},  {10.5, 20.5, 1, 1e-9},
                        {10.5, 20.5, 0, 1e-300},  {10.25, 20, 2, 0.01},    {-1e9, 200, 0.1, 3e8},
                        {2.5e9, -3e9, 2, 1e9},    {320, 200, 1e15, 7},     {-0.0, -0.0, -0.0, 40}};
  for (const Case& c : cases)
    for (ImageBlend blend : blends) expectAsReference(image, 9, 5, c.centerX, c.centerY, c.angle, c.scale, blend);
}

TEST(DrawImageRotated, TheImageFormEqualsTheArrayForm) {
  Image image;
  image.width = 6;
  image.height = 4;
  image.pixels = makeImage(6, 4, 9);
  for (ImageBlend blend : blends)
    expectSameDrawing(
        [&](ReferenceScreen& screen) {
          return referenceDrawImageRotated(screen, image.pixels.data(), 6, 4, 636, 2.5, 0.9, 3, blend, key);
        },
        [&] { return drawImageRotated(image, 636, 2.5, 0.9, 3, blend, key); },
        describe(blend, 6, 4, 636, 2.5, 0.9, 3));
  image.height = 5;
  EXPECT_FALSE(drawImageRotated(image, 50, 50, 0, 1));
}

}  // namespace
