// What the canvas tests share: a screen of an odd size, the same background
// on it and on a canvas, and the words of the current target.
#ifndef TESTS_CANVAS_CANVAS_SUPPORT_H
#define TESTS_CANVAS_CANVAS_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "framework/framework.h"

constexpr int oddWidth = 97;
constexpr int oddHeight = 61;

const RgbColor testKey(255, 0, 255);

// Random column-major words: alpha 0, 255 or anything, the key's colour in
// about one pixel in five.
std::vector<std::int32_t> makeTestImage(int width, int height, unsigned seed);

// Blocks of a few colours (for flood fills) with a gradient, as 0x00RRGGBB at (x, y).
std::uint32_t backgroundColour(int x, int y);
void paintScreenBackground();  // Writes the background straight into the screen surface
Canvas backgroundCanvas();     // An oddWidth x oddHeight canvas of the background, alpha 255

// The current target's words, row-major: a canvas's as they are, the screen's from its surface.
std::vector<std::uint32_t> targetWords();

// Empty when both hold the same colour bits in every word, else the first difference and a count.
std::string differingColours(const std::vector<std::uint32_t>& expected, const std::vector<std::uint32_t>& actual);
int wordsWithoutFullAlpha(const std::vector<std::uint32_t>& words);

#endif
