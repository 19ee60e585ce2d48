#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../reference/font_reference.h"
#include "../support/channels.h"
#include "../support/every_simd_path.h"
#include "../support/fonts.h"
#include "../support/pixels.h"
#include "screen_words.h"

namespace {

const RgbColor ink = rgb(510, 300, -100);  // The word of (254, 44, 156)

// SDL_ttf's own face at the same size, for the reference.
TTF_Font* referenceFace(int pixelSize) {
  TTF_Font* face = TTF_OpenFont(testFontFile, pixelSize);
  EXPECT_NE(face, nullptr) << TTF_GetError();
  return face;
}

// Draws with the framework and plots the reference over the same pattern; the result's
// mismatch and the screens' difference, empty when both agree.
std::string differenceFromReference(const Font& font, TTF_Font* face, const char* text,
                                    const std::string& referenceText, int x, int y) {
  ReferenceCanvas canvas(screenWidth, screenHeight);
  paintPattern(canvas, static_cast<unsigned>(x * 31 + y));
  const bool expected = referenceFontText(canvas, face, referenceText, x, y, screenPixelValue(ink));
  const bool result = drawFontText(font, text, x, y, ink);
  std::string difference = screenDifference(canvas);
  if (result != expected) difference += " returned " + std::to_string(result);
  return difference;
}

// Three texts at three sizes across each edge of the screen against the reference.
void expectTextsLikeTheReferenceAtEveryEdge() {
  const char* texts[] = {"Hello, World", "Gr\xC3\xB6\xC3\x9F" "e AVATAR To", "fi ffl 0123456789 %&@"};
  for (int size : {9, 24, 40}) {
    const Font font = loadFont(testFontFile, size);
    ASSERT_FALSE(font.empty()) << fontError();
    TTF_Font* face = referenceFace(size);
    for (const char* text : texts) {
      int width = 0, height = 0;
      ASSERT_TRUE(fontTextSize(font, text, &width, &height));
      // Across each edge, touching it from inside and outside, inside, and in the corners.
      const int xs[] = {-width - 1, -width, -width + 1, -width / 2, 0, 100, 640 - width, 640 - width / 2, 639, 640};
      const int ys[] = {-height, -height + 1, -height / 2, 0, 200, 400 - height, 400 - height / 2, 399, 400};
      for (int x : xs)
        for (int y : ys)
          EXPECT_EQ(differenceFromReference(font, face, text, text, x, y), "")
              << text << " at " << size << " px, " << x << ", " << y;
    }
    TTF_CloseFont(face);
  }
}

TEST(DrawFontText, MatchesSdlTtfsBlendedSurfaceAtEveryEdgeOnEveryPath) {
  onEverySimdPath(expectTextsLikeTheReferenceAtEveryEdge);
}

TEST(DrawFontText, KeepsDrawingRightWhileItsCacheTurnsOver) {
  const Font font = loadFont(testFontFile, 16);
  TTF_Font* face = referenceFace(16);
  // Far more texts than the cache keeps, each drawn twice, then the first ones again.
  for (int round = 0; round < 2; ++round)
    for (int n = 0; n < 150; n += 7) {
      const std::string text = "score " + std::to_string(n * 1237);
      EXPECT_EQ(differenceFromReference(font, face, text.c_str(), text, n % 600, n % 380), "") << text;
      EXPECT_EQ(differenceFromReference(font, face, text.c_str(), text, 3, 5), "") << text;
    }
  TTF_CloseFont(face);
}

struct Repair {
  const char* bad;
  const char* repaired;
};

// Each maximal ill-formed subsequence becomes one U+FFFD.
#define FFFD "\xEF\xBF\xBD"
const Repair repairs[] = {
    {"a\xFF" "b", "a" FFFD "b"},                 // A byte that starts nothing
    {"\xFF", FFFD},
    {"\x80x", FFFD "x"},                          // A lone continuation byte
    {"a\xE2\x82", "a" FFFD},                      // Truncated at the end
    {"\xE2\x82z", FFFD "z"},
    {"\xF0\x9F\x98", FFFD},
    {"\xC0\xAF", FFFD FFFD},                      // Overlong '/'
    {"\xE0\x80\xAF", FFFD FFFD FFFD},
    {"\xF0\x80\x80\xAF", FFFD FFFD FFFD FFFD},
    {"\xED\xA0\x80", FFFD FFFD FFFD},             // A surrogate
    {"\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},    // Beyond U+10FFFF
    {"\xF0\x9F\x98\x80!", FFFD "!"},              // Beyond U+FFFF: SDL_ttf 2.0 has 16 bits
    {"\xEF\xBF\xBE", FFFD},                       // U+FFFE, a byte-swapped order mark to SDL_ttf
    {"\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},  // Well formed: unchanged
};
#undef FFFD

TEST(DrawFontText, InvalidUtf8DrawsTheReplacementGlyph) {
  const Font font = loadFont(testFontFile, 20);
  TTF_Font* face = referenceFace(20);
  for (const Repair& r : repairs) {
    EXPECT_EQ(referenceRepairedUtf8(r.bad), r.repaired) << "the reference's repair of " << r.bad;
    EXPECT_EQ(differenceFromReference(font, face, r.bad, r.repaired, 30, 40), "") << r.bad;
    int width = -1, height = -1, repairedWidth = -2, repairedHeight = -2;
    EXPECT_TRUE(fontTextSize(font, r.bad, &width, &height));
    EXPECT_TRUE(fontTextSize(font, r.repaired, &repairedWidth, &repairedHeight));
    EXPECT_EQ(width, repairedWidth) << r.bad;
    EXPECT_EQ(height, repairedHeight) << r.bad;
  }
  TTF_CloseFont(face);
}

TEST(DrawFontText, NeverReadsPastTheTextsEnd) {
  // Each bad text ends right before a page that may not be read.
  const long page = sysconf(_SC_PAGESIZE);
  auto* pages = static_cast<char*>(mmap(nullptr, static_cast<std::size_t>(2 * page), PROT_READ | PROT_WRITE,
                                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(mprotect(pages + page, static_cast<std::size_t>(page), PROT_NONE), 0);
  const Font font = loadFont(testFontFile, 20);
  for (const Repair& r : repairs) {
    const std::size_t length = std::strlen(r.bad) + 1;
    char* text = pages + page - length;
    std::memcpy(text, r.bad, length);
    int width = 0, height = 0;
    EXPECT_TRUE(drawFontText(font, text, 10, 10, ink)) << r.bad;
    EXPECT_TRUE(fontTextSize(font, text, &width, &height)) << r.bad;
  }
  munmap(pages, static_cast<std::size_t>(2 * page));
}

TEST(DrawFontText, ReturnsFalseWhenNothingCanLand) {
  const Font font = loadFont(testFontFile, 24);
  const Font none;
  EXPECT_FALSE(drawFontText(font, "", 10, 10, ink));
  EXPECT_FALSE(drawFontText(font, nullptr, 10, 10, ink));
  EXPECT_FALSE(drawFontText(font, "   ", 10, 10, ink));  // Blanks cover nothing
  EXPECT_FALSE(drawFontText(none, "text", 10, 10, ink));
  EXPECT_FALSE(drawFontText(font, "text", INT_MIN, INT_MIN, ink));
  EXPECT_FALSE(drawFontText(font, "text", INT_MAX, 10, ink));
  EXPECT_EQ(drawnBy([&] { drawFontText(none, "text", 10, 10, ink); }), PixelSet());
}

// SDL_ttf 2.0 writes a later glyph that reaches left past the text's start before its
// surface (a heap corruption there); such text draws nothing. Text whose later glyphs only
// lean left within the line (a j after a letter) still draws as SDL_ttf draws it.
TEST(DrawFontText, RefusesTextSdlTtfWouldDrawBeforeItsSurface) {
  for (int size : {6, 9, 24}) {
    SCOPED_TRACE(size);
    const Font font = loadFont(testFontFile, size);
    for (const char* text : {"/\u0488", "i\u0488x", "/\u0488\u0488"}) {
      EXPECT_EQ(drawnBy([&] { EXPECT_FALSE(drawFontText(font, text, 20, 20, ink)); }), PixelSet()) << text;
    }
    TTF_Font* face = referenceFace(size);
    for (const char* text : {"fj", "Tj", "Ajo", "x\u0301y"})
      EXPECT_EQ(differenceFromReference(font, face, text, text, 20, 20), "") << text;
    TTF_CloseFont(face);
  }
}

TEST(FontTextSize, IsTheSizeOfSdlTtfsSurfaceAndLineHeightItsHeight) {
  const Font font = loadFont(testFontFile, 24);
  TTF_Font* face = referenceFace(24);
  for (const char* text : {"A", "Hello, World", "Gr\xC3\xB6\xC3\x9F" "e", "  "}) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 0});
    ASSERT_NE(surface, nullptr);
    int width = 0, height = 0;
    EXPECT_TRUE(fontTextSize(font, text, &width, &height));
    EXPECT_EQ(width, surface->w) << text;
    EXPECT_EQ(height, surface->h) << text;
    EXPECT_EQ(fontLineHeight(font), surface->h) << text;
    SDL_FreeSurface(surface);
  }
  TTF_CloseFont(face);
  int width = 7, height = 9;
  const Font none;
  EXPECT_FALSE(fontTextSize(none, "A", &width, &height));
  EXPECT_FALSE(fontTextSize(font, nullptr, &width, &height));
  EXPECT_FALSE(fontTextSize(font, "A", nullptr, &height));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 9);
  EXPECT_EQ(fontLineHeight(none), 0);
}

TEST(Font, MovesItsFaceAndLeavesTheSourceEmpty) {
  Font first = loadFont(testFontFile, 24);
  ASSERT_FALSE(first.empty());
  const PixelSet drawn = drawnBy([&] { drawFontText(first, "Moved", 20, 20, ink); });
  Font second(std::move(first));
  EXPECT_TRUE(first.empty());
  EXPECT_FALSE(drawFontText(first, "Moved", 20, 20, ink));
  EXPECT_EQ(drawnBy([&] { drawFontText(second, "Moved", 20, 20, ink); }), drawn);
  Font third = loadFont(testFontFile, 10);
  third = std::move(second);
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(drawnBy([&] { drawFontText(third, "Moved", 20, 20, ink); }), drawn);
}

std::string writtenFile(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string fontBytes() {
  std::ifstream file(testFontFile, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(LoadFont, GivesAnEmptyFontAndAReasonForEveryFailure) {
  const std::string whole = fontBytes();
  ASSERT_GT(whole.size(), 1000u);
  struct Case {
    std::string file;
    int size;
    std::string reason;
  };
  const std::string missing = ::testing::TempDir() + "no-such-font.ttf";
  const Case cases[] = {
      {missing, 12, "cannot open " + missing + ": No such file or directory"},
      {testFontFile, 0, std::string(testFontFile) + ": font size 0 is below 1"},
      {testFontFile, -7, std::string(testFontFile) + ": font size -7 is below 1"},
      {testFontFile, 70000, std::string(testFontFile) + ": font size 70000 is above 65535"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(loadFont(c.file.c_str(), c.size).empty()) << c.file;
    EXPECT_EQ(fontError(), c.reason);
  }
  EXPECT_TRUE(loadFont(nullptr, 12).empty());
  EXPECT_STREQ(fontError(), "cannot open (no file name)");

  const std::string broken[] = {
      writtenFile("empty.ttf", ""),
      writtenFile("text.ttf", "not a font at all\n"),
      writtenFile("header.ttf", whole.substr(0, 12)),
      writtenFile("tables.ttf", whole.substr(0, 400)),
      writtenFile("zeros.ttf", std::string(4096, '\0')),
      ::testing::TempDir(),  // A folder opens but reads nothing
  };
  for (const std::string& file : broken) {
    EXPECT_TRUE(loadFont(file.c_str(), 12).empty()) << file;
    EXPECT_EQ(fontError(), file + ": not a font SDL_ttf can read");
  }
  EXPECT_FALSE(loadFont(testFontFile, 12).empty());
  EXPECT_STREQ(fontError(), "");
}

TEST(LoadFont, AFileCutShortNeverBreaksDrawing) {
  // Cut after its tables' directory, FreeType may open a file and fail later on its glyphs:
  // every call must still come back with a defined result.
  const std::string whole = fontBytes();
  for (std::size_t length : {whole.size() / 50, whole.size() / 4, whole.size() / 2, whole.size() - 100}) {
    const std::string file = writtenFile("cut.ttf", whole.substr(0, length));
    const Font font = loadFont(file.c_str(), 16);
    if (font.empty()) {
      EXPECT_EQ(fontError(), file + ": not a font SDL_ttf can read");
      continue;
    }
    TTF_Font* face = TTF_OpenFont(file.c_str(), 16);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(differenceFromReference(font, face, "Hello AVATAR", "Hello AVATAR", 5, 5), "") << length;
    TTF_CloseFont(face);
  }
}

}  // namespace
