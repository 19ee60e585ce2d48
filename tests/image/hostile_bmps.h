// Hostile and unusual BMP files for the loader tests: truncated, oversized,
// negative, top-down, compressed, palette and high-bit-depth images.
#ifndef TESTS_IMAGE_HOSTILE_BMPS_H
#define TESTS_IMAGE_HOSTILE_BMPS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a loader must do with a file.
enum class Outcome {
  loads,    // Returns nonzero with the image's pixels
  refused,  // Returns 0
  either,   // Either of the two
};

// Where the pixels of a file that loads lie, so that a test can decode them itself.
struct PixelLayout {
  int width = 0, height = 0;  // Of the image
  bool topDown = false;       // First row in the file is the top row
  int bytesPerPixel = 0;
  std::size_t offset = 0;                            // Of the first pixel byte in the file
  int redShift = 16, greenShift = 8, blueShift = 0;  // Of the 8-bit channels in a pixel
};

struct HostileBmp {
  std::string name;
  std::vector<std::uint8_t> bytes;
  Outcome outcome;
  PixelLayout layout;
};

// Every hostile file, each with a distinct name ending in ".bmp".
std::vector<HostileBmp> hostileBmps();

#endif
