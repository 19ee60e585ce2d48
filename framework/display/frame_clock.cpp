/*
 * Counts microseconds from its first use, on a clock that setting the system time does not move.
 */
#include "framework/display/detail/frame_clock.h"

#include <time.h>

namespace framework::detail {

namespace {

std::int64_t monotonicMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

std::int64_t clockMicroseconds() {
  // Set once, before the reading below, so the first result is about 0.
  static const std::int64_t origin = monotonicMicroseconds();
  return monotonicMicroseconds() - origin;
}

}  // namespace framework::detail
