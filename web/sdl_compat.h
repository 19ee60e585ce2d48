// SDL 1.2 names that emscripten's SDL library provides but its headers do not declare.
#ifndef FRAMEWORK_WEB_SDL_COMPAT_H
#define FRAMEWORK_WEB_SDL_COMPAT_H

#include <SDL.h>

#ifdef __cplusplus
extern "C" {
#endif
Uint8* SDL_GetKeyState(int* numberOfKeys);
#ifdef __cplusplus
}
#endif

#endif
