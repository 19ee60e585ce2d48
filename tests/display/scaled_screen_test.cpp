// A 320x200 screen at scale 2 on the dummy driver: the globals and every
// routine see the small screen, presentScreen shows each pixel as a block.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/window.h"
#include "framework/framework.h"

using namespace framework::detail;

namespace {

// The window in the main process is 640x400. The literal coordinates in the tests below (319, 199,
// 639, 399) are the last pixels of the small screen and of that window, so they must change
// together with these constants.
constexpr int width = 320;
constexpr int height = 200;
constexpr int scale = 2;

// A different word for every pixel of the small screen.
Uint32 patternWord(int x, int y) {
  // x starts at bit 12 and y at bit 2, so the two stay apart while y is below 1024, and the words
  // fit in 24 bits while x is below 4096. The corner (319, 199) gives 0x13F000 | 0x31C | 3 =
  // 0x13F31F.
  return static_cast<Uint32>(x) << 12 | static_cast<Uint32>(y) << 2 | 0x3u;
}

void fillPattern() {
  // The bounds are the globals, not the constants above, so this also fills the 160x100 screen
  // that one of the child processes opens.
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) screenWord(x, y) = patternWord(x, y);
}

// Window positions whose word is not the screen pixel it belongs to, at most a few.
std::vector<std::pair<int, int>> wrongBlockPixels(const SDL_Surface* window, int blockScale) {
  std::vector<std::pair<int, int>> wrong;
  // The bounds come from the file's constants, so the open screen must be 320x200. Integer
  // division takes a window position back to its pixel: at scale 2, columns 638 and 639 both give
  // 319. Every position is compared, but only the first five mismatches are kept, so a failure
  // prints a short list and an empty list means that all of them match.
  for (int y = 0; y < height * blockScale; ++y)
    for (int x = 0; x < width * blockScale; ++x)
      if (surfaceRow(window, y)[x] != screenWord(x / blockScale, y / blockScale) &&
          wrong.size() < 5)
        wrong.push_back({x, y});
  return wrong;
}

// SDL_UpdateRect is wrapped at link time: each call is recorded and then made.
struct UpdatedRect {
  SDL_Surface* surface;
  Sint32 x, y;
  Uint32 w, h;
};
// Grows with every call in the process, so a test that counts updates has to clear it first.
std::vector<UpdatedRect> updates;

}  // namespace

// With the linker's --wrap option, calls to SDL_UpdateRect go to the __wrap_ name, and the __real_
// name reaches SDL's own function. Both need C linkage, since the linker matches the plain,
// unmangled names.
extern "C" void __real_SDL_UpdateRect(SDL_Surface* surface, Sint32 x, Sint32 y, Uint32 w, Uint32 h);
extern "C" void __wrap_SDL_UpdateRect(SDL_Surface* surface, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  updates.push_back({surface, x, y, w, h});
  __real_SDL_UpdateRect(surface, x, y, w, h);
}

namespace {

// Events left by earlier calls would otherwise be read by the next updateInput and move the mouse
// position that a test expects.
void drainQueue() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

TEST(ScaledScreen, TheGlobalsHoldTheSmallScreenAndTheWindowIsScaleTimesLarger) {
  EXPECT_EQ(screenWidth, width);
  EXPECT_EQ(screenHeight, height);
  ASSERT_NE(screenSurface, nullptr);
  EXPECT_EQ(screenSurface->w, width);
  EXPECT_EQ(screenSurface->h, height);
  EXPECT_EQ(screenSurface->format->BitsPerPixel, 32);
  const SDL_Surface* window = SDL_GetVideoSurface();
  ASSERT_NE(window, nullptr);
  // At a scale above 1 the routines draw on a surface of their own, and only presentScreen brings
  // it to the window.
  EXPECT_NE(window, screenSurface);
  EXPECT_EQ(window->w, width * scale);
  EXPECT_EQ(window->h, height * scale);
  // Equal masks mean that a word stands for the same colour on both surfaces, which is what lets
  // wrongBlockPixels compare raw words.
  EXPECT_EQ(screenSurface->format->Rmask, window->format->Rmask);
  EXPECT_EQ(screenSurface->format->Gmask, window->format->Gmask);
  EXPECT_EQ(screenSurface->format->Bmask, window->format->Bmask);
}

TEST(ScaledScreen, PresentShowsEveryPixelAsAScaleByScaleBlock) {
  fillPattern();
  drawDisk(319, 0, 30, RgbColor(255, 255, 255));  // Clipped by the small screen's edges
  presentScreen();
  // The window is compared with the screen as it now stands, disk included, and not with the
  // pattern.
  EXPECT_EQ(wrongBlockPixels(SDL_GetVideoSurface(), scale), (std::vector<std::pair<int, int>>{}));
}

TEST(ScaledScreen, PresentUpdatesTheWholeWindow) {
  updates.clear();
  presentScreen();
  ASSERT_EQ(updates.size(), 1u);
  const UpdatedRect& u = updates[0];
  SDL_Surface* window = SDL_GetVideoSurface();
  EXPECT_EQ(u.surface, window);
  EXPECT_EQ(u.x, 0);
  EXPECT_EQ(u.y, 0);
  // 0 x 0 is SDL's whole surface; else the rectangle must be the window's own.
  const bool whole = (u.w == 0 && u.h == 0) ||
                     (u.w == static_cast<Uint32>(window->w) && u.h == static_cast<Uint32>(window->h));
  EXPECT_TRUE(whole) << u.w << " x " << u.h;
}

TEST(ScaledScreen, DrawingRoutinesSeeOnlyTheSmallScreen) {
  EXPECT_TRUE(insideScreen(319, 199));
  EXPECT_FALSE(insideScreen(320, 0));
  EXPECT_FALSE(insideScreen(0, 200));
  // Both corners belong to the rectangle, so 319 and 199 still fit, while a right edge of 320 in
  // the next call is one too far and the whole call is refused.
  EXPECT_TRUE(fillRect(300, 180, 319, 199, RgbColor(1, 2, 3)));
  EXPECT_FALSE(fillRect(0, 0, 320, 10, RgbColor(1, 2, 3)));
  // Clears the pattern, so the colour read back at (0, 1) can only come from setPixel.
  SDL_FillRect(screenSurface, nullptr, 0);
  setPixel(320, 201, RgbColor(9, 8, 7));  // Wraps around the small screen to (0, 1)
  EXPECT_EQ(getPixel(0, 1), RgbColor(9, 8, 7));
  EXPECT_EQ(screenWord(0, 1), 0x090807u);
}

TEST(ScaledScreen, AScreenshotIsOfTheSmallScreen) {
  fillPattern();
  const char* fileName = "scaled_shot.bmp";
  ASSERT_TRUE(saveScreenshot(fileName));
  SDL_Surface* saved = SDL_LoadBMP(fileName);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, width);
  EXPECT_EQ(saved->h, height);
  // The loaded file may have another pixel layout, so it is converted to the screen's format
  // before words are compared.
  SDL_Surface* converted = SDL_ConvertSurface(saved, screenSurface->format, SDL_SWSURFACE);
  ASSERT_NE(converted, nullptr);
  int wrong = 0;
  // The top byte carries no colour and may differ after the conversion, so it is masked off.
  // Pattern words fit in the lower 24 bits, so the mask hides no difference in them.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      wrong += (surfaceRow(converted, y)[x] & 0xFFFFFFu) != (patternWord(x, y) & 0xFFFFFFu);
  EXPECT_EQ(wrong, 0);
  SDL_FreeSurface(converted);
  SDL_FreeSurface(saved);
  std::remove(fileName);
}

TEST(ScalePixels, WritesBlocksOfEveryScaleClippedToTheTarget) {
  // A 7x5 source into targets of its exact scaled size and of a size that cuts
  // through blocks; words the copy must not reach keep their sentinel.
  constexpr Uint32 sentinel = 0xDEADBEEFu;
  SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 7, 5, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_NE(source, nullptr);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) surfaceRow(source, y)[x] = patternWord(x, y);
  struct Case {
    int scale, targetWidth, targetHeight;
  };
  // Each case is scale, target width, target height. For {3, 20, 13}, 20 / 3 = 6 columns and 13 /
  // 3 = 4 rows fit whole, so 18x12 words are written and the rest stay. In {4, 3, 40} not even one
  // block fits across, so nothing may be written.
  const Case cases[] = {{1, 7, 5},   {2, 14, 10}, {3, 21, 15}, {4, 28, 20}, {5, 35, 25},
                        {7, 49, 35}, {3, 20, 13}, {2, 30, 7},  {4, 3, 40},
                        // Room for one column, one row, or one pixel of the source.
                        {4, 5, 40},  {3, 21, 3},  {2, 2, 2},   {1, 1, 1}};
  for (const Case& c : cases) {
    SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, c.targetWidth, c.targetHeight, 32,
                                               0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(target, nullptr);
    // The sentinel has its top byte set and pattern words do not, so the two can't be mistaken for
    // each other.
    SDL_FillRect(target, nullptr, sentinel);
    scalePixels(source, target, c.scale);
    // Only whole blocks count, and never more than the source has: for {2, 30, 7} the width is
    // min(7, 15) * 2 = 14 and the height min(5, 3) * 2 = 6.
    const int coveredWidth = std::min(7, c.targetWidth / c.scale) * c.scale;
    const int coveredHeight = std::min(5, c.targetHeight / c.scale) * c.scale;
    int wrong = 0;
    for (int y = 0; y < c.targetHeight; ++y)
      for (int x = 0; x < c.targetWidth; ++x) {
        const bool covered = x < coveredWidth && y < coveredHeight;
        const Uint32 expected = covered ? patternWord(x / c.scale, y / c.scale) : sentinel;
        wrong += surfaceRow(target, y)[x] != expected;
      }
    EXPECT_EQ(wrong, 0) << "scale " << c.scale << " into " << c.targetWidth << "x"
                        << c.targetHeight;
    SDL_FreeSurface(target);
  }
  // Scales below 1 copy nothing.
  SDL_Surface* untouched = SDL_CreateRGBSurface(SDL_SWSURFACE, 14, 10, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_NE(untouched, nullptr);
  SDL_FillRect(untouched, nullptr, sentinel);
  // This scale hides the file's constant of the same name. The 14x10 target has room for the whole
  // source at scale 2, so lack of space can't be why nothing is copied.
  for (int scale : {0, -1}) {
    scalePixels(source, untouched, scale);
    int wrong = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 14; ++x) wrong += surfaceRow(untouched, y)[x] != sentinel;
    EXPECT_EQ(wrong, 0) << "scale " << scale;
  }
  SDL_FreeSurface(untouched);
  SDL_FreeSurface(source);
}

TEST(ScaledScreen, MousePositionsAreOnTheSmallScreen) {
  drainQueue();
  // Warping takes window coordinates. Both are odd, so the result shows that halves are dropped:
  // 101 / 2 = 50 and 61 / 2 = 30.
  SDL_WarpMouse(101, 61);
  int x = -1, y = -1;
  readMouse(&x, &y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 30);
  bool left = true, right = true;
  x = y = -1;
  readMouseButtons(&x, &y, &left, &right);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 30);
  readMouse(nullptr, &y);  // Either position may be left out, as with SDL_GetMouseState
  EXPECT_EQ(y, 30);
  drainQueue();

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // The window's last pixel must land on the screen's last pixel: 639 / 2 = 319 and 399 / 2 = 199.
  motion.motion.x = 639;
  motion.motion.y = 399;
  SDL_PushEvent(&motion);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 7;
  press.button.y = 9;
  updateInput();
  EXPECT_EQ(mouseX(), 319);
  EXPECT_EQ(mouseY(), 199);
  // Pushed only after the motion has been read and checked, so the new position, 7 / 2 = 3 and 9 /
  // 2 = 4, has to come from the button event itself.
  SDL_PushEvent(&press);
  updateInput();
  EXPECT_EQ(mouseX(), 3);
  EXPECT_EQ(mouseY(), 4);
}

TEST(ScaledScreen, ToggleFullscreenKeepsTheContentsAndTheGlobals) {
  fillPattern();
  // The pointer itself is compared later: toggling must keep this very surface, not replace it
  // with an equal one.
  SDL_Surface* const screen = screenSurface;
  const Uint32 windowFlags = SDL_GetVideoSurface()->flags;
  const bool switched = toggleFullscreen();
  // True exactly when the window went full screen.
  EXPECT_EQ(switched, ((SDL_GetVideoSurface()->flags ^ windowFlags) & SDL_FULLSCREEN) != 0);
  EXPECT_EQ(screenSurface, screen);
  EXPECT_EQ(screenWidth, width);
  EXPECT_EQ(screenHeight, height);
  int changed = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) changed += screenWord(x, y) != patternWord(x, y);
  EXPECT_EQ(changed, 0);
  // Toggling may have set a new video mode, so the window is compared only after the screen has
  // been presented again.
  presentScreen();
  EXPECT_EQ(wrongBlockPixels(SDL_GetVideoSurface(), scale), (std::vector<std::pair<int, int>>{}));
  // Later tests share this window, so it has to leave full screen again.
  if (switched) {
    EXPECT_TRUE(toggleFullscreen());  // And back to the window
  }
}

// Start-up in a child process of its own, messages sent to standard error to be matched.
void openInChild(const char* driver, int w, int h, int s, bool fullscreen) {
  dup2(2, 1);
  // The child has already run main and opened the scaled screen there. SDL must be shut down
  // first, because it reads SDL_VIDEODRIVER when video starts; the 1 in the next call replaces the
  // value that main left.
  SDL_Quit();
  setenv("SDL_VIDEODRIVER", driver, 1);
  openScaledScreen(w, h, s, fullscreen, "child");
}

TEST(OpenScaledScreenDeathTest, RefusesAScaleBelowOne) {
  for (int s : {0, -1, INT_MIN})
    EXPECT_EXIT(openInChild("dummy", 320, 200, s, false), testing::ExitedWithCode(1),
                "Unable to scale the screen: 320x200 at scale -?[0-9]+, below 1");
}

TEST(OpenScaledScreenDeathTest, RefusesAWindowSizeBeyondInt) {
  // INT_MAX / 2 + 1 is 1073741824, and twice that is 2147483648, one more than an int can hold.
  EXPECT_EXIT(openInChild("dummy", INT_MAX / 2 + 1, 200, 2, false), testing::ExitedWithCode(1),
              "Unable to scale the screen: .* is too large");
}

// A window row of 16384 pixels or more does not fit SDL 1.2's 16-bit pitch.
TEST(OpenScaledScreenDeathTest, RefusesAWindowRowWiderThanThePitchHolds) {
  // 8192 * 2 = 16384 pixels of 4 bytes make 65536, one past the largest 16-bit value. Below, 5461
  // * 3 = 16383 pixels make 65532, which fits. That child exits with 2 when its check fails, which
  // tells it apart from the 1 of a refused start.
  EXPECT_EXIT(openInChild("dummy", 8192, 10, 2, false), testing::ExitedWithCode(1),
              "Unable to scale the screen: 8192x10 at scale 2 is too large");
  EXPECT_EXIT(
      {
        openInChild("dummy", 5461, 10, 3, false);  // The widest row there is
        const bool opened = SDL_GetVideoSurface()->pitch >= framework::detail::largestSurfaceSide * 4 && screenWidth == 5461;
        SDL_Quit();
        std::exit(opened ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

TEST(OpenScaledScreenDeathTest, ReportsAnUnknownVideoDriver) {
  EXPECT_EXIT(openInChild("no-such-driver", 320, 200, 2, false), testing::ExitedWithCode(1),
              "Unable to init SDL: ");
}

TEST(OpenScaledScreenDeathTest, ReportsAVideoModeThatCannotBeSet) {
  // The window would need 12000 * 12000 * 4 = 576000000 bytes against a limit of 268435456. Its
  // rows stay under 16384 pixels, so the size check lets it through and setting the mode is what
  // fails. The limit applies to the child alone.
  EXPECT_EXIT(
      {
        rlimit memory{};  // Too little for a 12000x12000 window
        memory.rlim_cur = memory.rlim_max = 256u << 20;
        setrlimit(RLIMIT_AS, &memory);
        openInChild("dummy", 6000, 6000, 2, false);
      },
      testing::ExitedWithCode(1), "Unable to set video: ");
}

TEST(OpenScaledScreenDeathTest, ScaleOneIsOpenScreen) {
  // Flags and comparisons are saved before SDL_Quit, which frees the first screen. The mouse
  // position must come back undivided, as 101 and 61.
  EXPECT_EXIT(
      {
        openInChild("dummy", 320, 200, 1, false);
        const Uint32 scaledFlags = screenSurface->flags;
        const bool same = screenSurface == SDL_GetVideoSurface() && screenSurface->w == 320 &&
                          screenSurface->h == 200 && !screenIsScaled();
        SDL_WarpMouse(101, 61);
        int x = 0;
        int y = 0;
        readMouse(&x, &y);
        SDL_Quit();
        openScreen(320, 200, false, "child");
        std::exit(same && x == 101 && y == 61 && screenSurface->flags == scaledFlags ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(OpenScaledScreenDeathTest, PresentUpdatesTheWholeUnscaledScreen) {
  // Runs in a child because the parent's screen is scaled. The records are cleared after opening,
  // so only the update made by presentScreen is counted.
  EXPECT_EXIT(
      {
        openInChild("dummy", 320, 200, 1, false);
        updates.clear();
        presentScreen();
        bool whole = updates.size() == 1 && updates[0].surface == screenSurface &&
                     updates[0].x == 0 && updates[0].y == 0;
        // 0 x 0 is SDL's whole surface; else the rectangle must be the screen's own.
        whole = whole && ((updates[0].w == 0 && updates[0].h == 0) ||
                          (updates[0].w == 320 && updates[0].h == 200));
        std::exit(whole ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(OpenScaledScreenDeathTest, ToggleFullscreenKeepsAnUnscaledScreenToo) {
  EXPECT_EXIT(
      {
        openInChild("dummy", 320, 200, 1, false);
        fillPattern();
        const Uint32 windowFlags = screenSurface->flags;
        const bool switched = toggleFullscreen();
        bool same = screenSurface == SDL_GetVideoSurface() && screenSurface->w == 320 &&
                    switched == (((screenSurface->flags ^ windowFlags) & SDL_FULLSCREEN) != 0);
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) same = same && screenWord(x, y) == patternWord(x, y);
        if (switched) same = same && toggleFullscreen();
        std::exit(same ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(OpenScaledScreenDeathTest, AFullScreenIsScaledToo) {
  // The window is 160 * 3 = 480 by 100 * 3 = 300, and its last pixel (479, 299) must show the
  // screen's last one, (159, 99).
  EXPECT_EXIT(
      {
        openInChild("dummy", 160, 100, 3, true);
        const SDL_Surface* window = SDL_GetVideoSurface();
        fillPattern();
        presentScreen();
        const bool ok = (window->flags & SDL_FULLSCREEN) != 0 && window->w == 480 &&
                        window->h == 300 && screenSurface->w == 160 &&
                        surfaceRow(window, 299)[479] == patternWord(159, 99);
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

int main(int argc, char** argv) {
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  // In this style each death test starts the program anew, so its child passes through main and
  // opens the screen below before it reaches its own statement.
  testing::GTEST_FLAG(death_test_style) = "threadsafe";
  openScaledScreen(width, height, scale, false, "scaled tests");
  return RUN_ALL_TESTS();
}
