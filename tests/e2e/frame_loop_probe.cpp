// A small program on the frame loop for the real-window tests, on a 320x200 screen at scale 2.
//
//   frame_loop_probe input        counts every click, wheel step and press of the A key and
//                                 prints the totals whenever they change; F switches to full
//                                 screen and back; ends with status 0 on Escape or a close
//   frame_loop_probe type         prints everything typed so far (typedText, frame by frame)
//                                 whenever it grows; Tab stalls the program for a second and
//                                 then prints the mouse buttons of the next frame's events in
//                                 order; ends with status 0 on Escape
//   frame_loop_probe pace         runs 300 frames at 60 per second, every 100th made late by
//                                 100 ms of work, follows the schedule through the returns
//                                 and prints how many frames came early (ends with status 1
//                                 if any did), on time, late, made late, or after a late one
//   frame_loop_probe check SHOT   checks a 640x400 PPM screenshot of the input window: every
//                                 2x2 block must be the pixel of the pattern it shows
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

constexpr int width = 320;
constexpr int height = 200;
constexpr int scale = 2;

// A colour of its own for every pixel of the screen.
RgbColor patternColor(int x, int y) { return RgbColor(x & 255, y, 64 + (x >> 8) * 128); }

void drawPattern() {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) setPixel(x, y, patternColor(x, y));
}

struct Totals {
  int left = 0, middle = 0, right = 0, wheel = 0, keys = 0, down = 0, x = -1, y = -1;
  int readX = -1, readY = -1;
  bool operator!=(const Totals& o) const { return std::memcmp(this, &o, sizeof o) != 0; }
};

int countInput() {
  openScaledScreen(width, height, scale, false, "Frame loop probe");
  drawPattern();
  presentScreen();
  Totals shown;
  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) {
      std::printf("%s\n", closeRequested() ? "closed" : "escape");
      return 0;
    }
    if (keyPressed(SDLK_f)) {
      const bool switched = toggleFullscreen();
      const SDL_Surface* window = SDL_GetVideoSurface();
      std::printf("fullscreen switched=%d now=%d screen=%dx%d\n", switched,
                  (window->flags & SDL_FULLSCREEN) != 0, screenWidth, screenHeight);
      std::fflush(stdout);
    }
    Totals now = shown;
    now.left += mouseButtonPresses(SDL_BUTTON_LEFT);
    now.middle += mouseButtonPresses(SDL_BUTTON_MIDDLE);
    now.right += mouseButtonPresses(SDL_BUTTON_RIGHT);
    now.wheel += mouseWheelSteps();
    now.keys += keyPresses(SDLK_a);
    now.down = keyDown(SDLK_a);
    now.x = mouseX();
    now.y = mouseY();
    readMouse(&now.readX, &now.readY);
    if (now != shown) {
      std::printf("left=%d middle=%d right=%d wheel=%d keys=%d down=%d mouse=%d,%d read=%d,%d\n",
                  now.left, now.middle, now.right, now.wheel, now.keys, now.down, now.x, now.y,
                  now.readX, now.readY);
      std::fflush(stdout);
      shown = now;
    }
    presentScreen();
    waitForFrame(60);
  }
}

// The buttonDown and buttonUp entries of this frame's events, as "down,up,...".
std::string buttonEntries() {
  std::string entries;
  for (const InputEvent& event : inputEvents()) {
    if (event.type != InputEventType::buttonDown && event.type != InputEventType::buttonUp)
      continue;
    if (!entries.empty()) entries += ',';
    entries += event.type == InputEventType::buttonDown ? "down" : "up";
  }
  return entries;
}

int readTyping() {
  openScaledScreen(width, height, scale, false, "Frame loop typing");
  drawPattern();
  presentScreen();
  std::string typed;
  bool stalled = false;
  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) return 0;
    if (stalled && !buttonEntries().empty()) {
      std::printf("buttons=%s\n", buttonEntries().c_str());
      std::fflush(stdout);
      stalled = false;
    }
    if (*typedText() != 0) {
      typed += typedText();
      std::printf("typed=%s\n", typed.c_str());
      std::fflush(stdout);
    }
    if (keyPressed(SDLK_TAB)) {
      std::printf("stalling\n");
      std::fflush(stdout);
      SDL_Delay(1000);  // Whatever arrives meanwhile lands in one frame
      stalled = true;
    }
    presentScreen();
    waitForFrame(60);
  }
}

// The schedule as the returns show it: frame j of a schedule is due j periods after its
// start, and a frame more than a period late starts it again from that frame's return.
// Times are microseconds x 60, in which a period is exactly one million.
struct ScheduleCheck {
  static constexpr std::int64_t period = 1000000;
  bool known = true;  // Whether the start of the schedule is certain
  std::int64_t start = 0;
  std::int64_t frame = 0;
  int early = 0, onTime = 0, late = 0, afterLate = 0, unknown = 0;

  void restartAt(std::int64_t at) {
    known = true;
    start = at;
    frame = 0;
  }
  void take(std::int64_t at, bool madeLate) {
    if (madeLate) {
      // 100 ms of work after the previous return: late at entry for certain, so it returned
      // at once and the schedule starts again from here.
      ++afterLate;
      restartAt(at);
      return;
    }
    if (!known) {
      ++unknown;
      return;
    }
    const std::int64_t due = ++frame * period;
    const std::int64_t elapsed = at - start;
    if (elapsed < due) {
      ++early;
    } else if (elapsed > due + period) {
      // Late by more than a period: either it came late and started the schedule again, or
      // it slept past its time; which one, the returns do not tell.
      ++late;
      known = false;
    } else {
      ++onTime;
    }
  }
};

int pace() {
  constexpr int frames = 300;
  openScaledScreen(width, height, scale, false, "Frame loop pace");
  waitForFrame(60);  // The schedule starts here
  ScheduleCheck check;
  std::int64_t returned = 0;  // Microseconds x 60 since the first return
  for (int k = 1; k <= frames; ++k) {
    updateInput();
    clearScreen(RgbColor(0, 0, 40));
    fillRect(k % 300, 90, k % 300 + 19, 109, RgbColor(255, 200, 0));
    presentScreen();
    const bool madeLate = k % 100 == 0;
    if (madeLate) SDL_Delay(100);
    waitForFrame(60);
    returned += std::llround(frameSeconds() * 1e6) * 60;
    check.take(returned, madeLate);
  }
  std::printf("frames=%d early=%d on_time=%d late=%d made_late=%d unknown=%d\n", frames,
              check.early, check.onTime, check.late, check.afterLate, check.unknown);
  return check.early == 0 ? 0 : 1;
}

int check(const char* fileName) {
  FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) return 1;
  int w = 0, h = 0, maximum = 0;
  const bool header =
      std::fscanf(file, "P6 %d %d %d", &w, &h, &maximum) == 3 && std::fgetc(file) != EOF;
  if (!header || w != width * scale || h != height * scale || maximum != 255) {
    std::fprintf(stderr, "%s: not a %dx%d 8-bit PPM\n", fileName, width * scale, height * scale);
    std::fclose(file);
    return 1;
  }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(w) * h * 3);
  const bool complete = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::fclose(file);
  if (!complete) return 1;
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* rgb = &bytes[(static_cast<std::size_t>(y) * w + x) * 3];
      const RgbColor expected = patternColor(x / scale, y / scale);
      if (RgbColor(rgb[0], rgb[1], rgb[2]) != expected && ++wrong <= 5)
        std::fprintf(stderr, "window pixel (%d, %d) is %d %d %d, expected %d %d %d\n", x, y,
                     rgb[0], rgb[1], rgb[2], expected.r, expected.g, expected.b);
    }
  std::printf("%d of %d window pixels differ from their block's pixel\n", wrong, w * h);
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "input") == 0) return countInput();
  if (argc == 2 && std::strcmp(argv[1], "pace") == 0) return pace();
  if (argc == 2 && std::strcmp(argv[1], "type") == 0) return readTyping();
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return check(argv[2]);
  std::fprintf(stderr, "usage: %s input | type | pace | check SHOT.ppm\n", argv[0]);
  return 2;
}
