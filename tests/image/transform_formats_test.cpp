// Scaled and turned drawing on screens of other formats: opaque words are SDL's mapping of
// the image's colours, and keyed and blended drawing equals drawImage of the mirrored or
// turned image on the same format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "../support/screen_of_format.h"
#include "framework/display/detail/pixel_format.h"
#include "framework/display/detail/surface.h"
#include "framework/framework.h"
#include "image_screen.h"

using namespace framework::detail;

namespace {

struct Format {
  const char* name;
  Uint32 red, green, blue, alpha;
};

const Format formats[] = {
    {"x8b8g8r8", 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0},
    {"b8g8r8a8", 0x0000FF00u, 0x00FF0000u, 0xFF000000u, 0x000000FFu},
    {"x2r10g10b10", 0x3FF00000u, 0x000FFC00u, 0x000003FFu, 0},
};

constexpr int width = 11, height = 6;
constexpr int left = 100, top = 50;  // Where the drawn image's top-left corner lands

// The words of the rectangle the image covers, after filling the screen with a grey and drawing.
template <typename Draw>
std::vector<Uint32> wordsAfter(Draw draw, int columns, int rows) {
  SDL_FillRect(screenSurface, nullptr, SDL_MapRGB(screenSurface->format, 90, 140, 200));
  draw();
  std::vector<Uint32> words;
  for (int y = top; y < top + rows; ++y)
    for (int x = left; x < left + columns; ++x) words.push_back(screenWord(x, y));
  return words;
}

// The image mirrored left to right (the scaled case) and turned a quarter (the turned case):
// image pixel (u, v) of each, and the call that draws the image so.
struct Case {
  const char* name;
  int columns, rows;  // The drawn size
  int (*column)(int p, int q);
  int (*row)(int p, int q);
  bool (*draw)(const std::vector<std::int32_t>& image, ImageBlend blend);
};

const Case cases[] = {
    {"mirrored", width, height, [](int p, int) { return width - 1 - p; }, [](int, int q) { return q; },
     [](const std::vector<std::int32_t>& image, ImageBlend blend) {
       return drawImageScaled(image.data(), width, height, left, top, -width, height, blend, key);
     }},
    {"turned", height, width, [](int, int q) { return width - 1 - q; }, [](int p, int) { return p; },
     [](const std::vector<std::int32_t>& image, ImageBlend blend) {
       return drawImageRotated(image.data(), width, height, left + height / 2.0, top + width / 2.0,
                               std::acos(-1.0) / 2, 1, blend, key);
     }},
};

TEST(TransformedDrawing, WritesEveryScreenFormatsWords) {
  const std::vector<std::int32_t> image = makeImage(width, height, 17);
  for (const Format& format : formats)
    for (const Case& c : cases) {
      std::vector<std::int32_t> prepared;
      for (int p = 0; p < c.columns; ++p)
        for (int q = 0; q < c.rows; ++q)
          prepared.push_back(image[static_cast<std::size_t>(c.column(p, q)) * height + c.row(p, q)]);
      onScreenOfFormat(format, [&](const SDL_PixelFormat* sdl) {
        const std::vector<Uint32> opaque = wordsAfter([&] { c.draw(image, ImageBlend::opaque); }, c.columns, c.rows);
        for (int q = 0; q < c.rows; ++q)
          for (int p = 0; p < c.columns; ++p) {
            const Uint32 s = static_cast<Uint32>(prepared[static_cast<std::size_t>(p) * c.rows + q]);
            ASSERT_EQ(opaque[static_cast<std::size_t>(q) * c.columns + p],
                      SDL_MapRGB(sdl, static_cast<Uint8>(s >> 16), static_cast<Uint8>(s >> 8), static_cast<Uint8>(s)))
                << format.name << " " << c.name << " at (" << p << ", " << q << ")";
          }
        for (ImageBlend blend : {ImageBlend::keyed, ImageBlend::alpha}) {
          const std::vector<Uint32> drawn = wordsAfter([&] { c.draw(image, blend); }, c.columns, c.rows);
          const std::vector<Uint32> expected = wordsAfter(
              [&] { drawImagePart(prepared.data(), c.columns, c.rows, 0, 0, c.columns, c.rows, left, top, blend, key); },
              c.columns, c.rows);
          EXPECT_EQ(drawn, expected) << format.name << " " << c.name << (blend == ImageBlend::keyed ? " keyed" : " blended");
        }
      });
    }
}

}  // namespace
