// Builds a BMP file from fuzzer input: the headers always have their
// structure (signature, field order, a header size that SDL knows), while
// every field value comes from the input, honest or lying, so that most
// inputs get past the header checks into SDL's decoder.
#ifndef FUZZ_BMP_BUILDER_H
#define FUZZ_BMP_BUILDER_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

struct BuiltBmp {
  std::vector<std::uint8_t> bytes;
  int width, height;  // As declared
  // Every field agrees with the file and the image is an uncompressed 24-
  // or 32-bit one: it must load.
  bool honest;
};

BuiltBmp buildBmp(FuzzedDataProvider& input);

#endif
