// The text tests' whole-screen comparisons: the screen painted with a pattern that every
// stray write would change, and read back word by word beside a reference canvas.
#ifndef TESTS_TEXT_SCREEN_WORDS_H
#define TESTS_TEXT_SCREEN_WORDS_H

#include <cstdint>
#include <string>

#include "../reference/draw_reference.h"

// Paints the screen and the canvas (of the screen's size) with the same seeded colour words.
void paintPattern(ReferenceCanvas& canvas, unsigned seed);
// Empty when every screen word equals the canvas's; else the first differing pixel and count.
std::string screenDifference(const ReferenceCanvas& canvas);

#endif
