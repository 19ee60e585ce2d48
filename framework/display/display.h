// The video surface: screen globals, presenting, fills, pixel access and whole-buffer copies.
#ifndef FRAMEWORK_DISPLAY_DISPLAY_H
#define FRAMEWORK_DISPLAY_DISPLAY_H

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "framework/color/color.h"

extern int screenWidth;              // Width requested from openScreen, in pixels
extern int screenHeight;             // Height requested from openScreen, in pixels
extern SDL_Surface* screenSurface;   // The one video surface, owned by SDL
extern Uint8* keyState;              // SDL's key-state array, null until first refreshed

// Starts SDL video and opens a 32-bit window or full screen; ends the process on failure.
void openScreen(int width, int height, bool fullscreen, const char* caption);
void lockScreen();                          // Locks the surface when SDL requires it
void unlockScreen();                        // Unlocks the surface when SDL requires it
void presentScreen();                       // Shows the whole surface
void clearScreen(RgbColor color);           // Fills the surface with the unmasked rgbToInt value
// The surface's pixel word for a colour, from the low 8 bits of each channel.
Uint32 screenPixelValue(RgbColor color);
inline void setPixel(int x, int y, RgbColor color);  // Writes one pixel; coordinates wrap around the screen
inline RgbColor getPixel(int x, int y);              // Reads one pixel; coordinates wrap like setPixel
// Copies a column-major buffer of screenWidth x screenHeight raw pixel values onto the surface.
void blitBuffer(const std::int32_t* buffer);
void blitBuffer(const std::uint32_t* buffer);  // The same for a buffer of unsigned pixel values
bool insideScreen(int x, int y);            // True when (x, y) lies on the screen
// Writes the surface to a PNG file (a name ending in .png, any case) or else a BMP file;
// false (and no file left under that name) on failure.
bool saveScreenshot(const char* fileName);

// setPixel and getPixel are inline: a pixel of an open screen whose format
// has the common packing, or of a canvas as the target, at the draw alpha 255,
// is one store or load in the caller's loop, the colour in registers. Every
// other case (a position off the target, which wraps; another format; a lower
// draw alpha) goes out of line.
namespace framework::detail {

extern int drawAlphaValue;  // setDrawAlpha's value, 0-255; 255 at the start
// The screen's format while it has the common packing (red in bits 16-23,
// green 8-15, blue 0-7, no fixed bits) and is the target, at the draw alpha
// 255; else the address of a format no surface has.
extern const SDL_PixelFormat* directScreenFormat;

// While a canvas is the target at the draw alpha 255: its row 0 and the words from one row
// to the next; else null and 0.
extern Uint32* directCanvasPixels;
extern std::ptrdiff_t directCanvasRowWords;

void setPixelOtherWays(int x, int y, std::int32_t red, std::int32_t green, std::int32_t blue);
RgbColor getPixelOtherWays(int x, int y);

// True when (x, y) may be read or written straight on the screen.
inline bool isDirectPixel(int x, int y) {
  const SDL_Surface* surface = screenSurface;
  return static_cast<unsigned>(x) < static_cast<unsigned>(screenWidth) &&
         static_cast<unsigned>(y) < static_cast<unsigned>(screenHeight) && surface != nullptr &&
         surface->format == directScreenFormat;
}

// The screen word of (x, y); isDirectPixel(x, y) must hold.
inline Uint32* directPixelWord(int x, int y) {
  Uint8* row = static_cast<Uint8*>(screenSurface->pixels) + static_cast<std::ptrdiff_t>(y) * screenSurface->pitch;
  return reinterpret_cast<Uint32*>(row) + x;
}

// The canvas word of (x, y) while a canvas is the target at the draw alpha 255 and (x, y)
// lies on it; else null.
inline Uint32* directCanvasWord(int x, int y) {
  Uint32* pixels = directCanvasPixels;
  if (pixels == nullptr || static_cast<unsigned>(x) >= static_cast<unsigned>(screenWidth) ||
      static_cast<unsigned>(y) >= static_cast<unsigned>(screenHeight))
    return nullptr;
  return pixels + static_cast<std::ptrdiff_t>(y) * directCanvasRowWords + x;
}

// The word of the colour's low 8 bits per channel, red in bits 16-23.
inline Uint32 commonPixelWord(RgbColor color) {
  return (static_cast<Uint32>(color.r) & 0xFFu) << 16 | (static_cast<Uint32>(color.g) & 0xFFu) << 8 |
         (static_cast<Uint32>(color.b) & 0xFFu);
}

}  // namespace framework::detail

inline void setPixel(int x, int y, RgbColor color) {
  if (framework::detail::isDirectPixel(x, y)) {
    *framework::detail::directPixelWord(x, y) = framework::detail::commonPixelWord(color);
  } else if (Uint32* word = framework::detail::directCanvasWord(x, y)) {
    *word = 0xFF000000u | framework::detail::commonPixelWord(color);  // Canvas words are opaque
  } else {
    framework::detail::setPixelOtherWays(x, y, color.r, color.g, color.b);
  }
}

inline RgbColor getPixel(int x, int y) {
  const Uint32* direct = framework::detail::isDirectPixel(x, y) ? framework::detail::directPixelWord(x, y)
                                                                 : framework::detail::directCanvasWord(x, y);
  if (direct == nullptr) return framework::detail::getPixelOtherWays(x, y);
  const Uint32 word = *direct;
  RgbColor color;
  color.r = static_cast<std::int32_t>(word >> 16 & 0xFFu);
  color.g = static_cast<std::int32_t>(word >> 8 & 0xFFu);
  color.b = static_cast<std::int32_t>(word & 0xFFu);
  return color;
}

#endif
