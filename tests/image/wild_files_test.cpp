// Kinds of files met in the wild that once loaded with wrong pixels or made-up ones, each
// made here: PCX and GIF byte by byte from their definitions, JPEG and PNG by libjpeg and
// libpng at test time. Each loads exactly or is refused with a reason.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"
#include "jpeg_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The loaded image as rows of 0xAARRGGBB, or empty with the reason in imageError.
std::vector<std::uint32_t> load(const std::string& file, int width, int height) {
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(width) * height);
  // A return other than 1 counts as failure and gives an empty vector. Callers therefore check the
  // size before they index the rows, or test for emptiness.
  if (loadImagePixels(file.c_str(), pixels.data(), width, height) != 1) return {};
  std::vector<std::uint32_t> rows;
  // The loader fills its array column by column, with pixel (x, y) at x * height + y, and this
  // loop reorders it into rows at y * width + x. In a 5 x 3 image pixel (1, 0) moves from place 3
  // to place 1.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rows.push_back(static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(x) * height + y]));
  return rows;
}

// Asks for 8 x 8 pixels whatever the file declares, which is why the buffer holds 64. The message
// must match in full, file name included, so a file refused for another reason fails the test too.
void expectRefused(const std::string& file, const std::string& reason) {
  std::vector<std::int32_t> pixels(64);
  EXPECT_EQ(loadImagePixels(file.c_str(), pixels.data(), 8, 8), 0) << file;
  EXPECT_EQ(std::string(imageError()), file + ": " + reason);
}

// The length must not exceed bytes.size(), or the end iterator would point past the data.
Bytes cut(const Bytes& bytes, std::size_t length) { return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)); }

Bytes readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the low byte first, the order PCX and GIF both use: 300 becomes 0x2C, 0x01.
void put16(Bytes* out, int value) {
  out->push_back(static_cast<std::uint8_t>(value));
  out->push_back(static_cast<std::uint8_t>(value >> 8));
}

// Takes 0xRRGGBB and writes red, green, blue; bits above the lowest 24 are dropped.
void putColour(Bytes* out, std::uint32_t rgb) {
  for (int shift : {16, 8, 0}) out->push_back(static_cast<std::uint8_t>(rgb >> shift));
}

// ---- PCX: a 128-byte header, then each row's plane lines, coded as runs.

struct Pcx {
  // lineBytes is the length of one plane's line and may be more than the width needs; the surplus
  // is padding that a reader has to step over.
  int width, height, bitsPerPlane, planes, lineBytes;
  Bytes lines;                      // height x planes x lineBytes bytes
  std::vector<std::uint32_t> palette;  // 16 colours in the header, or 256 at the end
};

// Writes the header, the coded lines and, for 256 colours, the palette after them. A palette of
// another size than 16 or 256 leaves no trace in the file, which is what the 24-bit test relies on
// when it passes an empty one.
Bytes pcxFile(const Pcx& pcx) {
  Bytes out = {10, 5, 1, static_cast<std::uint8_t>(pcx.bitsPerPlane)};
  // The header holds the corners of the picture, both inclusive, so a width of 5 is written as 4.
  put16(&out, 0), put16(&out, 0), put16(&out, pcx.width - 1), put16(&out, pcx.height - 1);
  put16(&out, 72), put16(&out, 72);
  // These 48 bytes are written in any case, because the plane count and line length after them sit
  // at fixed offsets, 65 and 66.
  for (int i = 0; i < 16; ++i) putColour(&out, pcx.palette.size() == 16 ? pcx.palette[i] : 0);
  out.push_back(0);
  out.push_back(static_cast<std::uint8_t>(pcx.planes));
  put16(&out, pcx.lineBytes);
  put16(&out, 1);
  // Fills the rest of the header with zeros, so that the coded lines start at offset 128.
  out.resize(128, 0);
  // Each line coded on its own: a run of equal bytes, or a byte of 0xC0 and above, as a count
  // byte (0xC0 + count) before the byte; any other byte as itself.
  const std::size_t line = static_cast<std::size_t>(pcx.lineBytes);
  // The size of lines must be a multiple of lineBytes; with a partial last line the inner loop
  // would read past the end.
  for (std::size_t start = 0; start < pcx.lines.size(); start += line)
    for (std::size_t at = start; at < start + line;) {
      // A count byte has six bits for the count, hence the limit of 63. A lone 0xEE must be
      // written as 0xC1 0xEE, since a reader would take 0xEE itself for a count; five zeros become
      // 0xC5 0x00.
      std::size_t run = 1;
      while (at + run < start + line && run < 63 && pcx.lines[at + run] == pcx.lines[at]) ++run;
      if (run > 1 || pcx.lines[at] >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
      out.push_back(pcx.lines[at]);
      at += run;
    }
  // The palette at the end is 769 bytes long: the marker 0x0C and 256 colours of three bytes. The
  // palette test cuts the file by these sizes.
  if (pcx.palette.size() == 256) {
    out.push_back(0x0C);
    for (std::uint32_t colour : pcx.palette) putColour(&out, colour);
  }
  return out;
}

// Gives neighbouring pixels different colours. For x up to 4 and y up to 2 the channels reach at
// most 203, 127 and 83, so none spills into the next; a larger image would need smaller factors.
std::uint32_t trueColour(int x, int y) {
  return 0xFF000000u | static_cast<std::uint32_t>(x * 50 + 3) << 16 | static_cast<std::uint32_t>(y * 60 + 7) << 8 |
         static_cast<std::uint32_t>(x * y * 9 + 11);
}

// Five pixels in lines of six bytes: a reader that steps by the width instead of the line length
// takes the pad byte as the first green sample. 0xEE is above the highest sample, 203, so such a
// slip shows up in the colours.
TEST(LoadPcx, TwentyFourBitLinesWithPaddingKeepTheirPlanesApart) {
  Pcx pcx{5, 3, 8, 3, 6, {}, {}};
  for (int y = 0; y < 3; ++y)
    for (int shift : {16, 8, 0}) {
      for (int x = 0; x < 5; ++x) pcx.lines.push_back(static_cast<std::uint8_t>(trueColour(x, y) >> shift));
      pcx.lines.push_back(0xEE);  // The pad byte
    }
  writeBytes("padded24.pcx", pcxFile(pcx));
  const std::vector<std::uint32_t> rows = load("padded24.pcx", 5, 3);
  ASSERT_EQ(rows.size(), 15u) << imageError();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(rows[y * 5 + x], trueColour(x, y)) << x << "," << y;
}

// 1-bit planes: bit 7 of a line's first byte is pixel 0; planes give the index's bits, low first.
TEST(LoadPcx, BitPlanesOfEveryWidthReadTheLastPartialByte) {
  // The sixteen colours all differ, so a wrong index cannot pass as the right one. They must
  // number exactly 16 for pcxFile to put them in the header.
  std::vector<std::uint32_t> palette;
  for (int i = 0; i < 16; ++i) palette.push_back(static_cast<std::uint32_t>(i * 16 << 16 | (255 - i * 8) << 8 | i * 5));
  for (int planes : {1, 4})
    for (int width : {64, 66, 68, 70, 72}) {
      SCOPED_TRACE(std::to_string(planes) + " planes, width " + std::to_string(width));
      // Lines are rounded up to an even number of bytes. Width 66 gives 81 / 16 * 2 = 10 bytes:
      // eight full ones, a ninth with two pixels in its top bits, and a tenth of padding. Width 64
      // fills its 8 bytes exactly.
      const int height = 2, lineBytes = (width + 15) / 16 * 2;
      // With one plane the comparison yields index 0 or 1, so just the first two palette colours
      // appear; with four planes the index runs from 0 to 15.
      auto index = [&](int x, int y) { return planes == 1 ? (x * 7 + y * 3) % 5 < 2 : (x * 5 + y) % 16; };
      Pcx pcx{width, height, 1, planes, lineBytes, {}, palette};
      for (int y = 0; y < height; ++y)
        for (int plane = 0; plane < planes; ++plane)
          for (int byte = 0; byte < lineBytes; ++byte) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
              const int x = byte * 8 + bit;
              // Index 5, binary 0101, sets this pixel's bit in planes 0 and 2. Bits past the width
              // stay 0.
              if (x < width && (index(x, y) >> plane & 1) != 0) bits |= 0x80 >> bit;
            }
            pcx.lines.push_back(static_cast<std::uint8_t>(bits));
          }
      const std::string file = "planes" + std::to_string(planes) + "_" + std::to_string(width) + ".pcx";
      writeBytes(file, pcxFile(pcx));
      const std::vector<std::uint32_t> rows = load(file, width, height);
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(width * height)) << imageError();
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          EXPECT_EQ(rows[y * width + x], 0xFF000000u | palette[index(x, y)]) << x << "," << y;
    }
}

TEST(LoadPcx, APaletteFileLoadsWholeAndIsRefusedCutBeforeItsPaletteOrPixels) {
  std::vector<std::uint32_t> palette;
  // Red alone already tells the 256 entries apart, so each index has its own colour.
  for (int i = 0; i < 256; ++i) palette.push_back(static_cast<std::uint32_t>(i << 16 | (255 - i) << 8 | (i * 3 & 0xFF)));
  // Again five pixels in a line of six bytes, this time with a single plane of whole-byte indices.
  Pcx pcx{5, 4, 8, 1, 6, {}, palette};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) pcx.lines.push_back(static_cast<std::uint8_t>(x < 5 ? 200 + x * 10 + y : 0));
  const Bytes whole = pcxFile(pcx);
  writeBytes("palette8.pcx", whole);
  const std::vector<std::uint32_t> rows = load("palette8.pcx", 5, 4);
  ASSERT_EQ(rows.size(), 20u) << imageError();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(rows[y * 5 + x], 0xFF000000u | palette[200 + x * 10 + y]);
  // Removes the marker and the colours, so the file ends right after its last coded row.
  writeBytes("no_palette.pcx", cut(whole, whole.size() - 769));
  expectRefused("no_palette.pcx", "the file ends before the PCX's palette");
  // Leaves 469 of the 769 bytes: the marker is there but the colours are incomplete.
  writeBytes("half_palette.pcx", cut(whole, whole.size() - 300));
  expectRefused("half_palette.pcx", "the file ends before the PCX's palette");
  // Keeps five bytes of coded data, which is two pixels and the count byte of the third.
  writeBytes("cut_pixels.pcx", cut(whole, 128 + 5));
  expectRefused("cut_pixels.pcx", "the file ends before the PCX's pixels do");
}

// ---- JPEG with four channels, by libjpeg.

TEST(LoadJpeg, CmykAndYcckComeOutAsTheirColours) {
  // Blocks of 8 x 8 of one ink each (C, M, Y, K as fractions of 255), and the light they leave.
  struct Ink {
    std::uint8_t c, m, y, k;
    std::uint32_t rgb;
  };
  // The light of a channel is (255 - ink) * (255 - K) / 255. For the last entry red is 255 * 204 /
  // 255 = 204 (0xCC), green 153 * 204 / 255 = 122 (0x7A) and blue 51 * 204 / 255 = 41 (0x29),
  // rounded.
  const Ink inks[] = {{0, 0, 0, 0, 0xFFFFFF},     {255, 0, 0, 0, 0x00FFFF}, {0, 255, 0, 0, 0xFF00FF},
                      {0, 0, 255, 0, 0xFFFF00},   {0, 0, 0, 255, 0x000000}, {0, 0, 0, 51, 0xCCCCCC},
                      {255, 255, 0, 0, 0x0000FF}, {0, 102, 204, 51, 0xCC7A29}};
  // Each ink fills one whole 8 x 8 block, the unit JPEG transforms, so no block has an edge
  // between inks that would blur its colours.
  const int count = sizeof inks / sizeof inks[0], width = 8 * count, height = 8;
  struct Coding {
    FourChannelJpeg coding;
    const char* file;
  };
  for (const Coding& c : {Coding{{false, true}, "adobe_cmyk.jpg"}, Coding{{true, true}, "adobe_ycck.jpg"},
                          Coding{{false, false}, "plain_cmyk.jpg"}}) {
    SCOPED_TRACE(c.file);
    // With Adobe's marker the samples are stored inverted: 255 is no ink.
    Bytes samples;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The ink depends on x alone, so the eight rows are alike.
        const Ink& ink = inks[x / 8];
        for (std::uint8_t v : {ink.c, ink.m, ink.y, ink.k})
          samples.push_back(c.coding.adobeMarker ? static_cast<std::uint8_t>(255 - v) : v);
      }
    ASSERT_TRUE(writeCmykJpeg(c.file, width, height, samples, c.coding));
    const std::vector<std::uint32_t> rows = load(c.file, width, height);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(width * height)) << imageError();
    for (int i = 0; i < count; ++i) {
      // Takes one pixel inside each block, at row 3 and column 3: for ink 2 that is 3 * 64 + 16 +
      // 3 = 211.
      const std::uint32_t got = rows[static_cast<std::size_t>(3 * width + 8 * i + 3)];
      EXPECT_EQ(got >> 24, 255u) << i;
      for (int shift : {16, 8, 0}) {
        const int want = static_cast<int>(inks[i].rgb >> shift & 0xFF), have = static_cast<int>(got >> shift & 0xFF);
        // JPEG is lossy and the colour conversions round, so a channel may be off by up to 3.
        // Inverted or unconverted inks would miss by far more.
        EXPECT_LE(std::abs(want - have), 3) << "ink " << i << " channel at " << shift << ": " << std::hex << got;
      }
    }
  }
}

// Builds a shell command for ImageMagick's convert with its output thrown away, so the exit status
// is the one sign of failure. The arguments go to the shell as they are, without quoting.
std::string magick(const std::string& arguments) {
  return "convert " + arguments + " >/dev/null 2>&1";
}

TEST(LoadJpeg, AFileCutShortOrTooTallIsRefusedWithWhatIsWrong) {
  ASSERT_EQ(std::system(magick("-size 16x16 gradient:red-blue -quality 90 whole.jpg").c_str()), 0);
  const Bytes whole = readFile("whole.jpg");
  // Looks for the baseline frame header (FF C0) and the start of scan (FF DA), beginning after the
  // two bytes of the start marker. Zero means not found, which the assertions below rely on. The
  // search stops at the scan, because the cuts and the patched height depend on these two places.
  std::size_t scan = 0, frame = 0;
  for (std::size_t at = 2; at + 1 < whole.size() && scan == 0; ++at) {
    if (whole[at] == 0xFF && whole[at + 1] == 0xC0) frame = at;
    if (whole[at] == 0xFF && whole[at + 1] == 0xDA) scan = at;
  }
  ASSERT_GT(frame, 0u);
  ASSERT_GT(scan, frame);
  // The uncut file has to load first; otherwise the refusals below would prove nothing about the
  // cuts.
  ASSERT_FALSE(load("whole.jpg", 16, 16).empty()) << imageError();
  writeBytes("before_scan.jpg", cut(whole, scan));
  expectRefused("before_scan.jpg", "the file ends before the JPEG's image data");
  // Cuts halfway between the scan's marker and the end of the file.
  writeBytes("inside_scan.jpg", cut(whole, (scan + whole.size()) / 2));
  expectRefused("inside_scan.jpg", "the file ends inside the JPEG's image data");
  // The last two bytes are the end-of-image marker, so the image data itself is complete here and
  // the file is still refused.
  writeBytes("without_end.jpg", cut(whole, whole.size() - 2));
  expectRefused("without_end.jpg", "the file ends inside the JPEG's image data");
  // A height past the limit with a small width: the frame header holds height, then width.
  Bytes tall = whole;
  // After the marker come two bytes of length and one of precision, so the height is at offsets 5
  // and 6, high byte first: 20000 is 0x4E, 0x20. The width stays 16.
  tall[frame + 5] = 20000 >> 8;
  tall[frame + 6] = 20000 & 0xFF;
  writeBytes("tall.jpg", tall);
  expectRefused("tall.jpg", "the header declares an image of 16 x 20000 pixels, more than this loader reads");
}

// ---- PNM in numbers, cut after its header or inside its samples.

TEST(LoadPnm, AsciiSamplesMustAllBeThere) {
  struct Case {
    const char* file;
    const char* text;
    const char* reason;  // Empty: it loads
  };
  const Case cases[] = {
      {"whole.pgm", "P2\n2 2\n255\n0 85\n170 255\n", ""},
      {"compact.pbm", "P1\n# digits need no blanks\n3 2\n010\n1 0 1\n", ""},
      {"header_only.pgm", "P2\n2 2\n255\n", "the file ends before the PNM's pixels do"},
      {"three_of_four.pgm", "P2\n2 2\n255\n0 85 170\n", "the file ends before the PNM's pixels do"},
      {"rgb_short.ppm", "P3\n1 2\n255\n1 2 3 4 5\n", "the file ends before the PNM's pixels do"},
      {"bits_short.pbm", "P1\n3 2\n01011\n", "the file ends before the PNM's pixels do"},
      {"letters.pgm", "P2\n2 1\n255\n7 x\n", "a PNM with a sample that is no number"},
      {"binary_short.ppm", "P6\n2 1\n255\nabcde", "the file ends before the PNM's pixels do"},
      // A comment right after a number: SDL_image reads another height than the definition.
      {"comment_after_number.pgm", "P2\n1#010\n1 255 7\n", "a PNM header that SDL_image reads as another size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = c.text;
    writeBytes(c.file, Bytes(text.begin(), text.end()));
    if (std::string(c.reason).empty()) {
      // Checks just that it loads. The 3 x 2 bitmap is asked for at 2 x 2, so the size asked for
      // need not be the file's own.
      EXPECT_FALSE(load(c.file, 2, 2).empty()) << imageError();
    } else {
      expectRefused(c.file, c.reason);
    }
  }
  // Reads the values too: with a maximum of 255 the samples 0, 85, 170 and 255 become greys of
  // 0x00, 0x55, 0xAA and 0xFF, row by row.
  const std::vector<std::uint32_t> grey = load("whole.pgm", 2, 2);
  ASSERT_EQ(grey.size(), 4u);
  EXPECT_EQ(grey, (std::vector<std::uint32_t>{0xFF000000u, 0xFF555555u, 0xFFAAAAAAu, 0xFFFFFFFFu}));
}

// ---- 16-bit RGB PNG with a tRNS key, by libpng.

bool writeKeyedPng(const std::string& file, const std::vector<std::uint16_t>& samples, int width,
                   const std::uint16_t key[3]) {
  // Writes an image one row high. samples must hold 3 * width values, as png_write_row reads that
  // many from the packed row.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), 1, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color_16 colour{};
  colour.red = key[0], colour.green = key[1], colour.blue = key[2];
  // The key has to be set before png_write_info, which writes the chunks that precede the image
  // data.
  png_set_tRNS(png, info, nullptr, 0, &colour);
  png_write_info(png, info);
  Bytes row;
  for (std::uint16_t sample : samples) {
    row.push_back(static_cast<std::uint8_t>(sample >> 8));  // PNG samples are big-endian
    row.push_back(static_cast<std::uint8_t>(sample));
  }
  png_write_row(png, row.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what is still buffered, so a failed write can first appear here.
  return std::fclose(out) == 0;
}

TEST(LoadPng, ASixteenBitKeyIsComparedOnWholeSamples) {
  const std::uint16_t key[3] = {0x1234, 0x5678, 0x9ABC};
  const std::vector<std::uint16_t> samples = {
      0x1234, 0x5678, 0x9ABC,  // The key: transparent
      0x3400, 0x7800, 0xBC00,  // High bytes equal to the key's low bytes: opaque
      0x1235, 0x5678, 0x9ABC,  // One low byte off the key: opaque
      0xFFFF, 0x0000, 0x8001,
  };
  ASSERT_TRUE(writeKeyedPng("deep_key.png", samples, 4, key));
  const std::vector<std::uint32_t> rows = load("deep_key.png", 4, 1);
  ASSERT_EQ(rows.size(), 4u) << imageError();
  // Just the alpha is checked, as the colour of a transparent pixel does not matter.
  EXPECT_EQ(rows[0] >> 24, 0u);
  // Each sample keeps its high byte: 0x3400, 0x7800, 0xBC00 give 34, 78, BC. The key test has to
  // come before that reduction, since the third pixel has the same high bytes as the key and must
  // stay opaque.
  EXPECT_EQ(rows[1], 0xFF3478BCu);
  EXPECT_EQ(rows[2], 0xFF12569Au);
  EXPECT_EQ(rows[3], 0xFFFF0080u);
}

// ---- GIF: header, logical screen, tables, blocks; image data as codes of 3 bits.

constexpr int clearCode = 4, endCode = 5;  // With a code size of 2

// Codes packed low bit first into sub-blocks, after the code size; a terminator unless not.
Bytes imageData(const std::vector<int>& codes, bool terminated = true) {
  // Codes 4, 1, 5 add up to 4 + (1 << 3) + (5 << 6) = 0x14C, nine bits, so 0x4C is written and
  // then 0x01 for the bit left over. The result is 2, 2, 0x4C, 0x01, 0.
  Bytes packed;
  std::uint32_t bits = 0;
  int count = 0;
  for (int code : codes) {
    bits |= static_cast<std::uint32_t>(code) << count;
    for (count += 3; count >= 8; count -= 8, bits >>= 8) packed.push_back(static_cast<std::uint8_t>(bits));
  }
  if (count > 0) packed.push_back(static_cast<std::uint8_t>(bits));
  // The size is taken before the two bytes go in, so it counts the packed codes alone. There is
  // one sub-block, so the codes may fill at most 255 bytes.
  packed.insert(packed.begin(), {2, static_cast<std::uint8_t>(packed.size())});
  Bytes out = packed;
  if (terminated) out.push_back(0);
  return out;
}

// Each pixel after a clear code of its own, so that the code size stays 3.
std::vector<int> codesOf(const std::vector<int>& indices, int clearsEach = 1) {
  // The indices {1, 2} become 4, 1, 4, 2, 5. Indices must lie between 0 and 3, because 4 and 5 are
  // the clear and end codes.
  std::vector<int> codes;
  for (int index : indices) {
    codes.insert(codes.end(), static_cast<std::size_t>(clearsEach), clearCode);
    codes.push_back(index);
  }
  codes.push_back(endCode);
  return codes;
}

// The two tables share no colour, so a loader that picks the wrong one is noticed at any pixel.
const std::vector<std::uint32_t> globalTable = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
const std::vector<std::uint32_t> localTable = {0x101010, 0x202020, 0x303030, 0x404040};

struct GifImage {
  int left, top, width, height;
  bool local;  // With the local table
  Bytes data;
};

// Without an image the header is followed directly by the trailer; without a trailer the file ends
// with the image's data.
Bytes gifFile(int screenWidth, int screenHeight, bool global, const GifImage* image, bool trailer = true) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  put16(&out, screenWidth), put16(&out, screenHeight);
  // 0x81 says that a table follows and gives its size as 2^(1 + 1) = 4 colours, so globalTable
  // must keep four entries. The image descriptor below uses the same value for localTable.
  out.insert(out.end(), {static_cast<std::uint8_t>(global ? 0x81 : 0), 0, 0});
  if (global)
    for (std::uint32_t colour : globalTable) putColour(&out, colour);
  if (image != nullptr) {
    out.push_back(0x2C);
    put16(&out, image->left), put16(&out, image->top), put16(&out, image->width), put16(&out, image->height);
    out.push_back(image->local ? 0x81 : 0);
    if (image->local)
      for (std::uint32_t colour : localTable) putColour(&out, colour);
    out.insert(out.end(), image->data.begin(), image->data.end());
  }
  if (trailer) out.push_back(0x3B);
  return out;
}

TEST(LoadGif, TheFirstImageLiesInPlaceOnTheLogicalScreen) {
  const std::vector<int> indices = {1, 2, 3, 0, 3, 2};  // 3 x 2
  struct Case {
    const char* file;
    int screenWidth, screenHeight;
    bool global;
    GifImage image;
    const std::vector<std::uint32_t>* table;
  };
  const Case cases[] = {
      {"whole.gif", 3, 2, true, {0, 0, 3, 2, false, imageData(codesOf(indices))}, &globalTable},
      {"double_clears.gif", 3, 2, true, {0, 0, 3, 2, false, imageData(codesOf(indices, 2))}, &globalTable},
      {"offset.gif", 6, 5, true, {2, 1, 3, 2, false, imageData(codesOf(indices))}, &globalTable},
      {"local_table.gif", 4, 3, false, {1, 1, 3, 2, true, imageData(codesOf(indices))}, &localTable},
      {"both_tables.gif", 3, 2, true, {0, 0, 3, 2, true, imageData(codesOf(indices))}, &localTable},
      // A screen too small for the image grows to hold it.
      {"small_screen.gif", 2, 1, true, {1, 0, 3, 2, false, imageData(codesOf(indices))}, &globalTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeBytes(c.file, gifFile(c.screenWidth, c.screenHeight, c.global, &c.image));
    // The expected size is the screen enlarged to the image's far edges: small_screen.gif declares
    // 2 x 1, but its image reaches 1 + 3 = 4 across and 2 down, giving 4 x 2.
    const int width = std::max(c.screenWidth, c.image.left + 3), height = std::max(c.screenHeight, c.image.top + 2);
    int w = 0, h = 0;
    ASSERT_TRUE(imageSize(c.file, &w, &h)) << imageError();
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    const std::vector<std::uint32_t> rows = load(c.file, width, height);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(width * height)) << imageError();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int ix = x - c.image.left, iy = y - c.image.top;
        const bool inside = ix >= 0 && ix < 3 && iy >= 0 && iy < 2;
        // Outside the image the expected word is 0, so transparent as well as black. In offset.gif
        // pixel (4, 2) is image pixel (2, 1), index 2, green, while (5, 2) lies outside.
        const std::uint32_t want = inside ? 0xFF000000u | (*c.table)[indices[iy * 3 + ix]] : 0u;
        EXPECT_EQ(rows[y * width + x], want) << x << "," << y;
      }
  }
}

TEST(LoadGif, DamagedFilesAreRefusedWithWhatIsWrong) {
  // After a clear code and one pixel the next code to be made is 6, so 7 refers to nothing.
  const GifImage unmade = {0, 0, 2, 1, false, imageData({clearCode, 1, 7, endCode})};
  // Both pixels of the 2 x 1 image are present, so it is the missing ending that gets this file
  // refused.
  const GifImage open = {0, 0, 2, 1, false, imageData({clearCode, 1, clearCode, 2}, false)};
  // Two pixels and an end code where the descriptor promises six.
  const GifImage shortData = {0, 0, 3, 2, false, imageData(codesOf({1, 2}))};
  struct Case {
    const char* file;
    Bytes bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"trailer_only.gif", gifFile(2, 1, true, nullptr), "the GIF ends at its trailer before any image"},
      {"unmade_code.gif", gifFile(2, 1, true, &unmade), "a GIF image whose data names codes it has not made"},
      // Image data running to the end of the file: no end code, no terminator, no trailer.
      {"data_to_the_end.gif", gifFile(2, 1, true, &open, false), "the file ends inside the GIF's image data"},
      {"fewer_pixels.gif", gifFile(3, 2, true, &shortData),
       "a GIF that giflib cannot decode: Image EOF detected before image complete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeBytes(c.file, c.bytes);
    // The reason for fewer_pixels.gif includes giflib's own wording, so that case depends on the
    // library's text.
    expectRefused(c.file, c.reason);
  }
}

// ---- imageSize reads the header and the file's structure, never the pixels.

TEST(ImageSize, ReadsTheHeaderWithoutDecodingThePixels) {
  ASSERT_EQ(std::system(magick("-size 9x7 gradient:red-blue PNG24:damaged_data.png").c_str()), 0);
  Bytes bytes = readFile("damaged_data.png");
  const std::string text(bytes.begin(), bytes.end());
  // The string is built from a range and may hold zero bytes, so find searches beyond them to the
  // chunk's name.
  const std::size_t data = text.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  // The chunk's data starts 4 bytes after its name with a two-byte zlib header; offset 6 is the
  // first compressed byte. Flipping it also makes the chunk's checksum wrong.
  bytes[data + 6] ^= 0xFF;
  writeBytes("damaged_data.png", bytes);
  int w = 0, h = 0;
  EXPECT_TRUE(imageSize("damaged_data.png", &w, &h)) << imageError();
  EXPECT_EQ(w, 9);
  EXPECT_EQ(h, 7);
  // The same file must fail to load, which shows that the damage is real and that imageSize did
  // not depend on the pixels.
  EXPECT_TRUE(load("damaged_data.png", 9, 7).empty());
}

}  // namespace
