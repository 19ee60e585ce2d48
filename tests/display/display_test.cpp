/*
 * Checks the pixel, clear, blit, lock, screenshot and start-up routines, mostly by comparing the
 * surface's raw words with values worked out by hand or with a plain reference copy. The tests
 * share one open screen through the globals screenSurface, screenWidth and screenHeight, and
 * expect it to be 640 by 400 at 32 bits. Some tests point these globals at a small or padded
 * surface of their own and put the old values back before freeing it, so that later tests still
 * find the real screen. Start-up failures end the process, so those tests run in a child.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "../support/channels.h"
#include "../support/pixels.h"

namespace {

const RgbColor white(255, 255, 255);

TEST(Screen, OpensTheRequestedThirtyTwoBitSurface) {
  EXPECT_EQ(screenWidth, 640);
  EXPECT_EQ(screenHeight, 400);
  ASSERT_NE(screenSurface, nullptr);
  EXPECT_EQ(screenSurface->format->BitsPerPixel, 32);
  EXPECT_GE(screenSurface->pitch, 640 * 4);
}

TEST(SetPixel, WrapsCoordinatesAroundTheScreen) {
  struct Case {
    int x, y, expectedX, expectedY;
  };
  // The C++ remainder keeps the sign of the dividend, so negative positions need the size added:
  // -641 % 640 is -1, which becomes 639. In the last case INT_MIN % 640 is -128, giving column
  // 512, and INT_MAX % 400 gives row 47.
  const Case cases[] = {
      {640, 10, 0, 10}, {5, 800, 5, 0},   {639, 399, 639, 399}, {1285, 401, 5, 1},
      {-1, 0, 639, 0},  {0, -1, 0, 399},  {-641, -401, 639, 399},
      {INT_MIN, INT_MAX, INT_MIN % 640 + 640, INT_MAX % 400},
  };
  for (const Case& c : cases) {
    // Clearing before each case leaves a single lit pixel, so the set comparison also catches a
    // write to a second place.
    clearToBlack();
    setPixel(c.x, c.y, white);
    EXPECT_EQ(litPixels(), PixelSet({{c.expectedX, c.expectedY}})) << c.x << ", " << c.y;
  }
}

TEST(SetPixel, WrapsOnScreensOneRowOrOneColumnWide) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1, 1}, {5, 1}, {1, 5}, {2, 3}};
  SDL_Surface* const screen = screenSurface;
  const int width = screenWidth, height = screenHeight;
  for (const Size& size : sizes) {
    SDL_Surface* thin = SDL_CreateRGBSurface(SDL_SWSURFACE, size.width, size.height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(thin, nullptr);
    screenSurface = thin;
    screenWidth = size.width;
    screenHeight = size.height;
    // Every position one past each edge too, each with its own colour.
    for (int y = -1; y <= size.height; ++y) {
      for (int x = -1; x <= size.width; ++x) {
        // The offset of 2 keeps red and green at 1 or more from position -1 onward, so a pixel
        // that was not written cannot match by chance.
        const RgbColor c = rgb(x + 2, y + 2, 7);
        setPixel(x, y, c);
        // Adding the size once is enough here, because x and y go no further than one past an
        // edge. On a width of 1, the columns -1, 0 and 1 all become 0, so each write must be
        // checked before the next one overwrites it.
        const int wrappedX = (x + size.width) % size.width, wrappedY = (y + size.height) % size.height;
        const auto* row = static_cast<const std::uint32_t*>(thin->pixels) + wrappedY * thin->pitch / 4;
        EXPECT_EQ(row[wrappedX], static_cast<std::uint32_t>(rgbToInt(c)))
            << size.width << " x " << size.height << " at " << x << ", " << y;
        EXPECT_EQ(getPixel(x, y), c) << size.width << " x " << size.height << " at " << x << ", " << y;
      }
    }
    screenSurface = screen;
    screenWidth = width;
    screenHeight = height;
    SDL_FreeSurface(thin);
  }
}

TEST(SetPixel, UsesTheLowEightBitsOfEachChannel) {
  // 300 is 0x12C, whose low byte is 0x2C or 44, and 256 has a low byte of 0. Both calls must
  // therefore store 0x2C0C00, with no carry into the neighbouring channel.
  setPixel(3, 3, rgb(300, 12, 256));
  const std::uint32_t wide = rawPixel(3, 3);
  setPixel(3, 3, rgb(44, 12, 0));
  EXPECT_EQ(wide, rawPixel(3, 3));
  EXPECT_EQ(wide, 0x2C0C00u);
}

TEST(GetPixel, ReadsBackWhatSetPixelWrote) {
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    const int x = random() % 640, y = random() % 400;
    const RgbColor c = rgb(random() % 256, random() % 256, random() % 256);
    setPixel(x, y, c);
    ASSERT_EQ(getPixel(x, y), c);
    // One full screen to the right and one up is the same pixel after wrapping, so reading must
    // wrap just as writing does.
    ASSERT_EQ(getPixel(x + 640, y - 400), c);
  }
}

TEST(ClearScreen, FillsWithTheUnmaskedChannelSum) {
  // Unlike setPixel, clearScreen lets a channel above 255 spill over: blue 256 is stored as 0x100,
  // which reads back as green 1. Channels in range pack as usual, so 18, 52, 86 gives 0x123456.
  clearScreen(rgb(0, 0, 256));
  for (int y = 0; y < 400; y += 57)
    for (int x = 0; x < 640; x += 33) ASSERT_EQ(rawPixel(x, y), 256u);
  EXPECT_EQ(getPixel(639, 399), rgb(0, 1, 0));
  clearScreen(rgb(18, 52, 86));
  EXPECT_EQ(rawPixel(0, 0), 0x123456u);
}

TEST(InsideScreen, AcceptsExactlyThePositionsOnTheScreen) {
  EXPECT_TRUE(insideScreen(0, 0));
  EXPECT_TRUE(insideScreen(639, 399));
  EXPECT_FALSE(insideScreen(-1, 0));
  EXPECT_FALSE(insideScreen(0, -1));
  EXPECT_FALSE(insideScreen(640, 0));
  EXPECT_FALSE(insideScreen(0, 400));
  EXPECT_FALSE(insideScreen(INT_MIN, INT_MAX));
}

TEST(BlitBuffer, CopiesAColumnMajorBufferRowByRow) {
  // Entry x * 400 + y holds column x, row y, so neighbours in a column are adjacent in the buffer
  // while neighbours in a row are 400 entries apart. Storing x as the value shows up swapped axes;
  // the second buffer stores y.
  std::vector<std::int32_t> buffer(640 * 400);
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 400; ++y) buffer[x * 400 + y] = x;
  blitBuffer(buffer.data());
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(rawPixel(x, y), static_cast<std::uint32_t>(x));

  // The unsigned buffer also sets the top byte, which must arrive intact: the blit copies whole
  // words and does not mask them to 24 bits.
  std::vector<std::uint32_t> unsignedBuffer(640 * 400);
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 400; ++y) unsignedBuffer[x * 400 + y] = 0xFF000000u + y;
  blitBuffer(unsignedBuffer.data());
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(rawPixel(x, y), 0xFF000000u + y);
}

// The literal copy: every surface word from its buffer entry.
void literalBlit(const std::int32_t* buffer, SDL_Surface* surface, int width, int height) {
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes, so the row start is found on a byte pointer before the cast to
    // words.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint32_t>(buffer[x * height + y]);
  }
}

TEST(BlitBuffer, MatchesTheLiteralCopyOnPaddedRows) {
  // A surface wider than the screen: rows are further apart than 640 words,
  // and the words beyond column 639 must stay untouched.
  SDL_Surface* wide = SDL_CreateRGBSurface(SDL_SWSURFACE, 653, 400, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_Surface* reference = SDL_CreateRGBSurface(SDL_SWSURFACE, 653, 400, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(reference, nullptr);
  std::mt19937 random(11);
  std::vector<std::int32_t> buffer(640 * 400);
  for (auto& value : buffer) value = static_cast<std::int32_t>(random());
  // Both surfaces get the same fill, so the 13 words after column 639 are equal at the start and
  // differ later only if the blit writes into them.
  SDL_FillRect(wide, nullptr, 0xABCDEF);
  SDL_FillRect(reference, nullptr, 0xABCDEF);
  SDL_Surface* screen = screenSurface;
  // Only the surface is swapped; screenWidth stays 640 while the rows are 653 words long, so the
  // blit has to step by the pitch and not by the width.
  screenSurface = wide;
  blitBuffer(buffer.data());
  screenSurface = screen;
  literalBlit(buffer.data(), reference, 640, 400);
  // Whole rows are compared, padding included.
  const std::size_t bytes = static_cast<std::size_t>(wide->pitch) * 400;
  EXPECT_EQ(0, std::memcmp(wide->pixels, reference->pixels, bytes));
  SDL_FreeSurface(wide);
  SDL_FreeSurface(reference);
}

TEST(BlitBuffer, MatchesTheLiteralCopyForScreensOfAnySize) {
  // Sizes that leave partial bands and columns at the right and bottom
  // edges, each on a surface with padded rows.
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1, 1}, {3, 7}, {4, 8}, {5, 9}, {13, 17}, {637, 397}, {640, 400}};
  std::mt19937 random(29);
  SDL_Surface* const screen = screenSurface;
  const int width = screenWidth, height = screenHeight;
  for (const Size& size : sizes) {
    SDL_Surface* padded = SDL_CreateRGBSurface(SDL_SWSURFACE, size.width + 5, size.height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Surface* reference = SDL_CreateRGBSurface(SDL_SWSURFACE, size.width + 5, size.height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(padded, nullptr);
    ASSERT_NE(reference, nullptr);
    std::vector<std::int32_t> buffer(static_cast<std::size_t>(size.width) * size.height);
    for (auto& value : buffer) value = static_cast<std::int32_t>(random());
    SDL_FillRect(padded, nullptr, 0x123456);
    SDL_FillRect(reference, nullptr, 0x123456);
    // Size and surface change together, because the blit takes its extent from the globals. They
    // are restored before the comparison, so a mismatch cannot leave later tests on the small
    // surface.
    screenSurface = padded;
    screenWidth = size.width;
    screenHeight = size.height;
    blitBuffer(buffer.data());
    screenSurface = screen;
    screenWidth = width;
    screenHeight = height;
    literalBlit(buffer.data(), reference, size.width, size.height);
    EXPECT_EQ(0, std::memcmp(padded->pixels, reference->pixels, static_cast<std::size_t>(padded->pitch) * size.height))
        << size.width << " x " << size.height;
    SDL_FreeSurface(padded);
    SDL_FreeSurface(reference);
  }
}

TEST(LockScreen, LocksAndUnlocksOnlyWhenSdlRequiresIt) {
  lockScreen();
  EXPECT_EQ(screenSurface->locked != 0, SDL_MUSTLOCK(screenSurface));
  unlockScreen();
  EXPECT_EQ(screenSurface->locked, 0u);

  // A run-length-encoded surface must be locked: there both routines act.
  SDL_Surface* const screen = screenSurface;
  SDL_Surface* encoded = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_NE(encoded, nullptr);
  SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_NE(target, nullptr);
  SDL_SetColorKey(encoded, SDL_SRCCOLORKEY | SDL_RLEACCEL, 0);
  // Setting the colour key with SDL_RLEACCEL only asks for the encoding; a blit from the surface
  // is what carries it out, hence the throwaway target.
  SDL_BlitSurface(encoded, nullptr, target, nullptr);  // The first blit encodes it
  SDL_FreeSurface(target);
  const bool mustLock = SDL_MUSTLOCK(encoded);  // Always on SDL 1.2 itself
  screenSurface = encoded;
  lockScreen();
  const Uint32 lockedCount = encoded->locked;
  unlockScreen();
  const Uint32 unlockedCount = encoded->locked;
  screenSurface = screen;
  EXPECT_EQ(lockedCount, mustLock ? 1u : 0u);
  EXPECT_EQ(unlockedCount, 0u);
  SDL_FreeSurface(encoded);
}

TEST(SaveScreenshot, WritesTheScreenAsABitmapAndLeavesItUnchanged) {
  std::mt19937 random(3);
  for (int i = 0; i < 500; ++i) setPixel(random() % 640, random() % 400, rgb(random(), random(), random()));
  // The words are kept row by row, the order in which i runs through them below, while the loaded
  // colours are column by column.
  std::vector<std::uint32_t> before;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) before.push_back(rawPixel(x, y));

  const char* fileName = "screenshot_test.bmp";
  ASSERT_TRUE(saveScreenshot(fileName));
  SDL_Surface* saved = SDL_LoadBMP(fileName);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 640);
  EXPECT_EQ(saved->h, 400);
  std::vector<RgbColor> colours(640 * 400);
  EXPECT_NE(loadBitmapColors(fileName, colours.data(), 640, 400), 0);
  int i = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x, ++i) {
      ASSERT_EQ(rawPixel(x, y), before[i]);
      // The top byte is masked off, since a colour read from the file carries just three channels.
      ASSERT_EQ(static_cast<std::uint32_t>(rgbToInt(colours[x * 400 + y])), before[i] & 0xFFFFFF);
    }
  SDL_FreeSurface(saved);
  std::remove(fileName);
}

TEST(SaveScreenshot, FailsWithoutLeavingAFileBehind) {
  EXPECT_FALSE(saveScreenshot("no_such_folder/shot.bmp"));
  EXPECT_NE(access("no_such_folder", F_OK), 0);
}

TEST(SaveScreenshot, GivesTheFileTheModeANewFileGetsUnderTheUmask) {
  for (const char* fileName : {"screenshot_mode.bmp", "screenshot_mode.png"}) {
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
      // The umask belongs to the whole process, so it is put back before any assertion can leave
      // the test. The expected modes are 0644, 0600 and 0666.
      const mode_t previous = umask(mask);
      const bool saved = saveScreenshot(fileName);
      umask(previous);
      ASSERT_TRUE(saved) << fileName;
      struct stat status {};
      ASSERT_EQ(stat(fileName, &status), 0) << fileName;
      EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << fileName << " umask " << mask;
      // Each save must create its file anew, because overwriting an existing file would keep the
      // mode of the earlier round.
      std::remove(fileName);
    }
  }
}

// The start-up failures print their message on standard output; the death
// tests send it to standard error so that it can be matched.
void openWithMessagesOnStderr(const char* driver, int width, int height) {
  // Too little memory for the frame of the video mode.
  const rlimit memory{256u << 20, 256u << 20};
  // The limit lasts for the rest of the process, so this function may run only in a death test's
  // child. A 12000 by 12000 frame at 4 bytes a pixel needs 576000000 bytes, more than the
  // 268435456 allowed.
  setrlimit(RLIMIT_AS, &memory);
  dup2(2, 1);
  // SDL reads the driver name when video starts, so the running video is shut down before the
  // variable changes.
  SDL_Quit();
  setenv("SDL_VIDEODRIVER", driver, 1);
  openScreen(width, height, false, "failure");
}

TEST(OpenScreenDeathTest, ReportsAnUnknownVideoDriver) {
  EXPECT_EXIT(openWithMessagesOnStderr("no-such-driver", 640, 400), testing::ExitedWithCode(1),
              "Unable to init SDL: ");
}

TEST(OpenScreenDeathTest, ReportsAVideoModeThatCannotBeSet) {
  EXPECT_EXIT(openWithMessagesOnStderr("dummy", 12000, 12000), testing::ExitedWithCode(1),
              "Unable to set video: ");
}

}  // namespace
