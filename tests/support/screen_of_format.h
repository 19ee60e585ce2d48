// Runs a check with a 640x400 surface of a given 32-bit layout as the screen, its packing
// learnt as openScreen learns it; the real screen is put back afterwards.
#ifndef TESTS_SUPPORT_SCREEN_OF_FORMAT_H
#define TESTS_SUPPORT_SCREEN_OF_FORMAT_H

#include <SDL.h>
#include <gtest/gtest.h>

#include "framework/display/detail/pixel_format.h"
#include "framework/framework.h"

// format holds the channel masks red, green, blue and alpha; check gets the surface's format.
template <typename Format, typename Check>
void onScreenOfFormat(const Format& format, Check check) {
  SDL_Surface* const screen = screenSurface;
  SDL_Surface* surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 32, format.red, format.green, format.blue, format.alpha);
  ASSERT_NE(surface, nullptr);
  screenSurface = surface;
  framework::detail::learnScreenFormat();
  check(surface->format);
  screenSurface = screen;
  framework::detail::learnScreenFormat();
  SDL_FreeSurface(surface);
}

#endif
