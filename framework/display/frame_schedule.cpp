// waitForFrame's schedule and the frame loop's clock.
#include <cstdint>

#include "framework/display/detail/frame_clock.h"
#include "framework/display/frame_loop.h"

using framework::detail::clockMicroseconds;

namespace {

// The frame schedule: frame k ends k periods after start.
struct Schedule {
  bool running = false;
  int framesPerSecond = 0;
  std::int64_t start = 0;  // Microseconds
  std::int64_t frame = 0;
};

Schedule schedule;
bool returnedBefore = false;
std::int64_t lastReturn = 0;
double secondsBetweenReturns = 0.0;

void noteReturn(std::int64_t now) {
  if (returnedBefore) secondsBetweenReturns = static_cast<double>(now - lastReturn) / 1e6;
  lastReturn = now;
  returnedBefore = true;
}

}  // namespace

void waitForFrame(int framesPerSecond) {
  std::int64_t now = clockMicroseconds();
  if (framesPerSecond <= 0) {
    schedule.running = false;
    noteReturn(now);
    return;
  }
  // Times are kept as microseconds x framesPerSecond, a unit in which one frame is exactly
  // frameLength: frame k is due k x frameLength after the start, with no rounding to drift.
  constexpr std::int64_t frameLength = 1000000;
  constexpr std::int64_t longestSpan = std::int64_t{1} << 60;
  const std::int64_t rate = framesPerSecond;
  const std::int64_t millisecond = 1000 * rate;
  bool onSchedule = schedule.running && schedule.framesPerSecond == framesPerSecond;
  if (onSchedule) {
    const std::int64_t due = ++schedule.frame * frameLength;
    // A pause so long that the product would overflow is late as well.
    const std::int64_t sinceStart = now - schedule.start;
    const bool measurable = sinceStart >= 0 && sinceStart <= longestSpan / rate;
    std::int64_t elapsed = measurable ? sinceStart * rate : 0;
    // More than a frame late, or a clock that went back: no catching up.
    onSchedule = measurable && elapsed <= due + frameLength && due - elapsed <= frameLength;
    // SDL_Delay leaves the event queue alone, so nothing that arrives meanwhile is lost.
    while (onSchedule && elapsed < due) {
      SDL_Delay(static_cast<Uint32>((due - elapsed + millisecond - 1) / millisecond));
      now = clockMicroseconds();
      elapsed = (now - schedule.start) * rate;
    }
  }
  if (!onSchedule) schedule = Schedule{true, framesPerSecond, now, 0};
  noteReturn(now);
}

double frameSeconds() { return secondsBetweenReturns; }
double secondsNow() { return static_cast<double>(clockMicroseconds()) / 1e6; }
