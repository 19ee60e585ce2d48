// Internal to the framework: the ways the pen fills and blends runs of words
// (pen.h), and the switch that picks one (the tests force each). Every path
// writes the same words. Not part of the public interface.
#ifndef FRAMEWORK_DISPLAY_DETAIL_WORD_PATHS_H
#define FRAMEWORK_DISPLAY_DETAIL_WORD_PATHS_H

#include <SDL.h>

#include <cstddef>

namespace framework::detail {

// plain: word by word; sse2: four words a store; avx2: eight.
enum class WordPath { plain, sse2, avx2 };

bool wordPathRuns(WordPath path);  // True when this build and processor can take path
WordPath wordPath();               // The path in use: at start the widest that runs
bool setWordPath(WordPath path);   // Picks path; false (nothing changed) when it cannot run

// Stores value in count words from first on, on the path in use.
void fillWords(Uint32* first, std::ptrdiff_t count, Uint32 value);
// The same in rows of count words, rowWords apart, from first on.
void fillWordRows(Uint32* first, std::ptrdiff_t rowWords, std::ptrdiff_t count, int rows, Uint32 value);

}  // namespace framework::detail

#endif
