// Turns a program on the framework into a screenshot maker without touching its source.
//
// Linked with -Wl,--wrap=SDL_PollEvent, every event poll of the program comes here first.
// After the real poll the hook plays the next step of a scripted keyboard, then, once the
// script is over and a delay has passed, writes the screen with saveScreenshot and ends the
// process. The screen then holds the last frame the program presented, since the programs
// poll at the top of their loops. Settings come from the environment:
//   SCREENSHOT_FILE      the file to write, a PNG for a name ending in .png (required)
//   SCREENSHOT_KEYS      keys to type: each character is held down for one poll, with one poll
//                        with every key up before it (typed keys count only once they have
//                        been seen up) and after the last; capitals add the left shift key, a
//                        carriage return is the Return key; letters, digits, space, '.' and
//                        '-' are understood
//   SCREENSHOT_DELAY_MS  milliseconds after the first poll before the shot (default 0)
// Exit status: 0 when the file was written, 2 when it was not or the settings are wrong.
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/framework.h"

extern "C" int __real_SDL_PollEvent(SDL_Event* event);

namespace {

[[noreturn]] void fail(const char* message) {
  std::fprintf(stderr, "screenshot: %s\n", message);
  std::exit(2);
}

SDLKey keyFor(char c) {
  if (c == '\r') return SDLK_RETURN;
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // In SDL 1.2 these keys' symbols are their ASCII codes.
  if ((lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
      c == '-') {
    return static_cast<SDLKey>(lower);
  }
  fail("SCREENSHOT_KEYS holds a character that has no key here");
}

struct Script {
  std::string file;
  std::string keys;
  Uint32 delay = 0;
  Uint32 firstPoll = 0;
  // Step 2k + 1 presses keys[k]; step 2k + 2 releases it. Step 0 leaves every key up.
  std::size_t step = 0;
  bool started = false;
};

Script& script() {
  static Script current;
  if (!current.started) {
    const char* file = std::getenv("SCREENSHOT_FILE");
    if (file == nullptr || *file == '\0') fail("SCREENSHOT_FILE is not set");
    current.file = file;
    const char* keys = std::getenv("SCREENSHOT_KEYS");
    current.keys = keys != nullptr ? keys : "";
    const char* delay = std::getenv("SCREENSHOT_DELAY_MS");
    current.delay = delay != nullptr ? static_cast<Uint32>(std::strtoul(delay, nullptr, 10)) : 0;
    current.firstPoll = SDL_GetTicks();
    current.started = true;
  }
  return current;
}

// Writes straight into SDL's key-state array, which the blocking inputs read, and queues the
// key's event with its character, which the frame loop reads.
void playStep(Script& s) {
  if (s.step > 0) {
    Uint8* keys = SDL_GetKeyState(nullptr);
    const bool press = s.step % 2 == 1;
    const char c = s.keys[(s.step - 1) / 2];
    const Uint8 down = press ? 1 : 0;
    keys[keyFor(c)] = down;
    if (std::isupper(static_cast<unsigned char>(c))) keys[SDLK_LSHIFT] = down;
    SDL_Event key{};
    key.type = press ? SDL_KEYDOWN : SDL_KEYUP;
    key.key.state = press ? SDL_PRESSED : SDL_RELEASED;
    key.key.keysym.sym = keyFor(c);
    key.key.keysym.unicode = press ? static_cast<Uint16>(static_cast<unsigned char>(c)) : 0;
    SDL_PushEvent(&key);
  }
  ++s.step;
}

}  // namespace

extern "C" int __wrap_SDL_PollEvent(SDL_Event* event) {
  const int delivered = __real_SDL_PollEvent(event);
  Script& s = script();
  if (s.step <= 2 * s.keys.size()) {
    playStep(s);
  } else if (SDL_GetTicks() - s.firstPoll >= s.delay) {
    if (!saveScreenshot(s.file.c_str())) fail("could not write the screenshot");
    std::exit(0);
  }
  return delivered;
}
