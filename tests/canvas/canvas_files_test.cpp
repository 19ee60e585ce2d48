// Saving and loading canvases and image arrays: each file read back by its
// format's definition (headers and every pixel), by loadCanvas, and by
// ImageMagick as an independent second reader; failures leave no file.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "canvas_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector and no error, which the failure tests use to
// see that nothing was written.
Bytes readFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Bytes are widened before shifting because a plain byte promotes to int, where a shift by 24
// could reach the sign bit. Bytes 0, 0, 1, 2 give 258. The caller must make sure that four bytes
// exist at this position.
std::uint32_t bigEndian(const Bytes& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

// Starts at the last byte, the most significant one, and works back. Bytes 108, 0, 0, 0 give 108.
// Up to four bytes fit the result.
std::uint32_t littleEndian(const Bytes& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | bytes[at + static_cast<std::size_t>(k)];
  return value;
}

// On a problem the decoders return zero sizes and no words with the reason, so a test prints the
// cause as well as the mismatch.
struct Decoded {
  int width = 0, height = 0;
  std::vector<std::uint32_t> words;  // Row-major 0xAARRGGBB
  std::string problem;               // Empty when the file follows the definition
};

// PNG's Paeth predictor: whichever of left, above and upper left is nearest to a + b - c, with
// ties going to a, then b. For 10, 20, 15 the estimate is 15, so c is chosen.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An 8-bit RGBA, non-interlaced PNG by its definition: signature, IHDR,
// the IDAT chunks inflated, each row's filter undone.
Decoded decodePng(const Bytes& file) {
  Decoded out;
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes are the 8 of the signature and the 25 of a whole IHDR chunk, so the fixed offsets
  // read below are all present.
  if (file.size() < 33 || !std::equal(signature, signature + 8, file.begin())) return {0, 0, {}, "no PNG signature"};
  if (bigEndian(file, 8) != 13 || std::string(file.begin() + 12, file.begin() + 16) != "IHDR") return {0, 0, {}, "no IHDR"};
  out.width = static_cast<int>(bigEndian(file, 16));
  out.height = static_cast<int>(bigEndian(file, 20));
  // These bytes are bit depth, colour type and interlace method; colour type 6 is RGBA.
  if (file[24] != 8 || file[25] != 6 || file[28] != 0) return {0, 0, {}, "not 8-bit RGBA without interlace"};
  Bytes compressed;
  // Each chunk has 12 bytes around its data: length, type and checksum. The checksum is stepped
  // over, not compared. The IDAT pieces are joined before inflating because together they form one
  // zlib stream.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = bigEndian(file, at);
    const std::string type(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
    if (type == "IDAT") compressed.insert(compressed.end(), file.begin() + static_cast<long>(at) + 8, file.begin() + static_cast<long>(at + 8 + length));
    at += 12 + length;
  }
  const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
  // Each row has one filter byte before its pixels, so a 19x11 picture inflates to (76 + 1) * 11 =
  // 847 bytes.
  Bytes raw((stride + 1) * static_cast<std::size_t>(out.height));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // rawSize goes in as the buffer's capacity and comes back as the bytes produced, so both too
  // much and too little data are caught.
  if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK || rawSize != raw.size())
    return {0, 0, {}, "IDAT does not inflate to the picture's size"};
  // The row above the first one counts as all zeros, so filters that look up work there without a
  // special case.
  Bytes previous(stride, 0), row(stride);
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* line = &raw[static_cast<std::size_t>(y) * (stride + 1)];
    for (std::size_t i = 0; i < stride; ++i) {
      // Left, above and upper left are taken four bytes apart, the same channel of the
      // neighbouring pixel, from bytes already unfiltered. Left of the row they count as 0.
      const int a = i >= 4 ? row[i - 4] : 0, b = previous[i], c = i >= 4 ? previous[i - 4] : 0;
      // The order is that of PNG's filter numbers 0 to 4, so the row's filter byte can index the
      // array directly.
      const int predictors[] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
      if (line[0] > 4) return {0, 0, {}, "unknown filter"};
      // PNG filters work modulo 256, and the cast does the wrapping: 200 + 100 gives 44.
      row[i] = static_cast<unsigned char>(line[1 + i] + predictors[line[0]]);
    }
    for (int x = 0; x < out.width; ++x) {
      const unsigned char* p = &row[static_cast<std::size_t>(x) * 4];
      out.words.push_back(std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    previous = row;
  }
  return out;
}

// A 32-bit BMP with a BITMAPV4HEADER and the masks of 0xAARRGGBB, bottom row first.
Decoded decodeBmp(const Bytes& file) {
  Decoded out;
  // 122 bytes are the 14-byte file header and the 108-byte BITMAPV4HEADER.
  if (file.size() < 122 || file[0] != 'B' || file[1] != 'M') return {0, 0, {}, "no BM"};
  if (littleEndian(file, 2, 4) != file.size()) return {0, 0, {}, "file size field"};
  const std::uint32_t offset = littleEndian(file, 10, 4);
  if (littleEndian(file, 14, 4) != 108) return {0, 0, {}, "not a BITMAPV4HEADER"};
  out.width = static_cast<int>(littleEndian(file, 18, 4));
  out.height = static_cast<int>(littleEndian(file, 22, 4));
  // One plane, 32 bits a pixel and compression 3, which means that the channels are given by
  // masks.
  if (littleEndian(file, 26, 2) != 1 || littleEndian(file, 28, 2) != 32 || littleEndian(file, 30, 4) != 3)
    return {0, 0, {}, "not 32 bits with bit fields"};
  // With these masks a pixel read as a little-endian number is already 0xAARRGGBB and needs no
  // reordering.
  if (littleEndian(file, 54, 4) != 0x00FF0000u || littleEndian(file, 58, 4) != 0x0000FF00u ||
      littleEndian(file, 62, 4) != 0x000000FFu || littleEndian(file, 66, 4) != 0xFF000000u)
    return {0, 0, {}, "masks"};
  // Pixels of four bytes need no row padding, so the size must match exactly.
  if (offset + static_cast<std::size_t>(out.width) * out.height * 4 != file.size()) return {0, 0, {}, "pixel bytes"};
  out.words.resize(static_cast<std::size_t>(out.width) * out.height);
  // The rows are stored bottom first: for height 11, picture row 0 is read from stored row 10.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.words[static_cast<std::size_t>(y * out.width + x)] =
          littleEndian(file, offset + (static_cast<std::size_t>(out.height - 1 - y) * out.width + x) * 4, 4);
  return out;
}

// ImageMagick's reading of the file as row-major 0xAARRGGBB words; empty when it cannot.
std::vector<std::uint32_t> readByImageMagick(const std::string& name) {
  // The quotes keep a name with spaces together as one shell argument. The raw RGBA bytes arrive
  // on standard output, and error messages are dropped.
  std::FILE* pipe = popen(("convert '" + name + "' rgba:- 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return {};
  Bytes bytes;
  unsigned char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  pclose(pipe);
  std::vector<std::uint32_t> words;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
    words.push_back(std::uint32_t{bytes[i + 3]} << 24 | std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                    bytes[i + 2]);
  return words;
}

bool imageMagickPresent() { return std::system("convert -version > /dev/null 2>&1") == 0; }

// Random row-major words of every alpha; alpha 0 keeps its colour too.
std::vector<std::uint32_t> randomWords(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint32_t> words;
  for (int i = 0; i < count; ++i) {
    // Every third word has an extreme alpha, 0 for even i and 255 for odd, so both surely occur;
    // the others take the top eight random bits.
    const std::uint32_t alpha = i % 3 == 0 ? (i % 2 == 0 ? 0u : 255u) : static_cast<std::uint32_t>(random()) >> 24;
    words.push_back(alpha << 24 | (static_cast<std::uint32_t>(random()) & 0xFFFFFF));
  }
  return words;
}

// Reorders row-major words into the column order of image arrays. In a 19x11 picture, pixel (2, 3)
// moves from index 3 * 19 + 2 = 59 to 2 * 11 + 3 = 25.
std::vector<std::int32_t> columnMajor(const std::vector<std::uint32_t>& words, int width, int height) {
  std::vector<std::int32_t> pixels(words.size());
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      pixels[static_cast<std::size_t>(x * height + y)] = static_cast<std::int32_t>(words[static_cast<std::size_t>(y * width + x)]);
  return pixels;
}

// Undoes the column order that canvasToImage writes, so a canvas can be compared directly with the
// decoders' words.
std::vector<std::uint32_t> wordsOf(const Canvas& canvas) {
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(canvas.width()) * canvas.height());
  canvasToImage(canvas, pixels.data());
  std::vector<std::uint32_t> words(pixels.size());
  for (int x = 0; x < canvas.width(); ++x)
    for (int y = 0; y < canvas.height(); ++y)
      words[static_cast<std::size_t>(y * canvas.width() + x)] = static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(x * canvas.height() + y)]);
  return words;
}

TEST(CanvasFiles, SavedFilesFollowTheirFormatAndLoadBackAsTheyWere) {
  // Two different odd sizes, so swapped axes or a wrong row length cannot go unnoticed.
  const int width = 19, height = 11;
  const std::vector<std::uint32_t> words = randomWords(width * height, 5);
  const std::vector<std::int32_t> pixels = columnMajor(words, width, height);
  const Canvas canvas = canvasFromImage(pixels.data(), width, height);
  // Settles that the canvas holds the exact words before any file is involved, so later mismatches
  // come from saving or loading.
  ASSERT_EQ(wordsOf(canvas), words);
  // The last extension decides the format, whatever its case: saved.PnG is a PNG, while
  // saved.png.bmp and a name without an extension are BMPs.
  const struct {
    const char* name;
    bool png;
  } files[] = {{"saved.png", true}, {"saved.PnG", true}, {"saved.bmp", false}, {"saved", false}, {"saved.png.bmp", false}};
  const bool magick = imageMagickPresent();
  for (const auto& file : files) {
    for (int way = 0; way < 3; ++way) {
      // Without this, a save that wrote nothing could pass on the file left by the previous way.
      std::remove(file.name);
      const bool saved = way == 0   ? saveCanvas(canvas, file.name)
                         : way == 1 ? saveImagePixels(pixels.data(), width, height, file.name)
                                    : saveImage(Image{width, height, pixels}, file.name);
      ASSERT_TRUE(saved) << file.name << " way " << way << ": " << imageError();
      const Decoded decoded = file.png ? decodePng(readFile(file.name)) : decodeBmp(readFile(file.name));
      EXPECT_EQ(decoded.problem, "") << file.name;
      EXPECT_EQ(decoded.width, width) << file.name;
      EXPECT_EQ(decoded.height, height) << file.name;
      EXPECT_EQ(decoded.words, words) << file.name;
      // Must also work for the BMP that has no extension.
      EXPECT_EQ(wordsOf(loadCanvas(file.name)), words) << file.name << ": " << imageError();
      if (magick) {
        EXPECT_EQ(readByImageMagick(file.name), words) << file.name;
      }
    }
  }
}

TEST(CanvasFiles, FailedSavesAndLoadsLeaveNoFileAndAReason) {
  // Each save has a single reason to fail, and the lambdas capture nothing, so they fit a plain
  // function pointer.
  const struct {
    const char* name;
    bool (*save)();
    const char* fileName;
  } cases[] = {
      {"missing folder", [] { return saveCanvas(Canvas(4, 4), "no/such/folder/x.png"); }, "no/such/folder/x.png"},
      {"empty canvas", [] { return saveCanvas(Canvas(), "empty.png"); }, "empty.png"},
      {"null name", [] { return saveCanvas(Canvas(4, 4), nullptr); }, nullptr},
      {"null pixels", [] { return saveImagePixels(nullptr, 2, 2, "null.bmp"); }, "null.bmp"},
      {"empty image", [] { return saveImage(Image{2, 2, {}}, "empty_image.png"); }, "empty_image.png"},
      {"no size", [] {
         // A real array, so that the zero width is the only thing wrong with this call.
         const std::int32_t one[1] = {};
         return saveImagePixels(one, 0, 1, "nosize.bmp");
       }, "nosize.bmp"},
  };
  for (const auto& c : cases) {
    // A file left by an earlier run would otherwise look like output of the failed save.
    if (c.fileName != nullptr) std::remove(c.fileName);
    EXPECT_FALSE(c.save()) << c.name;
    EXPECT_STRNE(imageError(), "") << c.name;
    if (c.fileName != nullptr) {
      EXPECT_TRUE(readFile(c.fileName).empty()) << c.name;
    }
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // loadCanvas opens it.
  std::ofstream("not_an_image.png") << "hello";
  for (const char* name : {"no such file.png", "not_an_image.png"}) {
    const Canvas loaded = loadCanvas(name);
    EXPECT_TRUE(loaded.empty()) << name;
    // The message has to contain the file name, not just be non-empty.
    EXPECT_NE(std::string(imageError()).find(name), std::string::npos) << imageError();
  }
}

TEST(CanvasFiles, AScreenshotOfACanvasIsTheScreenshotOfTheSameScreen) {
  paintScreenBackground();
  drawDisk(40, 30, 20, RgbColor(3, 200, 90));
  Canvas canvas = backgroundCanvas();
  // From here the drawing and the screenshots go to the canvas, which receives the same disk as
  // the screen did.
  setDrawTarget(&canvas);
  drawDisk(40, 30, 20, RgbColor(3, 200, 90));
  // EXPECT and not ASSERT, so a failed save cannot leave the test before the draw target is put
  // back.
  for (const char* name : {"canvas_shot.png", "canvas_shot.bmp"}) EXPECT_TRUE(saveScreenshot(name)) << name;
  // Back to the screen, both for the next screenshots and because the canvas is local to this
  // test.
  setDrawTarget(nullptr);
  for (const char* name : {"screen_shot.png", "screen_shot.bmp"}) EXPECT_TRUE(saveScreenshot(name)) << name;
  for (const char* kind : {".png", ".bmp"}) {
    const Canvas fromCanvas = loadCanvas((std::string("canvas_shot") + kind).c_str());
    const Canvas fromScreen = loadCanvas((std::string("screen_shot") + kind).c_str());
    EXPECT_EQ(fromCanvas.width(), oddWidth);
    // Both pictures have been through the same format, so PNG is compared with PNG and BMP with
    // BMP.
    EXPECT_EQ(differingColours(wordsOf(fromScreen), wordsOf(fromCanvas)), "") << kind;
    EXPECT_EQ(wordsWithoutFullAlpha(wordsOf(fromCanvas)), 0) << kind;
  }
}

}  // namespace
