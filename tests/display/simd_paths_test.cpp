// The pen's runs of words on every path the switch can take: fills and
// blends of every length and alignment against plain loops, every word
// around each run left as it was.
#include <gtest/gtest.h>

#include <vector>

#include "framework/display/detail/pen.h"
#include "framework/display/detail/surface.h"
#include "framework/display/detail/simd_paths.h"
#include "framework/framework.h"
#include "../support/every_simd_path.h"

using namespace framework::detail;

namespace {

// Multiplying by a large odd number scatters the values, so neighbouring words differ and a store
// that is misplaced by one word shows. The top byte stays zero, as in a word that holds only a
// colour.
std::vector<Uint32> pattern(std::size_t size) {
  std::vector<Uint32> words(size);
  for (std::size_t i = 0; i < size; ++i) words[i] = static_cast<Uint32>(i * 2654435761u) & 0xFFFFFFu;
  return words;
}

TEST(SimdPaths, ThePlainPathAlwaysRunsAndTheWidestIsChosenAtStart) {
  EXPECT_TRUE(simdPathRuns(SimdPath::plain));
  // The comparison relies on the enumerators being in order of width, the widest last.
  for (SimdPath path : allSimdPaths) {
    if (simdPathRuns(path)) {
      EXPECT_GE(static_cast<int>(simdPath()), static_cast<int>(path));
    }
  }
  EXPECT_FALSE(setSimdPath(static_cast<SimdPath>(7)));
}

TEST(SimdPaths, FillWordsStoresExactlyTheRunAtEveryLengthAndAlignment) {
  onEverySimdPath([] {
    const Uint32 value = 0x00C0FFEEu;
    // Sixteen offsets of 4 bytes cover every word position within 64 bytes.
    for (std::ptrdiff_t offset = 0; offset < 16; ++offset)
      for (std::ptrdiff_t count = 0; count <= 100; ++count) {
        // The longest run ends at word 15 + 100 = 115, so at least 25 words after it are there to
        // reveal a store past the end.
        std::vector<Uint32> words = pattern(140), expected = words;
        for (std::ptrdiff_t i = offset; i < offset + count; ++i) expected[static_cast<std::size_t>(i)] = value;
        fillWords(words.data() + offset, count, value);
        ASSERT_EQ(words, expected) << offset << " " << count;
      }
  });
}

TEST(SimdPaths, FillWordRowsStoresEachRowAndNothingBetween) {
  onEverySimdPath([] {
    const Uint32 value = 0x00123456u;
    // Not a multiple of any vector length, so successive rows start at different alignments. The
    // longest run, 33 words, still leaves 4 untouched words before the next row's run.
    const std::ptrdiff_t rowWords = 37;
    for (std::ptrdiff_t offset = 0; offset < 9; ++offset)
      for (std::ptrdiff_t count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
        for (int rows : {0, 1, 2, 5}) {
          std::vector<Uint32> words = pattern(static_cast<std::size_t>(rowWords * 6)), expected = words;
          for (int row = 0; row < rows; ++row)
            for (std::ptrdiff_t i = 0; i < count; ++i)
              expected[static_cast<std::size_t>(row * rowWords + offset + i)] = value;
          fillWordRows(words.data() + offset, rowWords, count, rows, value);
          ASSERT_EQ(words, expected) << offset << " " << count << " " << rows;
        }
      }
  });
}

TEST(SimdPaths, BlendWordsMixesEachWordOnceAtEveryLengthAndAlignment) {
  // Reads the open screen's format, so screenSurface must be set before this test starts.
  const SDL_PixelFormat* format = screenSurface->format;
  const RgbColor color(200, 17, 99);
  onEverySimdPath([&] {
    for (int alpha : {0, 1, 127, 128, 254}) {
      const Pen pen = {screenPixelValue(color), color, alpha};
      for (std::ptrdiff_t offset = 0; offset < 9; ++offset)
        for (std::ptrdiff_t count = 0; count <= 40; ++count) {
          std::vector<Uint32> words = pattern(60), expected = words;
          for (std::ptrdiff_t i = offset; i < offset + count; ++i) {
            // The expected word is mixed alone, by way of its colour components, and written back
            // once. A vector path that blended a word twice, or skipped one at the end of a run,
            // would differ from it.
            Uint8 r = 0, g = 0, b = 0;
            Uint32& word = expected[static_cast<std::size_t>(i)];
            SDL_GetRGB(word, format, &r, &g, &b);
            const RgbColor mixed = mixColors(RgbColor(r, g, b), color, alpha);
            word = SDL_MapRGB(format, static_cast<Uint8>(mixed.r), static_cast<Uint8>(mixed.g),
                              static_cast<Uint8>(mixed.b));
          }
          blendWords(pen, words.data() + offset, count);
          ASSERT_EQ(words, expected) << alpha << " " << offset << " " << count;
        }
    }
  });
}

}  // namespace
