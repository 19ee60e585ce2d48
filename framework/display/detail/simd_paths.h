// Internal to the framework: the widths at which the pen fills and blends runs
// of words (pen.h) and the image routines put their tiles, and the one switch
// that picks one (the tests force each). Every path writes the same words.
// Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_SIMD_PATHS_H
#define FRAMEWORK_DISPLAY_DETAIL_SIMD_PATHS_H

#include <SDL.h>

#include <cstddef>

namespace framework::detail {

// plain: word by word; sse2: four words a store (4 x 4 image tiles); avx2:
// eight (8 x 8 tiles).
enum class SimdPath { plain, sse2, avx2 };
constexpr SimdPath allSimdPaths[] = {SimdPath::plain, SimdPath::sse2, SimdPath::avx2};

bool simdPathRuns(SimdPath path);  // True when this build and processor can take path
SimdPath simdPath();               // The path in use: at start the widest that runs
bool setSimdPath(SimdPath path);   // Picks path; false (nothing changed) when it cannot run

// Stores value in count words from first on, on the path in use.
void fillWords(Uint32* first, std::ptrdiff_t count, Uint32 value);
// The same in rows of count words, rowWords apart, from first on.
void fillWordRows(Uint32* first, std::ptrdiff_t rowWords, std::ptrdiff_t count, int rows, Uint32 value);

}  // namespace framework::detail

#endif
