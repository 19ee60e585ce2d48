// Internal to the framework: the integer types and sizes that coordinates
// share across the rooms. Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_COORDINATES_H
#define FRAMEWORK_DISPLAY_DETAIL_COORDINATES_H

#include <cstdint>

namespace framework::detail {

// Coordinates of a figure given in ints reach well beyond the int range once
// differences and products are taken; they travel in 64 bits.
using Wide = std::int64_t;

// SDL 1.2 keeps a surface's row length in bytes in 16 bits: 16383 pixels of
// 4 bytes is the longest row, and the largest side an image may have.
constexpr int largestSurfaceSide = 16383;

}  // namespace framework::detail

#endif
