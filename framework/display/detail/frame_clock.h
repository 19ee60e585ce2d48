// Internal to the display room: the frame loop's clock, a steady count of
// microseconds read with clock_gettime (CLOCK_MONOTONIC), which the tests
// replace at link time to script it.
#ifndef FRAMEWORK_DISPLAY_DETAIL_FRAME_CLOCK_H
#define FRAMEWORK_DISPLAY_DETAIL_FRAME_CLOCK_H

#include <cstdint>

namespace framework::detail {

// Microseconds since the clock's first reading in this process.
std::int64_t clockMicroseconds();

}  // namespace framework::detail

#endif
