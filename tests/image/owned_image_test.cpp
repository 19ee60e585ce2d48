// Image and loadImage: a file of any format loadImagePixels reads arrives at its own size
// with the same pixels, a failure leaves an empty image and the same reason, and the Image
// forms of image drawing equal the array forms.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../reference/image_reference.h"
#include "bmp_writer.h"
#include "framework/framework.h"
#include "image_screen.h"
#include "transform_check.h"

namespace {

// True only when the command exits with status 0, so a missing ImageMagick fails the assertion
// around the call.
bool convert(const std::string& arguments) { return std::system(("convert " + arguments + " 2>&1").c_str()) == 0; }

TEST(LoadImage, ReadsAnyFileAtItsOwnSizeAsLoadImagePixelsDoes) {
  writeBmp("owned_24.bmp", 13, 7, 24);
  writeBmp("owned_8.bmp", 5, 9, 8);
  // ImageMagick writes the other formats from a gradient with alpha.
  const char* const files[] = {"owned_24.bmp", "owned_8.bmp", "owned.png", "owned.gif", "owned.tga"};
  ASSERT_TRUE(convert("-size 21x11 gradient:'rgba(255,0,0,0.2)'-'rgba(0,80,255,1)' PNG32:owned.png"));
  ASSERT_TRUE(convert("-size 9x14 plasma:fractal -colors 16 owned.gif"));
  ASSERT_TRUE(convert("-size 6x3 xc:'rgba(10,200,30,0.5)' owned.tga"));
  for (const char* file : files) {
    int width = 0, height = 0;
    ASSERT_TRUE(imageSize(file, &width, &height)) << file << ": " << imageError();
    // The array has exactly the size imageSize reports, so the array loader neither crops the
    // picture nor leaves part of the area uncovered, and the two results can be compared whole.
    std::vector<std::int32_t> expected(static_cast<std::size_t>(width) * height);
    ASSERT_EQ(loadImagePixels(file, expected.data(), width, height), 1) << file;
    const Image image = loadImage(file);
    EXPECT_EQ(image.width, width) << file;
    EXPECT_EQ(image.height, height) << file;
    EXPECT_EQ(image.pixels, expected) << file;
    EXPECT_FALSE(image.empty()) << file;
    EXPECT_STREQ(imageError(), "") << file;
  }
}

TEST(LoadImage, GivesAnEmptyImageAndTheReasonOnFailure) {
  writeBytes("owned_garbage.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  for (const char* file : {"owned_missing.png", "owned_garbage.png"}) {
    // One pixel is enough room, because both files fail to load.
    std::int32_t pixel = 0;
    loadImagePixels(file, &pixel, 1, 1);
    // Copied into a string because imageError hands out the same buffer each time, and the loads
    // below change its text.
    const std::string reason = imageError();
    loadImage("owned_24.bmp");  // A success in between clears the reason
    const Image image = loadImage(file);
    EXPECT_TRUE(image.empty()) << file;
    EXPECT_EQ(image.width, 0) << file;
    EXPECT_EQ(image.height, 0) << file;
    EXPECT_TRUE(image.pixels.empty()) << file;
    EXPECT_EQ(imageError(), reason) << file;
  }
  EXPECT_TRUE(loadImage(nullptr).empty());
  EXPECT_STRNE(imageError(), "");
}

TEST(Image, IsEmptyWithoutASizeOrWithTooFewPixels) {
  struct Case {
    int width, height;
    std::size_t pixels;
    bool empty;
  };
  // For 3 x 2 the limit is 6 pixels: 5 are too few, while 7 still count as an image. A negative
  // side makes it empty however many pixels there are. INT_MAX x INT_MAX guards the
  // multiplication: in 32 bits the product wraps to 1, and 4 pixels would then seem enough.
  const Case cases[] = {{0, 0, 0, true},   {3, 2, 6, false},       {3, 2, 5, true},        {3, 2, 7, false},
                        {0, 4, 4, true},   {-2, 3, 6, true},       {3, -2, 6, true},       {1, 1, 1, false},
                        {INT_MAX, INT_MAX, 4, true}, {INT_MIN, 1, 1, true}};
  for (const Case& c : cases) {
    Image image;
    image.width = c.width;
    image.height = c.height;
    image.pixels.resize(c.pixels);
    EXPECT_EQ(image.empty(), c.empty) << c.width << "x" << c.height << " with " << c.pixels << " pixels";
  }
}

// Every blend is drawn at four places, whole and in part, and each result is held against the
// reference model drawing from the same words.
TEST(Image, ItsDrawingFormsEqualTheArrayForms) {
  Image image;
  image.width = 9;
  image.height = 5;
  image.pixels = makeImage(9, 5, 4);
  const ImageBlend blends[] = {ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha};
  for (ImageBlend blend : blends)
    for (int x : {-4, 0, 200, 635}) {
      // Moves y along with x: -4 gives -2, so the picture's first four columns and first two rows
      // fall off the screen, and 635 gives 317.
      const int y = x / 2;
      auto model = [&](ReferenceScreen& screen) {
        return referenceDrawImagePart(screen, image.pixels.data(), 9, 5, 0, 0, 9, 5, x, y, blend, key);
      };
      // Only the keyed form takes the key; the model is passed it for every blend.
      auto whole = [&] {
        if (blend == ImageBlend::opaque) return drawImage(image, x, y);
        if (blend == ImageBlend::keyed) return drawImageKeyed(image, x, y, key);
        return drawImageBlended(image, x, y);
      };
      expectSameDrawing(model, whole, std::string(blendName(blend)) + " whole at " + std::to_string(x));
      // The part starts at column 2, row 1 and asks for 5 x 9 pixels, but only rows 1 to 4 exist
      // below that start, so this also checks that a part reaching past the image's bottom edge is
      // cut to what is there.
      expectSameDrawing(
          [&](ReferenceScreen& screen) {
            return referenceDrawImagePart(screen, image.pixels.data(), 9, 5, 2, 1, 5, 9, x, y, blend, key);
          },
          [&] { return drawImagePart(image, 2, 1, 5, 9, x, y, blend, key); },
          std::string(blendName(blend)) + " part at " + std::to_string(x));
    }
  // Leaves 44 pixels for a 9 x 5 image that needs 45, so it now counts as empty. Each form has to
  // return false and leave the screen alone rather than read past the end of the array.
  image.pixels.pop_back();
  const PixelSet drawn = drawnBy([&] {
    EXPECT_FALSE(drawImage(image, 0, 0));
    EXPECT_FALSE(drawImageKeyed(image, 0, 0, key));
    EXPECT_FALSE(drawImageBlended(image, 0, 0));
    EXPECT_FALSE(drawImagePart(image, 0, 0, 9, 5, 0, 0, ImageBlend::opaque));
  });
  EXPECT_TRUE(drawn.empty());
}

}  // namespace
