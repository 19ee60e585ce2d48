#include "framework/display/display.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

int screenWidth = 0;
int screenHeight = 0;
SDL_Surface* screenSurface = nullptr;

namespace {

Uint32* rowStart(int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(screenSurface->pixels) +
                                   static_cast<std::ptrdiff_t>(y) * screenSurface->pitch);
}

// Coordinates wrap around their axis: one at or beyond the screen size starts
// again at the near edge, and a negative one counts back from the far edge, so
// no coordinate can address memory outside the surface.
int wrapCoordinate(int value, int size) {
  int wrapped = value % size;
  if (wrapped < 0) wrapped += size;
  return wrapped;
}

bool hasPixels() { return screenWidth > 0 && screenHeight > 0; }

Uint32* pixelAddress(int x, int y) {
  return rowStart(wrapCoordinate(y, screenHeight)) + wrapCoordinate(x, screenWidth);
}

}  // namespace

void openScreen(int width, int height, bool fullscreen, const char* caption) {
  screenWidth = width;
  screenHeight = height;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::printf("Unable to init SDL: %s\n", SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }
  std::atexit(SDL_Quit);
  const Uint32 flags = fullscreen ? SDL_FULLSCREEN : (SDL_HWSURFACE | SDL_HWPALETTE);
  screenSurface = SDL_SetVideoMode(width, height, 32, flags);
  if (screenSurface == nullptr) {
    std::printf("Unable to set video: %s\n", SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }
  if (fullscreen) lockScreen();
  SDL_WM_SetCaption(caption, nullptr);
}

void lockScreen() {
  if (SDL_MUSTLOCK(screenSurface)) SDL_LockSurface(screenSurface);
}

void unlockScreen() {
  if (SDL_MUSTLOCK(screenSurface)) SDL_UnlockSurface(screenSurface);
}

void presentScreen() { SDL_UpdateRect(screenSurface, 0, 0, 0, 0); }

void clearScreen(RgbColor color) {
  SDL_FillRect(screenSurface, nullptr, static_cast<Uint32>(rgbToInt(color)));
}

void setPixel(int x, int y, RgbColor color) {
  if (!hasPixels()) return;
  *pixelAddress(x, y) = SDL_MapRGB(screenSurface->format, static_cast<Uint8>(color.r),
                                   static_cast<Uint8>(color.g), static_cast<Uint8>(color.b));
}

RgbColor getPixel(int x, int y) {
  Rgb8Color colorRGB(0, 0, 0);
  if (!hasPixels()) return RgbColor(colorRGB);
  SDL_GetRGB(*pixelAddress(x, y), screenSurface->format, &colorRGB.r, &colorRGB.g, &colorRGB.b);
  return RgbColor(colorRGB);
}

void blitBuffer(const std::int32_t* buffer) {
  // A transpose from column-major to row-major, done in bands of rows so
  // that each column is read in short contiguous runs instead of one word
  // per cache line.
  constexpr int band = 16;
  const int width = screenWidth;
  const int height = screenHeight;
  for (int top = 0; top < height; top += band) {
    const int rows = height - top < band ? height - top : band;
    Uint32* destination[band];
    for (int k = 0; k < rows; ++k) destination[k] = rowStart(top + k);
    const std::int32_t* column = buffer + top;
    for (int x = 0; x < width; ++x, column += height) {
      for (int k = 0; k < rows; ++k) destination[k][x] = static_cast<Uint32>(column[k]);
    }
  }
}

bool insideScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
}

bool saveScreenshot(const char* fileName) {
  // Write to a private file beside the target and rename it into place, so a
  // failed write never leaves a half-written file under the requested name.
  std::string temporary = std::string(fileName) + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  close(descriptor);
  const bool saved = SDL_SaveBMP(screenSurface, temporary.c_str()) == 0 &&
                     std::rename(temporary.c_str(), fileName) == 0;
  if (!saved) std::remove(temporary.c_str());
  return saved;
}
