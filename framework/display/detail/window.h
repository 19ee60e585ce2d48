// Internal to the framework: the window behind a scaled screen. On a scaled
// screen, screenSurface is a small surface of its own that every routine draws
// on, and presentScreen enlarges it into the window's surface; unscaled, the
// window's surface is screenSurface itself. Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_WINDOW_H
#define FRAMEWORK_DISPLAY_DETAIL_WINDOW_H

#include <SDL.h>

namespace framework::detail {

// Opens the screen of openScreen and openScaledScreen: one path for both, so
// that whatever it prepares holds for scaled screens too. The window is
// width x scale by height x scale; scale must be 1 or more.
void openScreenAtScale(int width, int height, int scale, bool fullscreen, const char* caption);

// The surface to draw on for a newly set video mode: the window itself at
// scale 1, else a new small surface in the window's format (null when it
// cannot be made). Null for a null window.
SDL_Surface* screenForWindow(SDL_Surface* window, int scale);

int screenScale();         // Pixels of the window per screen pixel along each axis; 1 unscaled
bool screenIsScaled();     // True when presentScreen must enlarge screenSurface
void presentScaledScreen();  // Enlarges screenSurface into the window and shows it

// Writes each pixel of source as a scale x scale block into target, clipped to
// what fits; both 32-bit surfaces, target unlocked or locked by the caller.
void scalePixels(const SDL_Surface* source, SDL_Surface* target, int scale);

// A window coordinate as a coordinate on the screen.
inline int screenCoordinate(int windowCoordinate) { return windowCoordinate / screenScale(); }

}  // namespace framework::detail

#endif
