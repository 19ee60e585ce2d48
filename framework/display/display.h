// The video surface: screen globals, presenting, fills, pixel access and whole-buffer copies.
#ifndef FRAMEWORK_DISPLAY_DISPLAY_H
#define FRAMEWORK_DISPLAY_DISPLAY_H

#include <SDL.h>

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
void setPixel(int x, int y, RgbColor color);  // Writes one pixel; coordinates wrap around the screen
RgbColor getPixel(int x, int y);              // Reads one pixel; coordinates wrap like setPixel
// Copies a column-major buffer of screenWidth x screenHeight raw pixel values onto the surface.
void blitBuffer(const std::int32_t* buffer);
void blitBuffer(const std::uint32_t* buffer);  // The same for a buffer of unsigned pixel values
bool insideScreen(int x, int y);            // True when (x, y) lies on the screen
// Writes the surface to a PNG file (a name ending in .png, any case) or else a BMP file;
// false (and no file left under that name) on failure.
bool saveScreenshot(const char* fileName);

#endif
