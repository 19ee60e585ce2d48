// The drawing routines and text printing with arbitrary int arguments, on a
// screen of a size taken from the input: nothing is ever written outside the
// screen, an all-or-nothing primitive that returns false draws nothing, and
// clipLine's outputs lie on the screen whenever it returns true.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "fuzz_support.h"

namespace {

// Words around the screen on every side, holding a value that no drawn
// colour maps to (its top byte is set, and the screen has no alpha channel).
constexpr int guard = 16;
constexpr Uint32 guardWord = 0xDEADBEEF;

// A screen of width x height pixels in the middle of a larger buffer that
// this target owns, swapped in for the video surface.
class GuardedScreen {
 public:
  GuardedScreen(int width, int height)
      : width_(width),
        height_(height),
        stride_(width + 2 * guard),
        words_(static_cast<std::size_t>(stride_) * (height + 2 * guard), guardWord) {
    Uint32* origin = words_.data() + guard * stride_ + guard;
    surface_ =
        SDL_CreateRGBSurfaceFrom(origin, width, height, 32, stride_ * 4, 0xFF0000, 0xFF00, 0xFF, 0);
    require(surface_ != nullptr, "the guarded screen surface is created");
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) origin[y * stride_ + x] = 0;
    screenSurface = surface_;
    screenWidth = width;
    screenHeight = height;
  }
  ~GuardedScreen() {
    screenSurface = nullptr;
    SDL_FreeSurface(surface_);
  }
  GuardedScreen(const GuardedScreen&) = delete;
  GuardedScreen& operator=(const GuardedScreen&) = delete;

  // Every word outside the screen still holds the guard value.
  bool guardsStand() const {
    for (int row = 0; row < height_ + 2 * guard; ++row) {
      const bool screenRow = row >= guard && row < guard + height_;
      for (int column = 0; column < stride_; ++column) {
        const bool screenColumn = column >= guard && column < guard + width_;
        if (screenRow && screenColumn) continue;
        if (words_[static_cast<std::size_t>(row) * stride_ + column] != guardWord) return false;
      }
    }
    return true;
  }

  std::vector<Uint32> screenWords() const {
    std::vector<Uint32> words;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        words.push_back(words_[static_cast<std::size_t>(y + guard) * stride_ + x + guard]);
    return words;
  }

 private:
  int width_, height_, stride_;
  std::vector<Uint32> words_;
  SDL_Surface* surface_;
};

// Runs one routine chosen by the input and checks what it returned.
void drawOne(FuzzedDataProvider& input, const GuardedScreen& screen) {
  const int span = 3 * (screenWidth > screenHeight ? screenWidth : screenHeight);
  auto coordinate = [&] { return consumeInt(input, span); };
  const std::vector<Uint32> before = screen.screenWords();
  auto unchanged = [&] { return screen.screenWords() == before; };
  switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0: {
      const int y = coordinate(), x1 = coordinate(), x2 = coordinate();
      require(drawHorizontalLine(y, x1, x2, consumeColor(input)) || unchanged(),
              "a horizontal span off the screen draws nothing");
      break;
    }
    case 1: {
      const int x = coordinate(), y1 = coordinate(), y2 = coordinate();
      require(drawVerticalLine(x, y1, y2, consumeColor(input)) || unchanged(),
              "a vertical span off the screen draws nothing");
      break;
    }
    case 2: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      require(drawLine(x1, y1, x2, y2, consumeColor(input)) || unchanged(),
              "drawLine that returns false draws nothing");
      break;
    }
    case 3: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      int cx1 = 7, cy1 = 7, cx2 = 7, cy2 = 7;
      if (!clipLine(x1, y1, x2, y2, &cx1, &cy1, &cx2, &cy2)) {
        require(cx1 == 0 && cy1 == 0 && cx2 == 0 && cy2 == 0,
                "clipLine that returns false writes 0 to all four outputs");
        break;
      }
      require(insideScreen(cx1, cy1) && insideScreen(cx2, cy2),
              "clipLine's outputs lie on the screen when it returns true");
      require(drawLine(cx1, cy1, cx2, cy2, consumeColor(input)), "a clipped line is drawn");
      break;
    }
    case 4: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      require(fillRect(x1, y1, x2, y2, consumeColor(input)) || unchanged(),
              "fillRect that returns false draws nothing");
      break;
    }
    case 5: {
      const int xc = coordinate(), yc = coordinate(), r = coordinate();
      require(drawCircle(xc, yc, r, consumeColor(input)) || unchanged(),
              "drawCircle that returns false draws nothing");
      break;
    }
    case 6: {
      const int xc = coordinate(), yc = coordinate(), r = coordinate();
      require(drawDisk(xc, yc, r, consumeColor(input)) || unchanged(),
              "drawDisk that returns false draws nothing");
      break;
    }
    case 7: {
      const int x = coordinate(), y = coordinate();
      const RgbColor foreground = consumeColor(input);
      const bool withBackground = input.ConsumeBool();
      const RgbColor background = consumeColor(input);
      // The padding is bounded only to keep each run short.
      const int minLength = input.ConsumeIntegralInRange(-8, 300);
      const std::string text = input.ConsumeRandomLengthString(96);
      printText(text.c_str(), x, y, foreground, withBackground, background, minLength);
      break;
    }
    case 8: {
      const unsigned char code = input.ConsumeIntegral<unsigned char>();
      const int x = coordinate(), y = coordinate();
      const RgbColor foreground = consumeColor(input);
      const bool withBackground = input.ConsumeBool();
      printChar(code, x, y, foreground, withBackground, consumeColor(input));
      break;
    }
    default: {
      const int value = consumeInt(input, 1000);
      const int x = coordinate(), y = coordinate();
      const bool signCell = input.ConsumeBool();
      const int minLength = input.ConsumeIntegralInRange(-8, 40);
      if (input.ConsumeBool()) {
        printInt(value, x, y, consumeColor(input), false, RgbColor(), signCell, minLength);
      } else {
        printUnsigned(static_cast<std::uint32_t>(value), x, y, consumeColor(input), true,
                      RgbColor(1, 2, 3), signCell, minLength);
      }
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(1, 200);
  const int height = input.ConsumeIntegralInRange(1, 120);
  GuardedScreen screen(width, height);
  for (int calls = 0; calls < 16 && input.remaining_bytes() > 0; ++calls) {
    drawOne(input, screen);
    require(screen.guardsStand(), "nothing is written outside the screen");
  }
  return 0;
}
