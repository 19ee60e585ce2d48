// Canvases of sizes taken from the input as draw targets: each routine, with
// arguments of any value, is called on the guarded screen and on a canvas of
// the same size, and must return the same and leave the same colour in every
// word with alpha 255. Blends on a canvas of any alpha are judged against
// the reference "over" rule, and canvases drawn through a second canvas
// (nested targets) must land where the reference puts them.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/canvas/detail/canvas_words.h"
#include "framework/framework.h"
#include "fuzz_support.h"
#include "tests/reference/guarded_screen.h"
#include "tests/reference/image_reference.h"

using framework::detail::CanvasWords;

namespace {

GuardedScreen screen;

// A routine's name, and a call of it that returns what it returned.
struct Call {
  const char* name;
  std::function<long long()> run;
};

struct Picture {
  int width, height;
  std::vector<std::int32_t> pixels;  // Column-major
};

// A small image of words from the input, any alpha; wide enough for 16-word runs.
Picture consumePicture(FuzzedDataProvider& input) {
  Picture picture{input.ConsumeIntegralInRange(1, 20), input.ConsumeIntegralInRange(1, 6), {}};
  for (int i = 0; i < picture.width * picture.height; ++i) picture.pixels.push_back(input.ConsumeIntegral<std::int32_t>());
  return picture;
}

ImageBlend consumeBlend(FuzzedDataProvider& input) {
  return input.PickValueInArray({ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha});
}

// One routine with its arguments from the input, as a call that can be made on any target.
Call consumeCall(FuzzedDataProvider& input) {
  const int span = 3 * (screenWidth > screenHeight ? screenWidth : screenHeight);
  auto c = [&] { return consumeInt(input, span); };
  const RgbColor color = consumeColor(input);
  switch (input.ConsumeIntegralInRange(0, 17)) {
    case 0: {
      const int x = c(), y = c();
      return {"setPixel", [=] { setPixel(x, y, color); return rgbToInt(getPixel(y, x)) * 1LL; }};
    }
    case 1: {
      // 8-bit channels: the screen keeps the carries of wider ones in its words' top byte, which
      // a later floodFill compares, where a canvas keeps alpha 255.
      const RgbColor clear(color.r & 0xFF, color.g & 0xFF, color.b & 0xFF);
      return {"clearScreen", [=] { clearScreen(clear); return 0LL; }};
    }
    case 2: { const int y = c(), a = c(), b = c(); return {"drawHorizontalLine", [=] { return 1LL * drawHorizontalLine(y, a, b, color); }}; }
    case 3: { const int x = c(), a = c(), b = c(); return {"drawVerticalLine", [=] { return 1LL * drawVerticalLine(x, a, b, color); }}; }
    case 4: { const int a = c(), b = c(), d = c(), e = c(); return {"drawLine", [=] { return 1LL * drawLine(a, b, d, e, color); }}; }
    case 5: { const int a = c(), b = c(), d = c(), e = c(); return {"fillRect", [=] { return 1LL * fillRect(a, b, d, e, color); }}; }
    case 6: { const int a = c(), b = c(), r = c(); return {"drawCircle", [=] { return 1LL * drawCircle(a, b, r, color); }}; }
    case 7: {
      const int a = c(), b = c(), r = input.ConsumeIntegralInRange(-2, 4 * span);
      return {"drawDisk", [=] { return 1LL * drawDisk(a, b, r, color); }};
    }
    case 8: {
      const int a = c(), b = c(), d = c(), e = c(), f = c(), g = c();
      const bool filled = input.ConsumeBool();
      return {"triangles", [=] { return 1LL * (filled ? fillTriangle(a, b, d, e, f, g, color) : drawTriangle(a, b, d, e, f, g, color)); }};
    }
    case 9: {
      const int a = c(), b = c(), rx = input.ConsumeIntegralInRange(-2, span), ry = input.ConsumeIntegralInRange(-2, span);
      const bool filled = input.ConsumeBool();
      return {"ellipses", [=] { return 1LL * (filled ? fillEllipse(a, b, rx, ry, color) : drawEllipse(a, b, rx, ry, color)); }};
    }
    case 10: { const int x = c(), y = c(); return {"floodFill", [=] { return 1LL * floodFill(x, y, color); }}; }
    case 11: { const int a = c(), b = c(), d = c(), e = c(); return {"drawLineClipped", [=] { return 1LL * drawLineClipped(a, b, d, e, color); }}; }
    case 12: { const int a = c(), b = c(), d = c(), e = c(); return {"fillRectClipped", [=] { return 1LL * fillRectClipped(a, b, d, e, color); }}; }
    case 13: { const int a = c(), b = c(), r = c(); return {"drawCircleClipped", [=] { return 1LL * drawCircleClipped(a, b, r, color); }}; }
    case 14: {
      const int x = c(), y = c(), alpha = consumeInt(input, 300);
      return {"setPixelBlended", [=] { setPixelBlended(x, y, color, alpha); return 0LL; }};
    }
    case 15: {
      std::string text = input.ConsumeRandomLengthString(8);
      text = text.substr(0, text.find('\0'));
      const int x = c(), y = c();
      const bool withBackground = input.ConsumeBool();
      const RgbColor background = consumeColor(input);
      return {"printText", [=] { return 1LL * printText(text.c_str(), x, y, color, withBackground, background, 0); }};
    }
    case 16: {
      const Picture picture = consumePicture(input);
      const int px = c(), py = c(), pw = c(), ph = c(), x = c(), y = c();
      const ImageBlend blend = consumeBlend(input);
      return {"drawImagePart", [=] {
        return 1LL * drawImagePart(picture.pixels.data(), picture.width, picture.height, px, py, pw, ph, x, y, blend, color);
      }};
    }
    default: {
      const Picture picture = consumePicture(input);
      auto source = std::make_shared<Canvas>(canvasFromImage(picture.pixels.data(), picture.width, picture.height));
      const int px = c(), py = c(), pw = c(), ph = c(), x = c(), y = c();
      const ImageBlend blend = consumeBlend(input);
      return {"drawCanvasPart", [=] { return 1LL * drawCanvasPart(*source, px, py, pw, ph, x, y, blend, color); }};
    }
  }
}

void requireSameAsScreen(const Canvas& canvas, bool opaque) {
  for (int y = 0; y < canvas.height(); ++y) {
    const std::uint32_t* row = CanvasWords::row(canvas, y);
    for (int x = 0; x < canvas.width(); ++x) {
      if ((row[x] & 0xFFFFFF) != (screen.pixel(x, y) & 0xFFFFFF))
        std::fprintf(stderr, "(%d, %d): %08x on the canvas, %08x on the screen\n", x, y, row[x], screen.pixel(x, y));
      require((row[x] & 0xFFFFFF) == (screen.pixel(x, y) & 0xFFFFFF), "the canvas holds the screen's colours");
      if (opaque) require(row[x] >> 24 == 255, "every word of an opaque canvas stays opaque");
    }
  }
}

// The same calls on the screen and on an opaque canvas of its size.
void compareWithScreen(FuzzedDataProvider& input, Canvas& canvas) {
  for (int calls = input.ConsumeIntegralInRange(1, 6); calls > 0 && input.remaining_bytes() > 0; --calls) {
    const Call call = consumeCall(input);
    const long long onScreen = call.run();
    setDrawTarget(&canvas);
    const long long onCanvas = call.run();
    setDrawTarget(nullptr);
    if (onScreen != onCanvas) std::fprintf(stderr, "%s: %lld on the screen, %lld on the canvas\n", call.name, onScreen, onCanvas);
    require(onScreen == onCanvas, "a routine returns on a canvas what it returns on the screen");
    require(screen.guardsStand(), "nothing is written outside the screen");
    requireSameAsScreen(canvas, true);
  }
}

// Images and canvases blended onto a canvas of words from the input, and
// drawn through a second canvas, against the reference.
void compareBlends(FuzzedDataProvider& input, Canvas& canvas) {
  ReferenceScreen expected{canvas.width(), canvas.height(), {}, true};
  std::uint32_t* words = CanvasWords::words(canvas);
  for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
    words[i] = input.ConsumeIntegral<std::uint32_t>();
    expected.words.push_back(words[i]);
  }
  const Picture picture = consumePicture(input);
  const int x = consumeInt(input, 2 * canvas.width()), y = consumeInt(input, 2 * canvas.height());
  const ImageBlend blend = consumeBlend(input);
  const RgbColor key = consumeColor(input);
  const bool landed = referenceDrawImagePart(expected, picture.pixels.data(), picture.width, picture.height, 0, 0,
                                             picture.width, picture.height, x, y, blend, key);
  // Straight onto the canvas, or first into a canvas of the picture's size that then goes on.
  bool drawn;
  setDrawTarget(&canvas);
  if (input.ConsumeBool()) {
    drawn = drawImagePart(picture.pixels.data(), picture.width, picture.height, 0, 0, picture.width, picture.height, x,
                          y, blend, key);
  } else {
    Canvas layer(picture.width, picture.height);
    setDrawTarget(&layer);
    require(drawImage(picture.pixels.data(), picture.width, picture.height, 0, 0), "an image fills a canvas of its size");
    // The layer holds the colours opaque; the picture's own alpha goes back in for the blend.
    std::uint32_t* layerWords = CanvasWords::words(layer);
    for (int u = 0; u < picture.width; ++u)
      for (int v = 0; v < picture.height; ++v) {
        std::uint32_t& word = layerWords[v * picture.width + u];
        require(word >> 24 == 255, "an opaque image is stored with alpha 255");
        word = static_cast<std::uint32_t>(picture.pixels[static_cast<std::size_t>(u * picture.height + v)]);
      }
    setDrawTarget(&canvas);
    drawn = drawCanvas(layer, x, y, blend, key);
  }
  setDrawTarget(nullptr);
  require(drawn == landed, "a blend lands where the reference's does");
  for (int i = 0; i < canvas.width() * canvas.height(); ++i)
    require(words[i] == expected.words[static_cast<std::size_t>(i)], "the canvas holds the reference's words");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(-2, fuzzScreenWidth);
  const int height = input.ConsumeIntegralInRange(-2, fuzzScreenHeight);
  Canvas canvas(width, height);
  if (width <= 0 || height <= 0) {
    require(canvas.empty(), "a size of 0 or below gives an empty canvas");
    setDrawTarget(&canvas);
    require(screenWidth == 0 && screenHeight == 0, "an empty target has no pixels");
    consumeCall(input).run();
    setDrawTarget(nullptr);
    return 0;
  }
  const std::uint32_t background = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
  screen.open(width, height, background);
  fillCanvas(canvas, intToRgb(background), 255);
  if (input.ConsumeBool()) {
    compareWithScreen(input, canvas);
  } else {
    compareBlends(input, canvas);
  }
  screen.close();
  return 0;
}
