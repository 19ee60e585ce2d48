#include "framework/display/scaled_screen.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/display/display.h"
#include "framework/display/detail/coordinates.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/simd.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/window.h"

using namespace framework::detail;

namespace {

// Null and 1 while the screen is unscaled.
SDL_Surface* windowSurface = nullptr;
int windowScale = 1;

[[noreturn]] void refuse(const char* message, int width, int height, int scale) {
  std::printf(message, width, height, scale);
  SDL_Quit();
  std::exit(1);
}

// Each pixel of the row repeated scale times; fixed scales get their own copy
// of the loop, so the compiler can unroll the inner one.
template <int scale>
void widenRow(const Uint32* source, Uint32* target, int width) {
  for (int x = 0; x < width; ++x, target += scale)
    for (int k = 0; k < scale; ++k) target[k] = source[x];
}

#if FRAMEWORK_USE_SSE2
// Scales 2 and 3, four pixels at a time: the compiler does not find these
// shuffles by itself, and scale 3 runs at less than half the speed without them.
template <>
void widenRow<2>(const Uint32* source, Uint32* target, int width) {
  int x = 0;
  for (; x + 4 <= width; x += 4, target += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_unpacklo_epi32(p, p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 4), _mm_unpackhi_epi32(p, p));
  }
  for (; x < width; ++x, target += 2) target[0] = target[1] = source[x];
}

template <>
void widenRow<3>(const Uint32* source, Uint32* target, int width) {
  int x = 0;
  for (; x + 4 <= width; x += 4, target += 12) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    // Pixels a b c d become a a a b, b b c c, c d d d.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target),
                     _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 0, 0, 0)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 4),
                     _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 2, 1, 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 8),
                     _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 3, 2)));
  }
  for (; x < width; ++x, target += 3) target[0] = target[1] = target[2] = source[x];
}
#endif

void widenRow(const Uint32* source, Uint32* target, int width, int scale) {
  switch (scale) {
    case 2:
      widenRow<2>(source, target, width);
      return;
    case 3:
      widenRow<3>(source, target, width);
      return;
    case 4:
      widenRow<4>(source, target, width);
      return;
    default:
      for (int x = 0; x < width; ++x, target += scale) std::fill(target, target + scale, source[x]);
  }
}

// A copy of the surface's pixels, or null when there is no memory for one.
SDL_Surface* copyOf(const SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h, 32, format->Rmask,
                                           format->Gmask, format->Bmask, format->Amask);
  if (copy != nullptr) scalePixels(surface, copy, 1);
  return copy;
}

}  // namespace

void openScaledScreen(int width, int height, int scale, bool fullscreen, const char* caption) {
  if (scale < 1)
    refuse("Unable to scale the screen: %dx%d at scale %d, below 1\n", width, height, scale);
  const long long windowWidth = static_cast<long long>(width) * scale;
  const long long windowHeight = static_cast<long long>(height) * scale;
  // A window row longer than a surface row wraps SDL 1.2's 16-bit pitch
  // (the dummy driver then opens a window whose rows overlap). Scale 1 is left to openScreen.
  const long long widestRow = largestSurfaceSide;
  if (windowWidth > INT_MAX || windowWidth < INT_MIN || windowHeight > INT_MAX ||
      windowHeight < INT_MIN || (scale > 1 && windowWidth > widestRow))
    refuse("Unable to scale the screen: %dx%d at scale %d is too large\n", width, height, scale);
  openScreenAtScale(width, height, scale, fullscreen, caption);
}

SDL_Surface* framework::detail::screenForWindow(SDL_Surface* window, int scale) {
  // A screen opened again replaces the small surface of the one before.
  if (windowSurface != nullptr && screenSurface != windowSurface) SDL_FreeSurface(screenSurface);
  windowSurface = nullptr;
  windowScale = 1;
  if (window == nullptr || scale == 1) return window;
  const SDL_PixelFormat* format = window->format;
  SDL_Surface* screen =
      SDL_CreateRGBSurface(SDL_SWSURFACE, screenWidth, screenHeight, 32, format->Rmask,
                           format->Gmask, format->Bmask, format->Amask);
  if (screen == nullptr) return nullptr;
  windowSurface = window;
  windowScale = scale;
  return screen;
}

int framework::detail::screenScale() { return windowScale; }

bool framework::detail::screenIsScaled() { return windowSurface != nullptr; }

void framework::detail::presentScaledScreen() {
  const bool mustLock = SDL_MUSTLOCK(windowSurface);
  if (mustLock && SDL_LockSurface(windowSurface) < 0) return;
  scalePixels(screenSurface, windowSurface, windowScale);
  if (mustLock) SDL_UnlockSurface(windowSurface);
  SDL_UpdateRect(windowSurface, 0, 0, 0, 0);
}

void framework::detail::scalePixels(const SDL_Surface* source, SDL_Surface* target, int scale) {
  // Each row is widened once into the first of its block's rows, then copied
  // to the others, so most of the work is plain memcpy.
  if (scale < 1) return;
  const int width = std::min(source->w, target->w / scale);
  const int height = std::min(source->h, target->h / scale);
  if (width <= 0 || height <= 0) return;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * scale * sizeof(Uint32);
  for (int y = 0; y < height; ++y) {
    Uint32* first = surfaceRow(target, y * scale);
    if (scale == 1) {
      std::memcpy(first, surfaceRow(source, y), rowBytes);
      continue;
    }
    widenRow(surfaceRow(source, y), first, width, scale);
    for (int k = 1; k < scale; ++k) std::memcpy(surfaceRow(target, y * scale + k), first, rowBytes);
  }
}

bool toggleFullscreen() {
  const bool scaled = screenIsScaled();
  SDL_Surface* window = scaled ? windowSurface : screenSurface;
  if (window == nullptr) return false;
  // SDL may hand back another window surface after the switch. A scaled
  // screen's pixels live in its own surface; an unscaled one's are kept aside.
  SDL_Surface* kept = scaled ? nullptr : copyOf(window);
  if (!scaled && kept == nullptr) return false;
  const bool switched = SDL_WM_ToggleFullScreen(window) != 0;
  SDL_Surface* current = SDL_GetVideoSurface();
  if (switched && current != nullptr) {
    if (scaled) {
      windowSurface = current;
    } else {
      screenSurface = current;
      learnScreenFormat();  // The new surface may come with a format of its own
      scalePixels(kept, current, 1);
    }
    presentScreen();
  }
  if (kept != nullptr) SDL_FreeSurface(kept);
  return switched;
}
