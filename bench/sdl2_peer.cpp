/*
 * Loads SDL2 and SDL2_gfx, resolves the functions the pairs use and lays an SDL2 surface and
 * software renderer over the screen's memory. api() does this on its first call and keeps the
 * outcome, so later calls return the same pointer, or null, without another attempt. The screen
 * must be open by then, because load reads screenSurface.
 */
#include "bench/sdl2_peer.h"

#include <dlfcn.h>

#include <cstdio>

#include "framework/framework.h"

namespace sdl2 {
namespace {

// DEEPBIND makes the libraries look in themselves and their dependencies before the global scope,
// where SDL 1.2's functions of the same names would be found.
constexpr int loadFlags = RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND;

// Looks name up in library, storing it in *entry; false when it is missing.
template <typename Entry>
bool find(void* library, const char* name, Entry* entry) {
  *entry = reinterpret_cast<Entry>(dlsym(library, name));
  if (*entry == nullptr) std::fprintf(stderr, "SDL2 peer: %s not found\n", name);
  return *entry != nullptr;
}

bool load(Api* a) {
  void* core = dlopen("libSDL2-2.0.so.0", loadFlags);
  // Skipped when the core library failed, so dlerror below still describes that first failure.
  void* gfx = core == nullptr ? nullptr : dlopen("libSDL2_gfx-1.0.so.0", loadFlags);
  if (gfx == nullptr) {
    std::fprintf(stderr, "SDL2 peer: %s\n", dlerror());
    return false;
  }
  if (!(find(core, "SDL_CreateRGBSurfaceFrom", &a->createRGBSurfaceFrom) &&
        find(core, "SDL_FreeSurface", &a->freeSurface) &&
        find(core, "SDL_CreateSoftwareRenderer", &a->createSoftwareRenderer) &&
        find(core, "SDL_FillRect", &a->fillRect) && find(core, "SDL_UpperBlit", &a->upperBlit) &&
        find(core, "SDL_SetColorKey", &a->setColorKey) &&
        find(core, "SDL_SetSurfaceBlendMode", &a->setSurfaceBlendMode) &&
        find(gfx, "pixelRGBA", &a->pixelRGBA) && find(gfx, "hlineRGBA", &a->hlineRGBA) &&
        find(gfx, "lineRGBA", &a->lineRGBA) && find(gfx, "boxRGBA", &a->boxRGBA) &&
        find(gfx, "filledCircleRGBA", &a->filledCircleRGBA) &&
        find(gfx, "filledTrigonRGBA", &a->filledTrigonRGBA)))
    return false;
  const SDL_PixelFormat* format = screenSurface->format;
  // The surface borrows the pixels rather than copying them, so SDL2's drawing lands directly in
  // the framework's screen.
  a->screen = a->createRGBSurfaceFrom(screenSurface->pixels, screenSurface->w, screenSurface->h, 32,
                                      screenSurface->pitch, format->Rmask, format->Gmask, format->Bmask, 0);
  a->renderer = a->screen == nullptr ? nullptr : a->createSoftwareRenderer(a->screen);
  if (a->renderer == nullptr) std::fprintf(stderr, "SDL2 peer: no software renderer on the screen\n");
  return a->renderer != nullptr;
}

}  // namespace

const Api* api() {
  static Api loaded{};
  static const bool ready = load(&loaded);
  return ready ? &loaded : nullptr;
}

}  // namespace sdl2
