// Scaled and turned image drawing with images, positions, sizes, angles and scales of any
// value, all three blends, on the guarded screen: after every call the whole screen equals
// the plain reference loop, the result says whether anything landed, and no guard word moved.
#include <cstdint>
#include <vector>

#include "tests/reference/image_transform_reference.h"
#include "framework/framework.h"
#include "fuzz_support.h"
#include "tests/reference/guarded_screen.h"

namespace {

// The canvas's words as the reference model's screen, and back.
void canvasToModel(const ReferenceCanvas& canvas, ReferenceScreen& screen) {
  screen.width = canvas.width();
  screen.height = canvas.height();
  screen.words.clear();
  for (int y = 0; y < canvas.height(); ++y)
    screen.words.insert(screen.words.end(), canvas.row(y), canvas.row(y) + canvas.width());
}

void modelToCanvas(const ReferenceScreen& screen, ReferenceCanvas& canvas) {
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x)
      canvas.row(y)[x] = screen.words[static_cast<std::size_t>(y) * screen.width + x];
}

// A stretch: mostly within a few images of the screen, sometimes any int.
int consumeStretch(FuzzedDataProvider& input) {
  return input.ConsumeBool() ? input.ConsumeIntegralInRange(-80, 80) : consumeInt(input, 200);
}

// A scale: mostly between 1/8 and 8, sometimes any double.
double consumeTurnScale(FuzzedDataProvider& input) {
  return input.ConsumeBool() ? input.ConsumeFloatingPointInRange(0.125, 8.0) : consumeDouble(input);
}

// A centre coordinate: on the screen's pixel corners or centres, anywhere near it, or any double.
double consumeCentre(FuzzedDataProvider& input, int length) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return input.ConsumeIntegralInRange(-length, 2 * length) / 2.0;
    case 1:
      return input.ConsumeFloatingPointInRange(-2.0 * length, 3.0 * length);
    default:
      return consumeDouble(input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int screenW = input.ConsumeIntegralInRange(1, 40);
  const int screenH = input.ConsumeIntegralInRange(1, 30);
  GuardedScreen screen(screenW, screenH, 0);
  // A background of distinct words, top bytes included: skipped and fully transparent
  // pixels must leave them.
  const std::uint32_t seed = input.ConsumeIntegral<std::uint32_t>();
  for (int y = 0; y < screenH; ++y)
    for (int x = 0; x < screenW; ++x)
      screen.canvas().row(y)[x] = (seed + 2654435761u * static_cast<std::uint32_t>(y * screenW + x)) & 0xC3FFFFFF;
  screen.copyFromCanvas();

  const int width = input.ConsumeIntegralInRange(1, 20);
  const int height = input.ConsumeIntegralInRange(1, 20);
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(width) * height);
  static const std::uint32_t alphas[] = {0, 255, 1, 128, 254};
  const std::uint32_t keyColour = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
  for (std::int32_t& pixel : pixels) {
    const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
    const std::uint32_t alpha = alphas[choice % 5];
    const std::uint32_t colour = choice / 8 % 4 == 0 ? keyColour : input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    pixel = static_cast<std::int32_t>(alpha << 24 | colour);
  }
  const RgbColor key = input.ConsumeBool() ? intToRgb(keyColour) : consumeColor(input);

  ReferenceScreen model;
  for (int calls = 0; calls < 4 && input.remaining_bytes() > 0; ++calls) {
    const ImageBlend blend = input.PickValueInArray({ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha});
    canvasToModel(screen.canvas(), model);
    bool expected, result;
    if (input.ConsumeBool()) {
      const int span = 2 * (screenW + screenH);
      const int x = consumeInt(input, span), y = consumeInt(input, span);
      const int drawWidth = consumeStretch(input), drawHeight = consumeStretch(input);
      expected = referenceDrawImageScaled(model, pixels.data(), width, height, x, y, drawWidth, drawHeight, blend, key);
      result = drawImageScaled(pixels.data(), width, height, x, y, drawWidth, drawHeight, blend, key);
    } else {
      const double centerX = consumeCentre(input, screenW), centerY = consumeCentre(input, screenH);
      const double angle = input.ConsumeBool() ? input.ConsumeFloatingPointInRange(-7.0, 7.0) : consumeDouble(input);
      const double scale = consumeTurnScale(input);
      expected = referenceDrawImageRotated(model, pixels.data(), width, height, centerX, centerY, angle, scale,
                                           blend, key);
      result = drawImageRotated(pixels.data(), width, height, centerX, centerY, angle, scale, blend, key);
    }
    modelToCanvas(model, screen.canvas());
    require(result == expected, "the result says whether any pixel landed on the screen");
    require(screen.matchesCanvas(), "the screen equals the reference model");
    require(screen.guardsStand(), "nothing is written outside the screen");
  }
  return 0;
}
