// Reports which SDL 1.2 library a program on the framework runs with, and
// checks that it is the expected one.
//
// With FRAMEWORK_SDL_COMPAT_DIR unset, the library must be the one the build
// compiled against. With it set, it must be sdl12-compat (which reports 1.2.50
// or later), mapped into this process from that folder.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int versionNumber(const SDL_version& version) {
  return SDL_VERSIONNUM(version.major, version.minor, version.patch);
}

// The path of the SDL 1.2 library mapped into this process, or "".
std::string mappedSdlLibrary() {
  FILE* maps = std::fopen("/proc/self/maps", "r");
  if (maps == nullptr) return "";
  char line[4096];
  std::string path;
  while (path.empty() && std::fgets(line, sizeof line, maps) != nullptr) {
    const char* found = std::strstr(line, "/libSDL-1.2.so");
    if (found == nullptr) continue;
    const char* start = std::strchr(line, '/');
    path.assign(start, std::strcspn(start, "\n"));
  }
  std::fclose(maps);
  return path;
}

}  // namespace

int main() {
  SDL_version compiled;
  SDL_VERSION(&compiled);
  const SDL_version linked = *SDL_Linked_Version();
  const std::string library = mappedSdlLibrary();
  std::printf("compiled against SDL %d.%d.%d, running with SDL %d.%d.%d from %s\n",
              compiled.major, compiled.minor, compiled.patch, linked.major, linked.minor,
              linked.patch, library.c_str());

  const char* compatDir = std::getenv("FRAMEWORK_SDL_COMPAT_DIR");
  if (compatDir == nullptr || *compatDir == '\0') {
    return versionNumber(linked) == versionNumber(compiled) ? 0 : 1;
  }
  const bool isCompat = versionNumber(linked) >= SDL_VERSIONNUM(1, 2, 50);
  const bool fromCompatDir = library.rfind(std::string(compatDir) + "/", 0) == 0;
  if (!isCompat) std::printf("expected sdl12-compat (1.2.50 or later)\n");
  if (!fromCompatDir) std::printf("expected the library from %s\n", compatDir);
  return isCompat && fromCompatDir ? 0 : 1;
}
