// Writes four-channel JPEG files with libjpeg for the loader tests.
#ifndef TESTS_IMAGE_JPEG_WRITER_H
#define TESTS_IMAGE_JPEG_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

// How the four channels are coded: CMYK as given, or turned into YCCK by libjpeg; with or
// without the Adobe marker that says the samples are stored inverted (255 is no ink).
struct FourChannelJpeg {
  bool ycck;
  bool adobeMarker;
};

// Writes width x height samples (C, M, Y, K per pixel, row by row) at quality 100 without
// subsampling; false when libjpeg fails.
bool writeCmykJpeg(const std::string& fileName, int width, int height,
                   const std::vector<std::uint8_t>& samples, FourChannelJpeg coding);

#endif
