#include "framework/display/display.h"
#include "framework/display/detail/pen.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "framework/display/detail/transpose.h"

using namespace framework::detail;

int screenWidth = 0;
int screenHeight = 0;
SDL_Surface* screenSurface = nullptr;

namespace {

#ifdef __EMSCRIPTEN__
// The browser's SDL makes an 8-bit screen of SDL_HWPALETTE and puts a surface on the page when
// it is unlocked; the page shows it only while the program gives the page its turn.
constexpr Uint32 windowFlags = SDL_HWSURFACE;
void copyToPage(SDL_Surface* window) {
  SDL_LockSurface(window);
  SDL_UnlockSurface(window);
}
void yieldToPage() { emscripten_sleep(0); }
#else
constexpr Uint32 windowFlags = SDL_HWSURFACE | SDL_HWPALETTE;
void copyToPage(SDL_Surface*) {}
void yieldToPage() {}
#endif

// Coordinates wrap around their axis: one at or beyond the screen size starts
// again at the near edge, and a negative one counts back from the far edge, so
// no coordinate can address memory outside the surface.
int wrapCoordinate(int value, int size) {
  int wrapped = value % size;
  if (wrapped < 0) wrapped += size;
  return wrapped;
}

bool hasPixels() { return hasDrawTarget() && screenWidth > 0 && screenHeight > 0; }

// The word of (x, y) after wrapping, or null when the screen has no pixels.
Uint32* wrappedPixelAddress(int x, int y) {
  if (!hasPixels()) return nullptr;
  return &screenWord(wrapCoordinate(x, screenWidth), wrapCoordinate(y, screenHeight));
}

// The long ways of setPixel and getPixel, for an off-screen position or a
// format without a learnt packing. Kept out of line so that the short way
// needs no stack frame: only these pay for remainders and library calls.
__attribute__((noinline, cold)) void setPixelTheLongWay(int x, int y, std::int32_t red, std::int32_t green,
                                                        std::int32_t blue) {
  Uint32* word = wrappedPixelAddress(x, y);
  if (word == nullptr) return;
  RgbColor color;
  color.r = red;
  color.g = green;
  color.b = blue;
  *word = mapColor(targetFormat(), color);
}

__attribute__((noinline, cold)) RgbColor getPixelTheLongWay(int x, int y) {
  const Uint32* word = wrappedPixelAddress(x, y);
  if (word == nullptr) return RgbColor(0, 0, 0);
  return unmapColor(targetFormat(), *word);
}

// setPixel and clearScreen below the draw alpha 255: the pen over the word
// setPixel would store, or over every word of the target.
__attribute__((noinline, cold)) void setPixelBlendedWay(int x, int y, RgbColor color) {
  Uint32* word = wrappedPixelAddress(x, y);
  if (word != nullptr) blendWords(screenPen(color), word, 1);
}

__attribute__((noinline, cold)) void clearScreenBlended(RgbColor color) {
  if (!hasPixels()) return;
  const Pen pen = screenPen(color);
  for (int y = 0; y < screenHeight; ++y) blendWords(pen, screenRow(y), screenWidth);
}

// The words of columns first to last - 1 and rows top to bottom - 1, with
// the fixed bits set.
void copyWords(const std::int32_t* buffer, int first, int last, int top, int bottom, Uint32 fixed) {
  for (int y = top; y < bottom; ++y) {
    Uint32* row = screenRow(y);
    for (int x = first; x < last; ++x) row[x] = static_cast<Uint32>(buffer[x * screenHeight + y]) | fixed;
  }
}

// Rows are copied in bands of bandRows, across the screen in steps of
// bandColumns, so that each column is read in short contiguous runs and
// each row is written a few whole words at a time.
constexpr int bandRows = 8;
constexpr int bandColumns = 4;

#if FRAMEWORK_USE_SSE2
// Four columns of one band, from their runs at column[0], column[step], ...,
// transposed in 4 x 4 tiles into the rows at rows[0] + left, rows[1] + left, ...
void copyBandColumns(const std::int32_t* column, std::ptrdiff_t step, Uint32* const* rows, int left, Uint32 fixed) {
  const __m128i fixedBits = _mm_set1_epi32(static_cast<int>(fixed));
  for (int k = 0; k < bandRows; k += 4, column += 4) {
    const WordRows tile = transposeColumns(column, step);
    for (int r = 0; r < 4; ++r)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[k + r] + left), _mm_or_si128(tile.row[r], fixedBits));
  }
}
#else
void copyBandColumns(const std::int32_t* column, std::ptrdiff_t step, Uint32* const* rows, int left, Uint32 fixed) {
  for (int x = 0; x < bandColumns; ++x, column += step)
    for (int k = 0; k < bandRows; ++k) rows[k][left + x] = static_cast<Uint32>(column[k]) | fixed;
}
#endif

}  // namespace

void openScreen(int width, int height, bool fullscreen, const char* caption) {
  openScreenAtScale(width, height, 1, fullscreen, caption);
}

void framework::detail::openScreenAtScale(int width, int height, int scale, bool fullscreen, const char* caption) {
  setTargetRecord(nullptr, nullptr, 0, 0);  // A new screen is the target
  screenWidth = width;
  screenHeight = height;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::printf("Unable to init SDL: %s\n", SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }
  std::atexit(SDL_Quit);
  const Uint32 flags = fullscreen ? SDL_FULLSCREEN : windowFlags;
  SDL_Surface* window = SDL_SetVideoMode(width * scale, height * scale, 32, flags);
  if (window != nullptr) copyToPage(window);  // The browser's first lock copies the page in
  screenSurface = screenForWindow(window, scale);
  if (screenSurface == nullptr) {
    std::printf("Unable to set video: %s\n", SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }
  if (fullscreen) lockScreen();
  SDL_WM_SetCaption(caption, nullptr);
  learnScreenFormat();
}

// Before openScreen there is no surface: every routine below does nothing,
// or returns black, 0 or false.
void lockScreen() {
  if (screenSurface == nullptr) return;
  if (SDL_MUSTLOCK(screenSurface)) SDL_LockSurface(screenSurface);
}

void unlockScreen() {
  if (screenSurface == nullptr) return;
  if (SDL_MUSTLOCK(screenSurface)) SDL_UnlockSurface(screenSurface);
}

void presentScreen() {
  if (screenSurface == nullptr) return;
  if (screenIsScaled()) {
    presentScaledScreen();
  } else {
    SDL_UpdateRect(screenSurface, 0, 0, 0, 0);
    copyToPage(screenSurface);
  }
  yieldToPage();
}

void clearScreen(RgbColor color) {
  if (drawAlphaValue < 255) return clearScreenBlended(color);
  if (canvasIsTarget()) {
    const Uint32 word = (static_cast<Uint32>(rgbToInt(color)) & 0xFFFFFFu) | canvasAlphaBits;
    for (int y = 0; y < screenHeight; ++y) std::fill(screenRow(y), screenRow(y) + screenWidth, word);
    return;
  }
  if (screenSurface == nullptr) return;
  SDL_FillRect(screenSurface, nullptr, static_cast<Uint32>(rgbToInt(color)));
}

Uint32 screenPixelValue(RgbColor color) {
  if (!hasDrawTarget()) return 0;
  return mapColor(targetFormat(), color);
}

namespace {

// True for a position on the screen when the screen's format is the given
// learnt one (packedScreenFormat.format, or .commonFormat).
bool onPackedScreen(int x, int y, const SDL_PixelFormat* learnt) {
  return onScreen(x, y) && learnt != nullptr && targetFormat() == learnt;
}

// setPixel with the colour as its channels: GCC copies a colour record that
// arrives by value to the stack in a routine that stores through a pointer,
// two stores per pixel; as channels it stays in registers.
__attribute__((noinline)) void setPixelChannels(int x, int y, std::int32_t red, std::int32_t green,
                                                std::int32_t blue) {
  if (onPackedScreen(x, y, packedScreenFormat.commonFormat)) {
    screenWord(x, y) = packedScreenFormat.fixedBits | packCommonChannels(red, green, blue);
    return;
  }
  if (!onPackedScreen(x, y, packedScreenFormat.format)) return setPixelTheLongWay(x, y, red, green, blue);
  screenWord(x, y) = packChannels(red, green, blue);
}

// getPixel for a format other than the common packing, out of line: when
// both ways return from one routine GCC assembles the colour on the stack.
__attribute__((noinline)) RgbColor getPixelOtherWays(int x, int y) {
  if (!onPackedScreen(x, y, packedScreenFormat.format)) return getPixelTheLongWay(x, y);
  return unpackColor(screenWord(x, y));
}

}  // namespace

// The short way: a position on a screen whose format has a learnt packing.
bool shortWay(int x, int y) {
  return onScreen(x, y) && hasDrawTarget() && isPackedFormat(targetFormat());
}

void setPixel(int x, int y, RgbColor color) {
  if (drawAlphaValue < 255) return setPixelBlendedWay(x, y, color);
  return setPixelChannels(x, y, color.r, color.g, color.b);
}

RgbColor getPixel(int x, int y) {
  if (onPackedScreen(x, y, packedScreenFormat.commonFormat)) return unpackCommonColor(screenWord(x, y));
  return getPixelOtherWays(x, y);
}

void blitBuffer(const std::int32_t* buffer) {
  // A transpose from column-major to row-major, band by band; what the bands
  // leave at the right and bottom edges is copied word by word.
  const int width = screenWidth;
  const int height = screenHeight;
  const int bandedWidth = width - width % bandColumns;
  const int bandedHeight = height - height % bandRows;
  const Uint32 fixed = canvasIsTarget() ? canvasAlphaBits : 0u;
  for (int top = 0; top < bandedHeight; top += bandRows) {
    Uint32* rows[bandRows];
    for (int k = 0; k < bandRows; ++k) rows[k] = screenRow(top + k);
    const std::int32_t* column = buffer + top;
    for (int left = 0; left < bandedWidth; left += bandColumns, column += bandColumns * height)
      copyBandColumns(column, height, rows, left, fixed);
    copyWords(buffer, bandedWidth, width, top, top + bandRows, fixed);
  }
  copyWords(buffer, 0, width, bandedHeight, height, fixed);
}

void blitBuffer(const std::uint32_t* buffer) {
  blitBuffer(reinterpret_cast<const std::int32_t*>(buffer));
}

bool insideScreen(int x, int y) { return onScreen(x, y); }
