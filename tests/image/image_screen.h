// Shared by the image drawing tests: a background of distinct words to draw over, images of
// random words, and the screen read back as the reference model's words.
#ifndef TESTS_IMAGE_IMAGE_SCREEN_H
#define TESTS_IMAGE_IMAGE_SCREEN_H

#include <cstdint>
#include <vector>

#include "../reference/image_reference.h"
#include "../support/pixels.h"

// The key the tests draw keyed images with, and its colour bits.
extern const RgbColor key;
constexpr std::uint32_t keyWord = 0xFF00FF;

// The screen's words, row-major, into screen (kept between calls, so that
// thousands of comparisons do not allocate a screen each).
void readScreen(ReferenceScreen& screen);

// A background of distinct colours; some words carry a top byte, which a
// pixel that is skipped or fully transparent must leave as it is.
const ReferenceScreen& background();
void paintBackground();

// Random words: the alpha 0, 255 or anything, and the key's colour in about
// one pixel in five, under any alpha.
std::vector<std::int32_t> makeImage(int width, int height, unsigned seed);

// The pixels where two screens of the same size differ.
PixelSet wrongWords(const ReferenceScreen& expected, const ReferenceScreen& actual);

#endif
