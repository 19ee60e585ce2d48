#include "framework/display/display.h"
#include "framework/display/surface.h"
#include "framework/display/window.h"

#include <cstdio>
#include <cstdlib>

#include "framework/display/transpose.h"

int screenWidth = 0;
int screenHeight = 0;
SDL_Surface* screenSurface = nullptr;

namespace {

// Coordinates wrap around their axis: one at or beyond the screen size starts
// again at the near edge, and a negative one counts back from the far edge, so
// no coordinate can address memory outside the surface.
int wrapCoordinate(int value, int size) {
  int wrapped = value % size;
  if (wrapped < 0) wrapped += size;
  return wrapped;
}

bool hasPixels() { return screenSurface != nullptr && screenWidth > 0 && screenHeight > 0; }

Uint32* pixelAddress(int x, int y) {
  return &screenWord(wrapCoordinate(x, screenWidth), wrapCoordinate(y, screenHeight));
}

// The words of columns first to last - 1 and rows top to bottom - 1.
void copyWords(const std::int32_t* buffer, int first, int last, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    Uint32* row = screenRow(y);
    for (int x = first; x < last; ++x) row[x] = static_cast<Uint32>(buffer[x * screenHeight + y]);
  }
}

// Rows are copied in bands of bandRows, across the screen in steps of
// bandColumns, so that each column is read in short contiguous runs and
// each row is written a few whole words at a time.
constexpr int bandRows = 8;
constexpr int bandColumns = 4;

#ifdef __SSE2__
// Four columns of one band, from their runs at column[0], column[step], ...,
// transposed in 4 x 4 tiles into the rows at rows[0] + left, rows[1] + left, ...
void copyBandColumns(const std::int32_t* column, std::ptrdiff_t step, Uint32* const* rows, int left) {
  for (int k = 0; k < bandRows; k += 4, column += 4) {
    const WordRows tile = transposeColumns(column, step);
    for (int r = 0; r < 4; ++r)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[k + r] + left), tile.row[r]);
  }
}
#else
void copyBandColumns(const std::int32_t* column, std::ptrdiff_t step, Uint32* const* rows, int left) {
  for (int x = 0; x < bandColumns; ++x, column += step)
    for (int k = 0; k < bandRows; ++k) rows[k][left + x] = static_cast<Uint32>(column[k]);
}
#endif

}  // namespace

void openScreen(int width, int height, bool fullscreen, const char* caption) {
  openScreenAtScale(width, height, 1, fullscreen, caption);
}

void openScreenAtScale(int width, int height, int scale, bool fullscreen, const char* caption) {
  screenWidth = width;
  screenHeight = height;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::printf("Unable to init SDL: %s\n", SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }
  std::atexit(SDL_Quit);
  const Uint32 flags = fullscreen ? SDL_FULLSCREEN : (SDL_HWSURFACE | SDL_HWPALETTE);
  SDL_Surface* window = SDL_SetVideoMode(width * scale, height * scale, 32, flags);
  screenSurface = screenForWindow(window, scale);
  if (screenSurface == nullptr) {
    std::printf("Unable to set video: %s\n", SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }
  if (fullscreen) lockScreen();
  SDL_WM_SetCaption(caption, nullptr);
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
    return;
  }
  SDL_UpdateRect(screenSurface, 0, 0, 0, 0);
}

void clearScreen(RgbColor color) {
  if (screenSurface == nullptr) return;
  SDL_FillRect(screenSurface, nullptr, static_cast<Uint32>(rgbToInt(color)));
}

Uint32 screenPixelValue(RgbColor color) {
  if (screenSurface == nullptr) return 0;
  return SDL_MapRGB(screenSurface->format, static_cast<Uint8>(color.r),
                    static_cast<Uint8>(color.g), static_cast<Uint8>(color.b));
}

void setPixel(int x, int y, RgbColor color) {
  if (!hasPixels()) return;
  *pixelAddress(x, y) = screenPixelValue(color);
}

RgbColor getPixel(int x, int y) {
  Rgb8Color colorRGB(0, 0, 0);
  if (!hasPixels()) return RgbColor(colorRGB);
  SDL_GetRGB(*pixelAddress(x, y), screenSurface->format, &colorRGB.r, &colorRGB.g, &colorRGB.b);
  return RgbColor(colorRGB);
}

void blitBuffer(const std::int32_t* buffer) {
  // A transpose from column-major to row-major, band by band; what the bands
  // leave at the right and bottom edges is copied word by word.
  const int width = screenWidth;
  const int height = screenHeight;
  const int bandedWidth = width - width % bandColumns;
  const int bandedHeight = height - height % bandRows;
  for (int top = 0; top < bandedHeight; top += bandRows) {
    Uint32* rows[bandRows];
    for (int k = 0; k < bandRows; ++k) rows[k] = screenRow(top + k);
    const std::int32_t* column = buffer + top;
    for (int left = 0; left < bandedWidth; left += bandColumns, column += bandColumns * height)
      copyBandColumns(column, height, rows, left);
    copyWords(buffer, bandedWidth, width, top, top + bandRows);
  }
  copyWords(buffer, 0, width, bandedHeight, height);
}

void blitBuffer(const std::uint32_t* buffer) {
  blitBuffer(reinterpret_cast<const std::int32_t*>(buffer));
}

bool insideScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
}
