// setPixel, getPixel, screenPixelValue and the image routines against
// SDL_MapRGB and SDL_GetRGB on surfaces of several formats: the packing learnt
// at openScreen, the fallback for formats it does not fit, and a surface
// swapped in unlearnt.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../support/channels.h"
#include "../support/screen_of_format.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/surface.h"
#include "framework/image/image.h"

using namespace framework::detail;

namespace {

struct Format {
  const char* name;
  Uint32 red, green, blue, alpha;
  bool packed;  // Whether the shifts fit SDL's mapping
};

const Format formats[] = {
    {"x8r8g8b8", 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0, true},
    {"x8b8g8r8", 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0, true},
    {"r8g8b8x8", 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0, true},
    {"a8r8g8b8", 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, true},
    {"b8g8r8a8", 0x0000FF00u, 0x00FF0000u, 0xFF000000u, 0x000000FFu, true},
    {"x2r10g10b10", 0x3FF00000u, 0x000FFC00u, 0x000003FFu, 0, false},
    {"x14r6g6b6", 0x0003F000u, 0x00000FC0u, 0x0000003Fu, 0, false},
};

RgbColor randomColor(std::mt19937& random) {
  // Wide and negative channels too: only their low 8 bits count.
  std::uniform_int_distribution<std::int32_t> channel(-1000, 1000);
  return rgb(channel(random), channel(random), channel(random));
}

TEST(PixelFormat, SetPixelWritesSdlsWordForEveryColourOnEveryFormat) {
  for (const Format& format : formats) {
    onScreenOfFormat(format, [&](SDL_PixelFormat* pixels) {
      // sdl12-compat replaces masks it does not support with a format of its
      // own; only a surface that kept the masks asked for shows their packing.
      if (pixels->Rmask == format.red && pixels->Gmask == format.green && pixels->Bmask == format.blue) {
        EXPECT_EQ(isPackedFormat(pixels), format.packed) << format.name;
      }
      // Every colour of 8-bit channels, spread over the screen.
      for (std::uint32_t c = 0; c < (1u << 24); c += 7) {
        const int x = static_cast<int>(c % 640), y = static_cast<int>(c / 640 % 400);
        const auto r = static_cast<Uint8>(c >> 16), g = static_cast<Uint8>(c >> 8), b = static_cast<Uint8>(c);
        setPixel(x, y, RgbColor(r, g, b));
        ASSERT_EQ(screenWord(x, y), SDL_MapRGB(pixels, r, g, b)) << format.name << " " << c;
      }
      std::mt19937 random(3);
      for (int i = 0; i < 10000; ++i) {
        const RgbColor color = randomColor(random);
        const Uint32 expected = SDL_MapRGB(pixels, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g),
                                           static_cast<Uint8>(color.b));
        ASSERT_EQ(screenPixelValue(color), expected) << format.name;
        setPixel(641, 401, color);  // Wraps to (1, 1)
        ASSERT_EQ(screenWord(1, 1), expected) << format.name;
      }
    });
  }
}

TEST(PixelFormat, GetPixelReadsSdlsChannelsForAnyWordOnEveryFormat) {
  for (const Format& format : formats) {
    onScreenOfFormat(format, [&](SDL_PixelFormat* pixels) {
      std::mt19937 random(5);
      for (int i = 0; i < 200000; ++i) {
        // Random words, and every byte value in each byte position.
        const Uint32 word = i < 1024 ? static_cast<Uint32>(i % 256) << (8 * (i / 256)) : static_cast<Uint32>(random());
        const int x = i % 640, y = i / 640 % 400;
        screenWord(x, y) = word;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(word, pixels, &r, &g, &b);
        ASSERT_EQ(getPixel(x, y), RgbColor(r, g, b)) << format.name << " " << std::hex << word;
        ASSERT_EQ(getPixel(x - 640, y + 400), RgbColor(r, g, b)) << format.name;
      }
    });
  }
}

// What drawImagePart leaves in a screen of words in the given format, with
// nothing assumed of the layout: each colour goes through SDL_GetRGB and
// SDL_MapRGB, and a blend mixes the 8-bit channels SDL reads.
void referenceImageOnFormat(std::vector<Uint32>& words, SDL_PixelFormat* format, const std::vector<std::int32_t>& image,
                            int width, int height, int partX, int partY, int partWidth, int partHeight, int x, int y,
                            ImageBlend blend, RgbColor key) {
  for (int u = std::max(partX, 0); u < std::min(partX + partWidth, width); ++u)
    for (int v = std::max(partY, 0); v < std::min(partY + partHeight, height); ++v) {
      const int sx = u - partX + x, sy = v - partY + y;
      if (sx < 0 || sy < 0 || sx >= 640 || sy >= 400) continue;
      const auto word = static_cast<Uint32>(image[static_cast<std::size_t>(u) * height + v]);
      const auto channel = [&](unsigned shift) { return static_cast<int>(word >> shift & 0xFF); };
      int r = channel(16), g = channel(8), b = channel(0);
      const int alpha = channel(24);
      Uint32& target = words[static_cast<std::size_t>(sy) * 640 + sx];
      if (blend == ImageBlend::keyed && RgbColor(r, g, b) == RgbColor(key.r & 0xFF, key.g & 0xFF, key.b & 0xFF))
        continue;
      if (blend == ImageBlend::alpha) {
        if (alpha == 0) continue;
        Uint8 oldR = 0, oldG = 0, oldB = 0;
        SDL_GetRGB(target, format, &oldR, &oldG, &oldB);
        r = (r * alpha + oldR * (255 - alpha) + 127) / 255;
        g = (g * alpha + oldG * (255 - alpha) + 127) / 255;
        b = (b * alpha + oldB * (255 - alpha) + 127) / 255;
      }
      target = SDL_MapRGB(format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
    }
}

TEST(PixelFormat, ImagesAreDrawnInEveryFormatsOwnWords) {
  struct Draw {
    const char* name;
    int partX, partY, partWidth, partHeight, x, y;
    ImageBlend blend;
  };
  const Draw draws[] = {
      {"opaque", 0, 0, 29, 19, 100, 100, ImageBlend::opaque},
      {"keyed", 0, 0, 29, 19, 101, 97, ImageBlend::keyed},
      {"blended", 0, 0, 29, 19, 98, 103, ImageBlend::alpha},
      {"opaque part past the corner", 3, 2, 40, 30, -5, 390, ImageBlend::opaque},
      {"keyed part", 5, 4, 13, 9, 630, -3, ImageBlend::keyed},
      {"blended part", -2, 1, 20, 20, 7, 5, ImageBlend::alpha},
  };
  const int width = 29, height = 19;
  std::mt19937 random(11);
  std::vector<std::int32_t> image(static_cast<std::size_t>(width) * height);
  const Uint32 alphas[] = {0u, 255u, 1u, 128u, 254u};
  for (std::size_t i = 0; i < image.size(); ++i) {
    const Uint32 alpha = i % 3 == 0 ? alphas[i / 3 % 5] : static_cast<Uint32>(random()) >> 24;
    image[i] = static_cast<std::int32_t>(alpha << 24 | (static_cast<Uint32>(random()) & 0xFFFFFFu));
  }
  image[40] = static_cast<std::int32_t>(0xFF102030u);
  const RgbColor key = intToRgb(static_cast<Uint32>(image[7]));
  for (int i = 0; i < 30; i += 4) image[static_cast<std::size_t>(i)] = image[7];  // Several keyed pixels
  for (const Format& format : formats) {
    onScreenOfFormat(format, [&](SDL_PixelFormat* pixels) {
      for (const Draw& draw : draws) {
        std::vector<Uint32> expected(640 * 400);
        for (int y = 0; y < 400; ++y)
          for (int x = 0; x < 640; ++x) {
            const Uint32 noise = static_cast<Uint32>(random());
            screenWord(x, y) = expected[static_cast<std::size_t>(y) * 640 + x] =
                SDL_MapRGB(pixels, static_cast<Uint8>(noise), static_cast<Uint8>(noise >> 8),
                           static_cast<Uint8>(noise >> 16));
          }
        EXPECT_TRUE(drawImagePart(image.data(), width, height, draw.partX, draw.partY, draw.partWidth,
                                  draw.partHeight, draw.x, draw.y, draw.blend, key))
            << format.name << " " << draw.name;
        referenceImageOnFormat(expected, pixels, image, width, height, draw.partX, draw.partY, draw.partWidth,
                               draw.partHeight, draw.x, draw.y, draw.blend, key);
        int wrong = 0;
        for (int y = 0; y < 400; ++y)
          for (int x = 0; x < 640; ++x)
            if (screenWord(x, y) != expected[static_cast<std::size_t>(y) * 640 + x] && ++wrong <= 3)
              ADD_FAILURE() << format.name << " " << draw.name << " at " << x << "," << y << ": " << std::hex
                            << screenWord(x, y) << " not " << expected[static_cast<std::size_t>(y) * 640 + x];
        EXPECT_EQ(wrong, 0) << format.name << " " << draw.name;
      }
      // An opaque image pixel reads back as SDL reads the colour's word.
      drawImage(image.data() + 40, 1, 1, 3, 4);
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(SDL_MapRGB(pixels, 0x10, 0x20, 0x30), pixels, &r, &g, &b);
      EXPECT_EQ(getPixel(3, 4), RgbColor(r, g, b)) << format.name;
      if (format.packed) {
        EXPECT_EQ(getPixel(3, 4), RgbColor(0x10, 0x20, 0x30)) << format.name;
      }
    });
  }
}

TEST(PixelFormat, ASurfaceSwappedInWithoutLearningIsMappedBySdl) {
  // The packing holds only for the format it was learnt from: a screen
  // surface of another format still gets SDL's words and channels.
  SDL_Surface* const screen = screenSurface;
  ASSERT_TRUE(isPackedFormat(screen->format));
  SDL_Surface* swapped = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000u);
  ASSERT_NE(swapped, nullptr);
  screenSurface = swapped;
  setPixel(10, 20, RgbColor(1, 2, 3));
  EXPECT_EQ(screenWord(10, 20), SDL_MapRGB(swapped->format, 1, 2, 3));
  EXPECT_EQ(screenWord(10, 20), 0xFF030201u);
  EXPECT_EQ(getPixel(10, 20), RgbColor(1, 2, 3));
  screenSurface = screen;
  SDL_FreeSurface(swapped);
  setPixel(10, 20, RgbColor(1, 2, 3));
  EXPECT_EQ(screenWord(10, 20), SDL_MapRGB(screen->format, 1, 2, 3));
}

TEST(PixelFormat, NoSurfaceMeansNothingWrittenAndBlackRead) {
  // The size alone does not make a screen: without a surface the short way
  // must not be taken.
  SDL_Surface* const screen = screenSurface;
  screenSurface = nullptr;
  setPixel(1, 1, RgbColor(1, 2, 3));
  setPixel(700, 1, RgbColor(1, 2, 3));
  const RgbColor onScreen = getPixel(1, 1), offScreen = getPixel(-1, 1);
  const Uint32 value = screenPixelValue(RgbColor(1, 2, 3));
  screenSurface = screen;
  EXPECT_EQ(onScreen, RgbColor(0, 0, 0));
  EXPECT_EQ(offScreen, RgbColor(0, 0, 0));
  EXPECT_EQ(value, 0u);
}

}  // namespace
