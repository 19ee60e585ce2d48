// Writes small uncompressed BMP files for the loader tests.
#ifndef TESTS_IMAGE_BMP_WRITER_H
#define TESTS_IMAGE_BMP_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

// Pixel colour of the test images: 0x00RRGGBB at (x, y).
std::uint32_t testColour(int x, int y);

// A bottom-up BMP of width x height pixels of testColour at 24 or 32 bits per pixel,
// at 16 bits (5-5-5), or at 8 bits with a 256-entry grey palette (index = (x + y) % 256).
void writeBmp(const std::string& fileName, int width, int height, int bitsPerPixel);
void writeBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

#endif
