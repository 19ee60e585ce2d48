// Checks a screenshot of the running tunnel demo against the demo's own tables.
//
//   tunnel_frame_check SHOT.ppm TEXTURE.bmp
//
// Finds a pair of shifts for which every pixel outside the counter's rows is
// the texel that the distance and angle tables select, then finds the text
// "fps: N" that printText draws over that frame to give the counter's rows.
// Prints what it found; exits 0 when both are found, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo/tunnel.h"
#include "framework/framework.h"

namespace {

constexpr int pixelCount = tunnelWidth * tunnelHeight;
constexpr int counterX = 10;
constexpr int counterY = 10;
constexpr int glyphSize = 8;
constexpr std::uint32_t colourMask = 0xFFFFFF;  // The screenshot has no alpha

int indexOf(int x, int y) { return x * tunnelHeight + y; }

// The counter can cover only its own glyph rows, right of its start.
bool inCounterArea(int x, int y) {
  return x >= counterX && y >= counterY && y < counterY + glyphSize;
}

// Reads a binary 8-bit PPM of the demo's size into column-major 0xRRGGBB words.
bool readScreenshot(const char* fileName, std::vector<std::uint32_t>& shot) {
  FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) return false;
  int width = 0, height = 0, maximum = 0;
  const bool header = std::fscanf(file, "P6 %d %d %d", &width, &height, &maximum) == 3 &&
                      std::fgetc(file) != EOF;
  if (!header || width != tunnelWidth || height != tunnelHeight || maximum != 255) {
    std::fprintf(stderr, "%s: not a %dx%d 8-bit PPM\n", fileName, tunnelWidth, tunnelHeight);
    std::fclose(file);
    return false;
  }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(pixelCount) * 3);
  const bool complete = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::fclose(file);
  if (!complete) return false;
  shot.assign(pixelCount, 0);
  for (int y = 0; y < tunnelHeight; ++y)
    for (int x = 0; x < tunnelWidth; ++x) {
      const unsigned char* rgb = &bytes[(static_cast<std::size_t>(y) * tunnelWidth + x) * 3];
      shot[indexOf(x, y)] = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
    }
  return true;
}

std::uint32_t texelAt(int i, int dShift, int aShift) {
  const int d = (distanceTable[i] + dShift) & 255;
  const int a = (angleTable[i] + aShift) & 255;
  return static_cast<std::uint32_t>(texture[a * textureSize + d]) & colourMask;
}

// The shifts (0-255 each) that select every pixel outside the counter area, or false.
bool findShifts(const std::vector<std::uint32_t>& shot, const std::vector<bool>& counted,
                int* dShift, int* aShift) {
  for (int a = 0; a < 256; ++a)
    for (int d = 0; d < 256; ++d) {
      bool match = true;
      for (int i = 0; i < pixelCount && match; ++i)
        match = !counted[i] || texelAt(i, d, a) == shot[i];
      if (match) {
        *dShift = d;
        *aShift = a;
        return true;
      }
    }
  return false;
}

bool samePixel(int x, int y, const std::vector<std::uint32_t>& shot) {
  const RgbColor drawn = getPixel(x, y);
  const std::uint32_t value = (static_cast<std::uint32_t>(drawn.r) << 16) |
                              (static_cast<std::uint32_t>(drawn.g) << 8) |
                              static_cast<std::uint32_t>(drawn.b);
  return value == shot[indexOf(x, y)];
}

// Draws text as the demo's counter over the composed frame and compares the
// counter's rows from its start up to column end with the screenshot.
bool counterMatches(const std::string& text, int end, const std::vector<std::uint32_t>& shot) {
  blitBuffer(frameBuffer);
  printText(text.c_str(), counterX, counterY, RgbColor(255, 255, 255), false, RgbColor(0, 0, 0), 0);
  for (int y = counterY; y < counterY + glyphSize; ++y)
    for (int x = counterX; x < end && x < tunnelWidth; ++x)
      if (!samePixel(x, y, shot)) return false;
  return true;
}

int cellEnd(const std::string& text) {
  return counterX + glyphSize * static_cast<int>(text.size());
}

// The counter text over the frame, digit by digit: each glyph covers its own
// cell, so one cell at a time decides its digit. Empty when none fits.
std::string findCounter(const std::vector<std::uint32_t>& shot) {
  std::string text = "fps: ";
  if (!counterMatches(text, cellEnd(text), shot)) return "";
  bool extended = true;
  while (extended && text.size() < 16) {
    extended = false;
    for (char digit = '0'; digit <= '9' && !extended; ++digit) {
      if (counterMatches(text + digit, cellEnd(text + digit), shot)) {
        text += digit;
        extended = true;
      }
    }
  }
  // At least one digit, and nothing else drawn anywhere in the counter's rows.
  if (text.size() == 5 || !counterMatches(text, tunnelWidth, shot)) return "";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SHOT.ppm TEXTURE.bmp\n", argv[0]);
    return 2;
  }
  std::vector<std::uint32_t> shot;
  if (!readScreenshot(argv[1], shot)) {
    std::fprintf(stderr, "cannot read the screenshot %s\n", argv[1]);
    return 1;
  }
  // An off-screen surface of the demo's size, to draw the expected frame on.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  openScreen(tunnelWidth, tunnelHeight, false, "tunnel frame check");
  if (loadBitmapPixels(argv[2], texture, textureSize, textureSize) == 0) {
    std::fprintf(stderr, "cannot load the texture %s\n", argv[2]);
    return 1;
  }
  fillTables();

  std::vector<bool> counted(pixelCount);
  for (int x = 0; x < tunnelWidth; ++x)
    for (int y = 0; y < tunnelHeight; ++y) counted[indexOf(x, y)] = !inCounterArea(x, y);

  int dShift = 0, aShift = 0;
  if (!findShifts(shot, counted, &dShift, &aShift)) {
    std::printf("no pair of shifts selects the screenshot's pixels\n");
    return 1;
  }
  std::printf("shifts: distance %d, angle %d\n", dShift, aShift);

  // The demo's own frame for those shifts must give the same pixels.
  distanceShift = dShift;
  angleShift = aShift;
  composeFrame();
  for (int i = 0; i < pixelCount; ++i) {
    if (counted[i] && (static_cast<std::uint32_t>(frameBuffer[i]) & colourMask) != shot[i]) {
      std::printf("the demo's frame for these shifts differs at index %d\n", i);
      return 1;
    }
  }
  const std::string counter = findCounter(shot);
  if (counter.empty()) {
    std::printf("the counter's rows show no \"fps: N\" text\n");
    return 1;
  }
  std::printf("counter: \"%s\"\n", counter.c_str());
  return 0;
}
