// drawImageScaled against the plain reference loop of its formula, at every edge and corner,
// for every blend and both mirrorings, and against drawImage at the image's own size.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "../reference/image_transform_reference.h"
#include "../support/every_simd_path.h"
#include "framework/framework.h"
#include "image_screen.h"
#include "transform_check.h"

namespace {

// The random test picks from this array by n % 3, so its length and that index must change
// together.
const ImageBlend blends[] = {ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha};

std::string describe(ImageBlend blend, int width, int height, int x, int y, int drawWidth, int drawHeight) {
  return std::string(blendName(blend)) + " " + std::to_string(width) + "x" + std::to_string(height) +
         " at (" + std::to_string(x) + ", " + std::to_string(y) + ") drawn " + std::to_string(drawWidth) +
         "x" + std::to_string(drawHeight);
}

// Gives the reference model and drawImageScaled the same arguments, key included whatever the
// blend, and expects the same return value and the same screen. The sizes are passed on with their
// signs, since a negative one asks for mirroring.
void expectAsReference(const std::vector<std::int32_t>& image, int width, int height, int x, int y,
                       int drawWidth, int drawHeight, ImageBlend blend) {
  expectSameDrawing(
      [&](ReferenceScreen& screen) {
        return referenceDrawImageScaled(screen, image.data(), width, height, x, y, drawWidth, drawHeight,
                                        blend, key);
      },
      [&] { return drawImageScaled(image.data(), width, height, x, y, drawWidth, drawHeight, blend, key); },
      describe(blend, width, height, x, y, drawWidth, drawHeight));
}

// Positions that put a stretch of the given size wholly off, just off, across and just
// inside each edge of an axis of the given length.
std::vector<int> edgePositions(int size, int length) {
  // Size must be the positive extent, never a mirrored negative one. With size 29, -30 and -29
  // leave the stretch wholly off, while -28 leaves just its last pixel on the axis; length - 1
  // does the same for its first pixel. INT_MIN and INT_MAX make a position plus a size leave the
  // range of int unless it is computed wider or clipped first.
  return {INT_MIN, -size - 1, -size, -size + 1, -3, 0, length / 2, length - size, length - 1, length, INT_MAX};
}

TEST(DrawImageScaled, MatchesTheReferenceAtEveryEdgeAndCornerOnEveryPath) {
  struct Case {
    int width, height, drawWidth, drawHeight;
  };
  // Enlarged, shrunk, by odd ratios, to one pixel, mirrored either way or both.
  const Case cases[] = {{13, 9, 29, 20},  {13, 9, -29, 20}, {13, 9, 29, -20}, {13, 9, -7, -5},
                        {64, 64, 128, 128}, {5, 7, 1, 1},   {1, 1, 17, -3},   {40, 3, 9, 31}};
  // The whole body runs again for each path, so the same cases, positions and blends are compared
  // on all of them.
  onEverySimdPath([&] {
    for (const Case& c : cases) {
      // The seed depends on the image size alone: the four 13x9 cases all get seed 13 * 31 + 9 =
      // 412, so they differ only in how that image is stretched and mirrored.
      const std::vector<std::int32_t> image = makeImage(c.width, c.height, c.width * 31 + c.height);
      // A mirrored stretch covers the same rectangle as a plain one, so the edge positions come
      // from the absolute sizes: -29 across gives the positions of 29. Plain negation is enough
      // here because no case uses INT_MIN.
      const int across = c.drawWidth < 0 ? -c.drawWidth : c.drawWidth;
      const int down = c.drawHeight < 0 ? -c.drawHeight : c.drawHeight;
      for (ImageBlend blend : blends)
        for (int x : edgePositions(across, screenWidth))
          for (int y : edgePositions(down, screenHeight))
            expectAsReference(image, c.width, c.height, x, y, c.drawWidth, c.drawHeight, blend);
    }
  });
}

TEST(DrawImageScaled, MatchesTheReferenceForHugeSizes) {
  // Stretches of up to 2^31 pixels: only what the screen shows is drawn, exactly.
  const std::vector<std::int32_t> image = makeImage(7, 5, 11);
  // INT_MIN stands for a mirrored stretch of 2^31 pixels, an extent that does not fit in an int.
  // 100000 is far larger than the screen but still small enough for ordinary arithmetic.
  const int sizes[] = {INT_MAX, INT_MIN, INT_MAX - 1, -INT_MAX, 1 << 30, 100000};
  // In the x list, -(drawWidth / 2) puts the middle of a positive stretch at the left edge:
  // INT_MAX gives -1073741823. Halving before negating keeps INT_MIN in range, giving 2^30, where
  // negating it first would overflow.
  for (ImageBlend blend : blends)
    for (int drawWidth : sizes)
      for (int drawHeight : {drawWidth, 3, -450})
        for (int x : {INT_MIN, -(drawWidth / 2), -1, 0, 600})
          for (int y : {-1000, 0, 399})
            expectAsReference(image, 7, 5, x, y, drawWidth, drawHeight, blend);
}

TEST(DrawImageScaled, MatchesTheReferenceForRandomSizes) {
  // A fixed seed and plain remainders, rather than a library distribution, give the same cases on
  // every run and with every standard library. Adding or moving a call to random() changes all the
  // cases after it.
  std::mt19937 random(23);
  for (int n = 0; n < 300; ++n) {
    const int width = 1 + static_cast<int>(random() % 40), height = 1 + static_cast<int>(random() % 40);
    const std::vector<std::int32_t> image = makeImage(width, height, random());
    // Both drawn sizes range from -150 to 150, so about half the stretches are mirrored along each
    // axis.
    const int drawWidth = static_cast<int>(random() % 301) - 150;
    const int drawHeight = static_cast<int>(random() % 301) - 150;
    const int x = static_cast<int>(random() % 840) - 100, y = static_cast<int>(random() % 600) - 100;
    // A size of zero draws nothing and has its own test, so here it becomes one pixel, plain
    // across and mirrored down. The 300 rounds give each blend 100 cases.
    expectAsReference(image, width, height, x, y, drawWidth == 0 ? 1 : drawWidth, drawHeight == 0 ? -1 : drawHeight,
                      blends[n % 3]);
  }
}

// Draws image (width x height) at (x, y) with drawImage, drawImageKeyed or drawImageBlended.
bool drawWhole(const std::vector<std::int32_t>& image, int width, int height, int x, int y, ImageBlend blend) {
  // Only the keyed call takes the key; alpha is what remains after the two tests.
  if (blend == ImageBlend::opaque) return drawImage(image.data(), width, height, x, y);
  if (blend == ImageBlend::keyed) return drawImageKeyed(image.data(), width, height, x, y, key);
  return drawImageBlended(image.data(), width, height, x, y);
}

// The image with its columns (left to right) and rows (top to bottom) reversed as asked.
std::vector<std::int32_t> mirrored(const std::vector<std::int32_t>& image, int width, int height,
                                   bool columns, bool rows) {
  // Pixels are stored column after column, so (u, v) is at u * height + v. For a 13x9 image with
  // its columns reversed, (0, 2) is copied from column 12, at index 12 * 9 + 2 = 110. Mirroring
  // keeps the width and height, so the copy needs no new size.
  std::vector<std::int32_t> copy(image.size());
  for (int u = 0; u < width; ++u)
    for (int v = 0; v < height; ++v)
      copy[static_cast<std::size_t>(u) * height + v] =
          image[static_cast<std::size_t>(columns ? width - 1 - u : u) * height + (rows ? height - 1 - v : v)];
  return copy;
}

TEST(DrawImageScaled, AtTheImagesSizeEqualsDrawImageOfTheMirroredImage) {
  // Positive sizes draw the image itself; a negative size mirrors that axis.
  const int width = 13, height = 9;
  const std::vector<std::int32_t> image = makeImage(width, height, 5);
  // Bit 0 of signs mirrors across and bit 1 down, so 0 to 3 cover the four combinations; 1 draws
  // at -13 by 9.
  for (int signs = 0; signs < 4; ++signs) {
    const bool acrossMirrored = signs & 1, downMirrored = signs & 2;
    const std::vector<std::int32_t> expected = mirrored(image, width, height, acrossMirrored, downMirrored);
    const int drawWidth = acrossMirrored ? -width : width, drawHeight = downMirrored ? -height : height;
    for (ImageBlend blend : blends)
      for (int x : edgePositions(width, screenWidth))
        for (int y : edgePositions(height, screenHeight))
          expectSameDrawing(
              [&](ReferenceScreen& screen) {
                // This model draws on the real screen instead of on the copy it is given, so it
                // has to paint the background first and read the result back into screen.
                // expectSameDrawing paints the background again before the second drawing, so
                // nothing of this one is left under it.
                paintBackground();
                const bool result = drawWhole(expected, width, height, x, y, blend);
                readScreen(screen);
                return result;
              },
              [&] { return drawImageScaled(image.data(), width, height, x, y, drawWidth, drawHeight, blend, key); },
              describe(blend, width, height, x, y, drawWidth, drawHeight));
  }
}

TEST(DrawImageScaled, DrawsNothingForEmptySizesOrImages) {
  // The image really holds 8x8 pixels, so each case is refused for its own pointer or sizes and
  // not for missing data. The cases keep plain pointers into it, so it must outlive them.
  const std::vector<std::int32_t> image = makeImage(8, 8, 3);
  struct Case {
    const std::int32_t* pixels;
    int width, height, drawWidth, drawHeight;
  };
  const Case cases[] = {{image.data(), 8, 8, 0, 8},  {image.data(), 8, 8, 8, 0},       {image.data(), 8, 8, 0, 0},
                        {image.data(), 0, 8, 8, 8},  {image.data(), 8, -1, 8, 8},      {image.data(), INT_MIN, 8, 8, 8},
                        {nullptr, 8, 8, 8, 8},       {image.data(), 8, 8, INT_MIN, 0}};
  for (const Case& c : cases) {
    // One set collects what all three blends draw, so it is empty only if none of them touched the
    // screen; the return values are checked call by call.
    const PixelSet drawn = drawnBy([&] {
      for (ImageBlend blend : blends)
        EXPECT_FALSE(drawImageScaled(c.pixels, c.width, c.height, 10, 10, c.drawWidth, c.drawHeight, blend, key));
    });
    EXPECT_TRUE(drawn.empty()) << c.width << "x" << c.height << " drawn " << c.drawWidth << "x" << c.drawHeight;
  }
}

TEST(DrawImageScaled, TheImageFormEqualsTheArrayForm) {
  Image image;
  image.width = 6;
  image.height = 4;
  image.pixels = makeImage(6, 4, 9);
  // At y = -2 a height of 9 leaves rows 0 to 6 to show, so the image form is compared while
  // clipped at the top as well as mirrored, at its own width and enlarged.
  for (ImageBlend blend : blends)
    for (int drawWidth : {-13, 6, 20})
      expectSameDrawing(
          [&](ReferenceScreen& screen) {
            return referenceDrawImageScaled(screen, image.pixels.data(), 6, 4, 630, -2, drawWidth, 9, blend, key);
          },
          [&] { return drawImageScaled(image, 630, -2, drawWidth, 9, blend, key); },
          describe(blend, 6, 4, 630, -2, drawWidth, 9));
  // 6x4 needs 24 pixels and 23 remain, so the image form has to compare the vector's size with
  // width and height before drawing.
  image.pixels.pop_back();
  EXPECT_FALSE(drawImageScaled(image, 0, 0, 6, 4));
}

}  // namespace
