// Scaled and TrueType text at the same seeded positions (some across the screen's edges):
// printTextScaled of 40 characters at scale 3 next to the same glyphs filled block by
// block with SDL_FillRect, and drawFontText of 40 characters at 24 pixels next to
// TTF_RenderUTF8_Blended and SDL_BlitSurface with a new surface each call. drawFontText
// runs twice: the same text every call (kept by its cache) and a new text every call.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "tests/support/fonts.h"

namespace {

const char forty[] = "Score 0012345 - Level 7 - Lives 3 - Go!!";  // 40 characters
static_assert(sizeof forty == 41, "forty characters");
constexpr int scale = 3;
constexpr int pixelSize = 24;
const RgbColor gold(255, 200, 40);

struct Position {
  int x, y;
};

const std::vector<Position>& positions() {
  static const std::vector<Position> made = [] {
    std::mt19937 random(25);
    std::vector<Position> list;
    for (int i = 0; i < 16; ++i)
      list.push_back({static_cast<int>(random() % 700) - 400, static_cast<int>(random() % 440) - 20});
    return list;
  }();
  return made;
}

template <typename Draw>
void drawAll(benchmark::State& state, Draw draw) {
  int call = 0;
  for (auto _ : state) {
    for (const Position& p : positions()) benchmark::DoNotOptimize(draw(p, call++));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positions().size()));
}

void BM_printTextScaled(benchmark::State& state) {
  drawAll(state, [](const Position& p, int) { return printTextScaled(forty, p.x, p.y, gold, scale); });
}

// What a program writes without printTextScaled: one SDL_FillRect per ink pixel's block.
void BM_sdl_fillRectGlyphs(benchmark::State& state) {
  const Uint32 word = SDL_MapRGB(screenSurface->format, 255, 200, 40);
  drawAll(state, [&](const Position& p, int) {
    int filled = 0;
    for (int i = 0; forty[i] != 0; ++i)
      for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k) {
          if (glyphTable[static_cast<unsigned char>(forty[i])][r][k] == 0) continue;
          SDL_Rect block = {static_cast<Sint16>(p.x + (8 * i + k) * scale), static_cast<Sint16>(p.y + r * scale),
                            scale, scale};
          filled += SDL_FillRect(screenSurface, &block, word) == 0;
        }
    return filled;
  });
}

const Font& benchFont() {
  static const Font font = loadFont(testFontFile, pixelSize);
  return font;
}

// A different text of 40 characters each call: the cache never holds it.
std::string newText(int call) {
  std::string text = forty;
  const std::string number = std::to_string(1000000 + call % 9000000);
  text.replace(6, 7, number.substr(number.size() - 7));
  return text;
}

void BM_drawFontText(benchmark::State& state) {
  const Font& font = benchFont();
  drawAll(state, [&](const Position& p, int) { return drawFontText(font, forty, p.x, p.y, gold); });
}

void BM_drawFontTextNewText(benchmark::State& state) {
  const Font& font = benchFont();
  drawAll(state, [&](const Position& p, int call) {
    return drawFontText(font, newText(call).c_str(), p.x, p.y, gold);
  });
}

void ttfRenderBlit(benchmark::State& state, bool newEachCall) {
  TTF_Font* face = TTF_OpenFont(testFontFile, pixelSize);
  if (face == nullptr) {
    state.SkipWithError("the test font does not open");
    return;
  }
  drawAll(state, [&](const Position& p, int call) {
    const std::string text = newEachCall ? newText(call) : std::string(forty);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 200, 40, 0});
    SDL_Rect where = {static_cast<Sint16>(p.x), static_cast<Sint16>(p.y), 0, 0};
    const int result = SDL_BlitSurface(surface, nullptr, screenSurface, &where);
    SDL_FreeSurface(surface);
    return result;
  });
  TTF_CloseFont(face);
}

void BM_ttf_renderBlit(benchmark::State& state) { ttfRenderBlit(state, false); }
void BM_ttf_renderBlitNewText(benchmark::State& state) { ttfRenderBlit(state, true); }

BENCHMARK(BM_printTextScaled);
BENCHMARK(BM_sdl_fillRectGlyphs);
BENCHMARK(BM_drawFontText);
BENCHMARK(BM_drawFontTextNewText);
BENCHMARK(BM_ttf_renderBlit);
BENCHMARK(BM_ttf_renderBlitNewText);

}  // namespace
