// Every load gives back all it took: the heap in use stays the same over many loads of
// each kind of file, which fails when a decoder keeps its surface (or the view over it).
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"

namespace {

// Bytes the C heap holds, small blocks and mapped ones.
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

TEST(DecoderMemory, LoadsGiveBackEverySurface) {
  writeBmp("memory24.bmp", 64, 64, 24);
  writeBmp("memory32.bmp", 64, 64, 32);
  ASSERT_EQ(std::system("convert -size 64x64 gradient:red-blue PNG32:memory.png >/dev/null 2>&1"), 0);
  ASSERT_EQ(std::system("convert -size 64x64 gradient:red-blue -colors 16 memory.gif >/dev/null 2>&1"), 0);
  ASSERT_EQ(std::system("convert -size 64x64 gradient:red-blue -colorspace CMYK memory_cmyk.jpg >/dev/null 2>&1"), 0);
  std::vector<std::int32_t> pixels(64 * 64);
  struct Case {
    const char* file;
    int (*load)(const char*, std::int32_t*, int, int);
  };
  const Case cases[] = {
      {"memory24.bmp", loadBitmapPixels}, {"memory32.bmp", loadBitmapPixels}, {"memory32.bmp", loadImagePixels},
      {"memory.png", loadImagePixels},    {"memory.gif", loadImagePixels},    {"memory_cmyk.jpg", loadImagePixels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Warms up the libraries: their caches and lazily made tables fill in over the first loads
    // (about 1 KB over 16 loads of a BMP, on either SDL), never again after.
    for (int k = 0; k < 16; ++k) ASSERT_EQ(c.load(c.file, pixels.data(), 64, 64), 1) << imageError();
    const std::size_t before = heapInUse();
    for (int k = 0; k < 16; ++k) ASSERT_EQ(c.load(c.file, pixels.data(), 64, 64), 1);
    // A kept surface header and pixel format alone take more than 100 bytes a load.
    EXPECT_LT(heapInUse(), before + 1024);
  }
}

}  // namespace
