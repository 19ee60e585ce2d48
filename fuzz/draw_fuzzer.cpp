// The drawing routines, text (wrapped and scaled) and number printing with arbitrary int arguments, on a
// small screen of a size taken from the input, each call judged pixel by
// pixel against the plain references: the same result, the same words on the
// screen, and nothing written outside it. clipLine's outputs must equal the
// reference clipping's. Under a draw alpha below 255 every pixel a figure's reference draws is
// the pixel before mixed once with the reference's word; text, which may write a pixel twice
// as it wraps, mixes each write.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/display/detail/simd_paths.h"
#include "framework/framework.h"
#include "fuzz_support.h"
#include "tests/reference/draw_reference.h"
#include "tests/reference/guarded_screen.h"
#include "tests/reference/text_reference.h"

namespace {

GuardedScreen screen;

// The longest disk walk the reference takes (about 0.7 r steps): a hundred
// times the screen, far enough for long runs of steps that draw nothing.
constexpr int walkableRadius = 1 << 12;

struct Disk {
  int xc, yc, r;
};

// Any centre and radius, or, a third of the time, a large disk whose rim
// crosses the screen: the framework jumps over the steps that draw nothing
// there, and must land where the walk would.
Disk consumeDisk(FuzzedDataProvider& input, int span) {
  if (input.ConsumeIntegralInRange(0, 2) != 0) {
    const int xc = consumeInt(input, span), yc = consumeInt(input, span);
    return {xc, yc, consumeInt(input, span)};
  }
  const int r = input.ConsumeIntegralInRange(span, walkableRadius);
  const double angle = input.ConsumeIntegral<std::uint8_t>() * (2 * M_PI / 256);
  const double distance = r + input.ConsumeIntegralInRange(-3 * span, 3);
  const int x = input.ConsumeIntegralInRange(0, screenWidth - 1);
  const int y = input.ConsumeIntegralInRange(0, screenHeight - 1);
  return {static_cast<int>(x - distance * std::cos(angle)),
          static_cast<int>(y - distance * std::sin(angle)), r};
}

// A text of any bytes, its zero excluded; a few bytes suffice to wrap on a small screen.
std::string consumeText(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(16);
  return text.substr(0, text.find('\0'));
}

int wrapped(int value, int size) { return (value % size + size) % size; }

// The draw alpha of the call being judged, and the canvas before the call.
int alpha = 255;
std::vector<std::uint32_t> before;
bool referenceBlends = false;  // True when the canvas mixes each plot itself (text)

// Text's references plot each write mixed.
void blendEachPlot() {
  referenceBlends = true;
  screen.canvas().setBlend(alpha);
}

void rememberCanvas() {
  ReferenceCanvas& canvas = screen.canvas();
  before.resize(static_cast<std::size_t>(screenWidth) * static_cast<std::size_t>(screenHeight));
  for (int y = 0; y < screenHeight; ++y)
    std::copy_n(canvas.row(y), screenWidth, before.begin() + static_cast<std::ptrdiff_t>(y) * screenWidth);
}

void requireMatch(bool result, bool expected, const char* routine) {
  if (alpha != 255 && !referenceBlends) screen.canvas().mixOver(before, alpha);
  if (result != expected) {
    std::fprintf(stderr, "%s returned %d, the reference %d\n", routine, result, expected);
    require(false, "the routine returns what the reference returns");
  }
  if (!screen.matchesCanvas()) {
    std::fprintf(stderr, "%s drew other pixels than the reference\n", routine);
    require(false, "the routine draws the reference's pixels");
  }
}

// Runs one routine chosen by the input, and its reference on the canvas.
void drawOne(FuzzedDataProvider& input) {
  const int span = 3 * (screenWidth > screenHeight ? screenWidth : screenHeight);
  auto coordinate = [&] { return consumeInt(input, span); };
  ReferenceCanvas& canvas = screen.canvas();
  alpha = input.ConsumeBool() ? 255 : consumeInt(input, 300);
  if (alpha != 255) rememberCanvas();
  referenceBlends = false;
  setDrawAlpha(alpha);
  switch (input.ConsumeIntegralInRange(0, 11)) {
    case 0: {
      const int y = coordinate(), x1 = coordinate(), x2 = coordinate();
      const RgbColor color = consumeColor(input);
      canvas.setInk(GuardedScreen::word(color));
      requireMatch(drawHorizontalLine(y, x1, x2, color),
                   referenceHorizontalLine(canvas, y, x1, x2), "drawHorizontalLine");
      break;
    }
    case 1: {
      const int x = coordinate(), y1 = coordinate(), y2 = coordinate();
      const RgbColor color = consumeColor(input);
      canvas.setInk(GuardedScreen::word(color));
      requireMatch(drawVerticalLine(x, y1, y2, color), referenceVerticalLine(canvas, x, y1, y2),
                   "drawVerticalLine");
      break;
    }
    case 2: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      const RgbColor color = consumeColor(input);
      canvas.setInk(GuardedScreen::word(color));
      requireMatch(drawLine(x1, y1, x2, y2, color), referenceLine(canvas, x1, y1, x2, y2),
                   "drawLine");
      break;
    }
    case 3: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      int cx1 = 7, cy1 = 7, cx2 = 7, cy2 = 7;
      const bool visible = clipLine(x1, y1, x2, y2, &cx1, &cy1, &cx2, &cy2);
      const ReferenceClip expected =
          referenceClipLine(screenWidth, screenHeight, {x1, y1, x2, y2});
      const ReferenceSegment& e = expected.segment;
      require(visible == expected.visible && cx1 == e.x1 && cy1 == e.y1 && cx2 == e.x2 &&
                  cy2 == e.y2,
              "clipLine gives the reference's result and end points");
      if (!visible) break;
      // The clipped segment is always drawable.
      const RgbColor color = consumeColor(input);
      canvas.setInk(GuardedScreen::word(color));
      require(referenceLine(canvas, cx1, cy1, cx2, cy2), "the reference draws a clipped line");
      requireMatch(drawLine(cx1, cy1, cx2, cy2, color), true, "drawLine of a clipped segment");
      break;
    }
    case 4: {
      const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
      const RgbColor color = consumeColor(input);
      canvas.setInk(GuardedScreen::word(color));
      requireMatch(fillRect(x1, y1, x2, y2, color), referenceFillRect(canvas, x1, y1, x2, y2),
                   "fillRect");
      break;
    }
    case 5: {
      const int xc = coordinate(), yc = coordinate(), r = coordinate();
      const RgbColor color = consumeColor(input);
      canvas.setInk(GuardedScreen::word(color));
      // A circle that passes the fit test has a radius of at most half the
      // screen, so the reference never walks far.
      requireMatch(drawCircle(xc, yc, r, color), referenceCircle(canvas, xc, yc, r),
                   "drawCircle");
      break;
    }
    case 6: {
      const Disk disk = consumeDisk(input, span);
      const RgbColor color = consumeColor(input);
      const std::uint32_t ink = GuardedScreen::word(color);
      canvas.setInk(ink);
      const bool drawn = drawDisk(disk.xc, disk.yc, disk.r, color);
      if (disk.r <= walkableRadius) {
        requireMatch(drawn, referenceDisk(canvas, disk.xc, disk.yc, disk.r), "drawDisk");
        break;
      }
      // Beyond the walkable radii: the bounding box test decides, and only ink is drawn.
      const std::int64_t xc = disk.xc, yc = disk.yc, r = disk.r;
      require(drawn == (xc + r >= 0 && xc - r < screenWidth && yc + r >= 0 && yc - r < screenHeight),
              "drawDisk draws when its bounding box reaches the screen");
      if (alpha == 255) require(screen.matchesCanvasOrInk(ink), "a huge disk draws only its colour");
      screen.copyToCanvas();
      break;
    }
    case 7: {
      blendEachPlot();
      const int x = coordinate(), y = coordinate();
      const RgbColor foreground = consumeColor(input);
      const bool withBackground = input.ConsumeBool();
      const RgbColor background = consumeColor(input);
      const int minLength = input.ConsumeIntegralInRange(-4, 20);
      const std::string text = consumeText(input);
      const int cursor =
          printText(text.c_str(), x, y, foreground, withBackground, background, minLength);
      const int expected =
          referenceText(canvas, text.c_str(), x, y, GuardedScreen::word(foreground),
                        withBackground, GuardedScreen::word(background), minLength);
      require(cursor == expected, "printText returns the reference's cursor code");
      requireMatch(true, true, "printText");
      break;
    }
    case 8: {
      blendEachPlot();
      const unsigned char code = input.ConsumeIntegral<unsigned char>();
      const int x = coordinate(), y = coordinate();
      const RgbColor foreground = consumeColor(input);
      const bool withBackground = input.ConsumeBool();
      const RgbColor background = consumeColor(input);
      require(printChar(code, x, y, foreground, withBackground, background) == 1,
              "printChar returns 1");
      referenceGlyph(canvas, code, x, y, GuardedScreen::word(foreground), withBackground,
                     GuardedScreen::word(background));
      requireMatch(true, true, "printChar");
      break;
    }
    case 9: {
      const int x = coordinate(), y = coordinate();
      const RgbColor color = consumeColor(input);
      setPixel(x, y, color);
      canvas.setInk(GuardedScreen::word(color));
      canvas.plotWrapped(x, y);
      requireMatch(true, true, "setPixel");
      const RgbColor read = getPixel(x, y);
      const std::uint32_t written = canvas.row(wrapped(y, screenHeight))[wrapped(x, screenWidth)];
      require(GuardedScreen::word(read) == written && read.r >= 0 &&
                  read.r <= 255 && read.g >= 0 && read.g <= 255 && read.b >= 0 && read.b <= 255,
              "getPixel reads back the pixel setPixel wrote");
      break;
    }
    case 10: {
      blendEachPlot();
      const std::string text = consumeText(input);
      const int x = coordinate(), y = coordinate();
      const RgbColor color = consumeColor(input);
      const int scale = consumeScale(input);
      const bool expected = referenceTextScaled(canvas, text.c_str(), x, y, GuardedScreen::word(color), scale);
      requireMatch(printTextScaled(text.c_str(), x, y, color, scale), expected, "printTextScaled");
      break;
    }
    default: {
      blendEachPlot();
      const int value = consumeInt(input, 1000);
      const int x = coordinate(), y = coordinate();
      const RgbColor foreground = consumeColor(input);
      const bool withBackground = input.ConsumeBool();
      const RgbColor background = consumeColor(input);
      const bool signCell = input.ConsumeBool();
      const int minLength = input.ConsumeIntegralInRange(-4, 16);
      const std::uint32_t ink = GuardedScreen::word(foreground);
      const std::uint32_t paper = GuardedScreen::word(background);
      if (input.ConsumeBool()) {
        const int cursor =
            printInt(value, x, y, foreground, withBackground, background, signCell, minLength);
        require(cursor == referenceInt(canvas, value, x, y, ink, withBackground, paper, signCell,
                                       minLength),
                "printInt returns the reference's cursor code");
        requireMatch(true, true, "printInt");
      } else {
        const auto unsignedValue = static_cast<std::uint32_t>(value);
        const int cursor = printUnsigned(unsignedValue, x, y, foreground, withBackground,
                                         background, signCell, minLength);
        require(cursor == referenceUnsigned(canvas, unsignedValue, x, y, ink, withBackground,
                                            paper, signCell, minLength),
                "printUnsigned returns the reference's cursor code");
        requireMatch(true, true, "printUnsigned");
      }
      break;
    }
  }
  setDrawAlpha(255);
  canvas.setBlend(255);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(1, fuzzScreenWidth);
  const int height = input.ConsumeIntegralInRange(1, fuzzScreenHeight);
  screen.open(width, height, input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF);
  // Any path the pen's fills and blends can take; one this processor lacks leaves the path as it was.
  framework::detail::setSimdPath(input.PickValueInArray(framework::detail::allSimdPaths));
  for (int calls = 0; calls < 16 && input.remaining_bytes() > 0; ++calls) {
    drawOne(input);
    require(screen.guardsStand(), "nothing is written outside the screen");
  }
  screen.close();
  return 0;
}
