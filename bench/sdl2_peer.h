// SDL2 and SDL2_gfx as benchmark peers, loaded at run time with dlopen
// (RTLD_LOCAL | RTLD_DEEPBIND): they export the same names as SDL 1.2, which
// the framework links. Their SDL2 surface and software renderer draw into the
// framework screen's own memory.
#ifndef BENCH_SDL2_PEER_H
#define BENCH_SDL2_PEER_H

#include <SDL.h>

namespace sdl2 {

struct Surface;   // SDL2's SDL_Surface, used through pointers only
struct Renderer;  // SDL2's SDL_Renderer

struct Rect {  // SDL2's SDL_Rect
  int x, y, w, h;
};

// The entry points the benchmarks use, with SDL2's and SDL2_gfx's signatures.
struct Api {
  Surface* (*createRGBSurfaceFrom)(void*, int, int, int, int, Uint32, Uint32, Uint32, Uint32);
  void (*freeSurface)(Surface*);
  Renderer* (*createSoftwareRenderer)(Surface*);
  int (*fillRect)(Surface*, const Rect*, Uint32);
  int (*upperBlit)(Surface*, const Rect*, Surface*, Rect*);
  int (*setColorKey)(Surface*, int, Uint32);
  int (*setSurfaceBlendMode)(Surface*, int);
  int (*pixelRGBA)(Renderer*, Sint16, Sint16, Uint8, Uint8, Uint8, Uint8);
  int (*hlineRGBA)(Renderer*, Sint16, Sint16, Sint16, Uint8, Uint8, Uint8, Uint8);
  int (*lineRGBA)(Renderer*, Sint16, Sint16, Sint16, Sint16, Uint8, Uint8, Uint8, Uint8);
  int (*boxRGBA)(Renderer*, Sint16, Sint16, Sint16, Sint16, Uint8, Uint8, Uint8, Uint8);
  int (*filledCircleRGBA)(Renderer*, Sint16, Sint16, Sint16, Uint8, Uint8, Uint8, Uint8);
  int (*filledTrigonRGBA)(Renderer*, Sint16, Sint16, Sint16, Sint16, Sint16, Sint16, Uint8, Uint8, Uint8,
                          Uint8);
  Surface* screen;      // Over screenSurface's pixels, the same 8-8-8 layout
  Renderer* renderer;   // Software renderer drawing into screen
};

constexpr int blendModeNone = 0;
constexpr int blendModeBlend = 1;
constexpr int trueFlag = 1;

// The loaded libraries, or null (with the reason on stderr once) when either
// is missing. Call after openScreen.
const Api* api();

}  // namespace sdl2

#endif
