// The image loaders against an independent decoder: files of many formats
// written at test time by ImageMagick from our own pictures, and read back by
// it (`convert FILE rgba:-`) to compare every pixel with what the loaders
// give; imageSize and imageError beside them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "framework/framework.h"

namespace {

constexpr int width = 37, height = 23;

// The pictures the files are made from, as 0xAARRGGBB at (x, y).
enum class Picture { alpha, opaque, fewColours };

std::uint32_t pictureWord(Picture picture, int x, int y) {
  if (picture == Picture::fewColours) {
    // 30 colours; a diagonal band fully transparent.
    const std::uint32_t index = static_cast<std::uint32_t>((x / 5 + y / 4 * 6) % 30);
    const std::uint32_t alpha = (x + y) % 9 == 0 ? 0 : 255;
    return alpha << 24 | (index * 8) << 16 | (255 - index * 7) << 8 | (index * 37 % 256);
  }
  const std::uint32_t alpha = picture == Picture::alpha ? static_cast<std::uint32_t>(x * 7 + y * 11) & 0xFF : 255;
  return alpha << 24 | static_cast<std::uint32_t>(x * 7) << 16 | static_cast<std::uint32_t>(y * 11) << 8 |
         static_cast<std::uint32_t>((x * y) & 0xFF);
}

// Writes the picture as raw 8-bit RGBA for ImageMagick to read.
std::string writeSource(Picture picture) {
  const std::string name = "source_" + std::to_string(static_cast<int>(picture)) + ".rgba";
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t word = pictureWord(picture, x, y);
      for (int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    }
  writeBytes(name, bytes);
  return name;
}

std::string convertCommand(const std::string& arguments) {
  return "convert " + arguments + " 2>&1";
}

bool convert(const std::string& arguments) { return std::system(convertCommand(arguments).c_str()) == 0; }

// The file as ImageMagick decodes it: 8-bit RGBA bytes, row by row, top row first (without
// -auto-orient it gives a bottom-first TGA's rows in file order, upside down).
std::vector<std::uint8_t> magickRgba(const std::string& file) {
  std::vector<std::uint8_t> bytes;
  std::FILE* pipe = popen(("convert " + file + " -auto-orient -depth 8 rgba:-").c_str(), "r");
  if (pipe == nullptr) return bytes;
  for (int c; (c = std::fgetc(pipe)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
  pclose(pipe);
  return bytes;
}

struct Format {
  const char* file;
  Picture picture;
  const char* options;  // ImageMagick's, between the source and the output
  const char* output;   // Output format prefix for ImageMagick
};

const Format formats[] = {
    {"rgba.png", Picture::alpha, "", "PNG32"},
    {"palette_trns.png", Picture::fewColours, "", "PNG8"},
    {"grey.png", Picture::opaque, "-colorspace Gray -type Grayscale", "PNG"},
    {"grey_alpha.png", Picture::alpha, "-colorspace Gray -type GrayscaleAlpha", "PNG"},
    // Grey with a transparent grey (tRNS), which SDL_image expands to grey and alpha bytes.
    {"grey_key.png", Picture::opaque,
     "-colorspace Gray -fill '#404040' -draw 'point 3,3' -draw 'point 5,2' -transparent '#404040' "
     "-define png:color-type=0 -define png:bit-depth=8",
     "PNG"},
    {"deep.png", Picture::alpha, "-depth 16", "PNG64"},
    {"deep_rgb.png", Picture::opaque, "-depth 16", "PNG48"},
    {"transparent.gif", Picture::fewColours, "", "GIF"},
    // TGA rows go bottom-up unless the file says top-down: both ways, both codings.
    {"plain.tga", Picture::alpha, "-orient TopLeft -compress None", "TGA"},
    {"rle.tga", Picture::alpha, "-orient TopLeft -compress RLE", "TGA"},
    {"bottom_up.tga", Picture::alpha, "-compress None", "TGA"},
    {"bottom_up_rle.tga", Picture::alpha, "-compress RLE", "TGA"},
    {"palette.bmp", Picture::fewColours, "-alpha off -type Palette", "BMP3"},
    {"palette_rle.bmp", Picture::fewColours, "-alpha off -type Palette -compress RLE", "BMP3"},
    {"rgb555.bmp", Picture::opaque, "-alpha off -define bmp:subtype=RGB555", "BMP"},
    {"rgb565.bmp", Picture::opaque, "-alpha off -define bmp:subtype=RGB565", "BMP"},
    {"picture.pcx", Picture::opaque, "-alpha off", "PCX"},
    {"picture.ppm", Picture::opaque, "", "PPM"},
    {"picture.pgm", Picture::opaque, "-colorspace Gray", "PGM"},
    {"photo.jpg", Picture::opaque, "-quality 90", "JPG"},
};

TEST(LoadImage, AgreesWithImageMagickPixelForPixel) {
  for (const Format& format : formats) {
    SCOPED_TRACE(format.file);
    const std::string source = writeSource(format.picture);
    ASSERT_TRUE(convert("-size " + std::to_string(width) + "x" + std::to_string(height) +
                        " -depth 8 rgba:" + source + " " + format.options + " " + format.output +
                        ":" + format.file));
    const std::vector<std::uint8_t> expected = magickRgba(format.file);
    ASSERT_EQ(expected.size(), std::size_t{width} * height * 4);

    int w = -1, h = -1;
    ASSERT_TRUE(imageSize(format.file, &w, &h)) << imageError();
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_STREQ(imageError(), "");
    std::vector<std::int32_t> pixels(std::size_t{width} * height);
    std::vector<RgbColor> colours(std::size_t{width} * height);
    ASSERT_EQ(loadImagePixels(format.file, pixels.data(), width, height), 1) << imageError();
    ASSERT_EQ(loadImageColors(format.file, colours.data(), width, height), 1) << imageError();
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* rgba = &expected[(static_cast<std::size_t>(y) * width + x) * 4];
        const std::uint32_t want = static_cast<std::uint32_t>(rgba[3]) << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
        const std::uint32_t got = static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(x) * height + y]);
        const RgbColor colour = colours[static_cast<std::size_t>(x) * height + y];
        if (got != want || colour != intToRgb(got)) {
          if (++wrong <= 3)
            ADD_FAILURE() << "(" << x << ", " << y << "): loaded " << std::hex << got << ", ImageMagick "
                          << want;
        }
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace

namespace {

TEST(LoadImage, CopiesTheTopLeftCornerOverThePattern) {
  // A 37 x 23 PNG into a larger and a smaller area, with the caller's height as the stride.
  const std::string source = writeSource(Picture::alpha);
  ASSERT_TRUE(convert("-size 37x23 -depth 8 rgba:" + source + " PNG32:corner.png"));
  for (const std::array<int, 2>& area : {std::array<int, 2>{50, 30}, std::array<int, 2>{10, 4}}) {
    const int w = area[0], h = area[1];
    std::vector<std::int32_t> pixels(static_cast<std::size_t>(w) * h), pattern(pixels.size());
    paintFallbackPixels(pattern.data(), w, h);
    ASSERT_EQ(loadImagePixels("corner.png", pixels.data(), w, h), 1);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const std::size_t i = static_cast<std::size_t>(x) * h + y;
        const bool image = x < width && y < height;
        ASSERT_EQ(static_cast<std::uint32_t>(pixels[i]),
                  image ? pictureWord(Picture::alpha, x, y) : static_cast<std::uint32_t>(pattern[i]))
            << w << "x" << h << " at " << x << "," << y;
      }
  }
}

TEST(ImageError, NamesTheFileAndTheReasonAndIsEmptyAfterASuccess) {
  writeBmp("palette8.bmp", 8, 8, 8);
  writeBmp("sixteen.bmp", 8, 8, 16);
  writeBytes("garbage.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  writeBmp("whole.bmp", 8, 8, 24);
  std::ifstream in("whole.bmp", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bytes.resize(bytes.size() - 10);
  writeBytes("short.bmp", bytes);
  writeBytes("short_png.png", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13});

  std::vector<std::int32_t> pixels(64);
  std::vector<RgbColor> colours(64);
  struct Case {
    const char* file;
    int (*load)(const char*, std::vector<std::int32_t>&, std::vector<RgbColor>&);
    const char* reason;
  };
  auto bitmapPixels = [](const char* f, std::vector<std::int32_t>& p, std::vector<RgbColor>&) {
    return loadBitmapPixels(f, p.data(), 8, 8);
  };
  auto bitmapColours = [](const char* f, std::vector<std::int32_t>&, std::vector<RgbColor>& c) {
    return loadBitmapColors(f, c.data(), 8, 8);
  };
  auto imagePixels = [](const char* f, std::vector<std::int32_t>& p, std::vector<RgbColor>&) {
    return loadImagePixels(f, p.data(), 8, 8);
  };
  const Case cases[] = {
      {"missing.png", imagePixels, "cannot open missing.png"},
      {"missing.bmp", bitmapPixels, "cannot open missing.bmp"},
      {"garbage.png", imagePixels, "garbage.png: not an image SDL_image can read"},
      {"palette8.bmp", bitmapPixels,
       "palette8.bmp: 8-bit palette BMP: loadBitmapPixels reads 24- and 32-bit BMP files; "
       "loadImagePixels reads this one"},
      {"palette8.bmp", bitmapColours,
       "palette8.bmp: 8-bit palette BMP: loadBitmapColors reads 24- and 32-bit BMP files; "
       "loadImageColors reads this one"},
      {"sixteen.bmp", bitmapPixels,
       "sixteen.bmp: 16-bit BMP: loadBitmapPixels reads 24- and 32-bit BMP files; "
       "loadImagePixels reads this one"},
      {"short.bmp", bitmapPixels, "short.bmp: the header declares more pixel data than the file holds"},
      {"short.bmp", imagePixels, "short.bmp: the header declares more pixel data than the file holds"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.load(c.file, pixels, colours), 0) << c.file;
    EXPECT_STREQ(imageError(), c.reason);
    ASSERT_EQ(loadImagePixels("palette8.bmp", pixels.data(), 8, 8), 1) << imageError();
    EXPECT_STREQ(imageError(), "");
  }
  // A PNG cut short is refused before SDL_image reads it; one with damaged
  // image data gets SDL_image's own reason.
  EXPECT_EQ(loadImagePixels("short_png.png", pixels.data(), 8, 8), 0);
  EXPECT_STREQ(imageError(), "short_png.png: the file ends before the PNG's end chunk");
  ASSERT_TRUE(convert("-size 8x8 gradient:red-blue PNG24:damaged.png"));
  std::ifstream png("damaged.png", std::ios::binary);
  std::vector<std::uint8_t> pngBytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  const std::string text(pngBytes.begin(), pngBytes.end());
  const std::size_t data = text.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  pngBytes[data + 6] ^= 0xFF;
  writeBytes("damaged.png", pngBytes);
  EXPECT_EQ(loadImagePixels("damaged.png", pixels.data(), 8, 8), 0);
  EXPECT_EQ(std::string(imageError()).rfind("damaged.png: PNG that SDL_image cannot decode: ", 0), 0u)
      << imageError();
  // Nothing is printed, and the error has no line end.
  EXPECT_EQ(std::string(imageError()).find('\n'), std::string::npos);
}

TEST(ImageSize, LeavesTheOutputsWhenTheFileCannotBeRead) {
  int w = -5, h = -6;
  EXPECT_FALSE(imageSize("missing.gif", &w, &h));
  EXPECT_FALSE(imageSize("garbage.png", &w, &h));
  EXPECT_EQ(w, -5);
  EXPECT_EQ(h, -6);
  EXPECT_FALSE(imageSize(nullptr, &w, &h));
}

// A null array or size pointer is a mistake to report, not a crash; an empty area needs no array.
TEST(ImageError, NullArraysAndSizePointersAreRefusedWithAReason) {
  writeBmp("null.bmp", 4, 3, 24);
  const char* const reason = "null.bmp: no array to load into (a null pointer)";
  struct Case {
    const char* file;
    int (*load)(const char*, int, int);
  };
  const Case cases[] = {
      {"null.bmp", [](const char* f, int w, int h) { return loadImagePixels(f, nullptr, w, h); }},
      {"null.bmp", [](const char* f, int w, int h) { return loadImageColors(f, nullptr, w, h); }},
      {"null.bmp", [](const char* f, int w, int h) {
         return loadBitmapPixels(f, static_cast<std::int32_t*>(nullptr), w, h);
       }},
      {"null.bmp", [](const char* f, int w, int h) { return loadBitmapColors(f, nullptr, w, h); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.load(c.file, 4, 3), 0);
    EXPECT_STREQ(imageError(), reason);
    EXPECT_EQ(c.load(c.file, 0, 3), 1);
    EXPECT_STREQ(imageError(), "");
  }
  int w = -5;
  EXPECT_FALSE(imageSize("null.bmp", &w, nullptr));
  EXPECT_STREQ(imageError(), "null.bmp: no place to store the size (a null pointer)");
  EXPECT_FALSE(imageSize("null.bmp", nullptr, &w));
  EXPECT_EQ(w, -5);
}

// A pointer taken before a load still reads the reason after it: printf("%d %s", load(...),
// imageError()) may call imageError first.
TEST(ImageError, APointerTakenEarlierReadsTheLatestReason) {
  std::vector<std::int32_t> pixels(4);
  const char* const early = imageError();
  const std::string longName = std::string(300, 'x') + ".png";
  EXPECT_EQ(loadImagePixels(longName.c_str(), pixels.data(), 2, 2), 0);
  EXPECT_EQ(imageError(), early);
  EXPECT_EQ(std::string(early), "cannot open " + longName);
  const std::string tooLong(20000, 'y');
  EXPECT_FALSE(imageSize(tooLong.c_str(), nullptr, nullptr));
  EXPECT_EQ(std::string(early).rfind(std::string(100, 'y') , 0), 0u);
  EXPECT_LT(std::string(early).size(), tooLong.size());
}

TEST(LoadImage, ReadsTheBitmapsTheBitmapLoadersReadTheSame) {
  // A 24-bit file: the same colours, with alpha 255.
  writeBmp("same.bmp", 9, 7, 24);
  std::vector<std::int32_t> image(63), bitmap(63);
  ASSERT_EQ(loadImagePixels("same.bmp", image.data(), 9, 7), 1);
  ASSERT_EQ(loadBitmapPixels("same.bmp", bitmap.data(), 9, 7), 1);
  for (std::size_t i = 0; i < image.size(); ++i)
    ASSERT_EQ(static_cast<std::uint32_t>(image[i]), 0xFF000000u | static_cast<std::uint32_t>(bitmap[i])) << i;
}

}  // namespace

namespace {

// The fuzz target's seeds, each a type byte and a file: the small files of
// every format load, and the inputs that once crashed or hung SDL_image
// (named hostile_*) are refused by their headers with a reason.
TEST(LoadImage, ReadsTheFuzzSeedsAndRefusesTheHostileOnes) {
  const std::string folder = IMAGE_DECODE_CORPUS;
  const char* const types[] = {"", "tga", "TGA", "png", "bmp"};
  std::FILE* list = popen(("ls " + folder).c_str(), "r");
  ASSERT_NE(list, nullptr);
  int files = 0;
  for (char line[256]; std::fgets(line, sizeof line, list) != nullptr;) {
    std::string name(line);
    name.erase(name.find_last_not_of("\n") + 1);
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << name;
    const std::string file = "seed." + std::string(types[bytes[0] % 5]);
    writeBytes(file, std::vector<std::uint8_t>(bytes.begin() + 1, bytes.end()));
    std::vector<std::int32_t> pixels(16 * 16);
    const int loaded = loadImagePixels(file.c_str(), pixels.data(), 16, 16);
    if (name.rfind("hostile_", 0) == 0) {
      EXPECT_EQ(loaded, 0) << name;
      EXPECT_STRNE(imageError(), "") << name;
    } else if (name.rfind("bmp_", 0) != 0) {
      EXPECT_EQ(loaded, 1) << name << ": " << imageError();
    }
    ++files;
  }
  pclose(list);
  EXPECT_GT(files, 0);
}

}  // namespace
