// setPixel, getPixel and screenPixelValue against SDL_MapRGB and SDL_GetRGB
// on surfaces of several formats: the packing learnt at openScreen, the
// fallback for formats it does not fit, and a surface swapped in unlearnt.
#include <gtest/gtest.h>

#include <random>

#include "../support/channels.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/surface.h"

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

// Runs check with a 640x400 surface of the format as the screen, its packing
// learnt as openScreen learns it; the real screen is put back afterwards.
template <typename Check>
void onScreenOfFormat(const Format& format, Check check) {
  SDL_Surface* const screen = screenSurface;
  SDL_Surface* surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 32, format.red, format.green, format.blue, format.alpha);
  ASSERT_NE(surface, nullptr);
  screenSurface = surface;
  learnScreenFormat();
  check(surface->format);
  screenSurface = screen;
  learnScreenFormat();
  SDL_FreeSurface(surface);
}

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
