/*
 * Makes repeatable test pictures, paints one known background on the screen or a canvas, and reads
 * the current draw target back for comparison. Images passed to and from canvases are
 * column-major, while the words handed back for checking are row-major, so the code reorders
 * between the two. The screen functions take their size from screenWidth and screenHeight, which
 * follow the draw target.
 */
#include "canvas_support.h"

#include <random>
#include <sstream>

std::vector<std::int32_t> makeTestImage(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t& pixel : pixels) {
    const std::uint32_t choice = random() % 4;
    const std::uint32_t alpha = choice == 0 ? 0 : choice == 1 ? 255 : random() & 0xFF;
    const std::uint32_t colour = random() % 5 == 0 ? 0xFF00FFu : random() & 0xFFFFFF;
    pixel = static_cast<std::int32_t>(alpha << 24 | colour);
  }
  return pixels;
}

// With x below 97 and y below 61 the gradient's channels stay under 256 and do not spill into each
// other. At (48, 0) the sum is 3, so the gradient gives 0x600030; at (3, 6) it is 0, so blocks[0]
// applies.
std::uint32_t backgroundColour(int x, int y) {
  const std::uint32_t blocks[] = {0x204060u, 0x806020u, 0x20A0C0u};
  if ((x / 16 + y / 8) % 4 != 3) return blocks[(x / 16 + y / 8) % 3];
  return static_cast<std::uint32_t>(x * 2 << 16 | y * 4 << 8 | (x + y));
}

// Call it with the screen as the target, or the loops run over a canvas's size.
void paintScreenBackground() {
  for (int y = 0; y < screenHeight; ++y) {
    // The pitch counts bytes, so the row offset is added before the cast to words.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(screenSurface->pixels) + y * screenSurface->pitch);
    for (int x = 0; x < screenWidth; ++x) row[x] = backgroundColour(x, y);
  }
}

Canvas backgroundCanvas() {
  std::vector<std::int32_t> pixels;
  for (int x = 0; x < oddWidth; ++x)
    for (int y = 0; y < oddHeight; ++y) pixels.push_back(static_cast<std::int32_t>(0xFF000000u | backgroundColour(x, y)));
  return canvasFromImage(pixels.data(), oddWidth, oddHeight);
}

std::vector<std::uint32_t> targetWords() {
  std::vector<std::uint32_t> words(static_cast<std::size_t>(screenWidth) * static_cast<std::size_t>(screenHeight));
  if (Canvas* canvas = drawTarget()) {
    std::vector<std::int32_t> pixels(words.size());
    canvasToImage(*canvas, pixels.data());
    // For a 97 x 61 canvas, pixel (2, 1) moves from index 2 * 61 + 1 = 123 to 1 * 97 + 2 = 99.
    for (int x = 0; x < screenWidth; ++x)
      for (int y = 0; y < screenHeight; ++y)
        words[static_cast<std::size_t>(y * screenWidth + x)] =
            static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(x * screenHeight + y)]);
    return words;
  }
  for (int y = 0; y < screenHeight; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(screenSurface->pixels) + y * screenSurface->pitch);
    for (int x = 0; x < screenWidth; ++x) words[static_cast<std::size_t>(y * screenWidth + x)] = row[x];
  }
  return words;
}

std::string differingColours(const std::vector<std::uint32_t>& expected, const std::vector<std::uint32_t>& actual) {
  if (expected.size() != actual.size()) return "sizes differ";
  std::ostringstream text;
  int count = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    if ((expected[i] & 0xFFFFFF) != (actual[i] & 0xFFFFFF) && count++ == 0)
      text << "word " << i << ": " << std::hex << actual[i] << " not " << expected[i] << std::dec;
  if (count > 0) text << " (" << count << " words differ)";
  return text.str();
}

int wordsWithoutFullAlpha(const std::vector<std::uint32_t>& words) {
  int count = 0;
  for (std::uint32_t word : words) count += (word >> 24) != 255;
  return count;
}
