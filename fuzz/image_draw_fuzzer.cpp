// Image drawing with images, parts and positions of any size and value, all
// three blends, on a small screen of a size taken from the input: after every
// call the whole screen equals the plain reference model, the result says
// whether anything landed, and nothing is written outside the screen.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "../tests/reference/image_reference.h"
#include "framework/framework.h"
#include "framework/display/detail/simd_paths.h"
#include "fuzz_support.h"
#include "tests/reference/guarded_screen.h"

namespace {

// A background from the input, top bytes included: skipped and fully
// transparent pixels must leave them.
void fillBackground(GuardedScreen& screen, FuzzedDataProvider& input) {
  const Uint32 seed = input.ConsumeIntegral<Uint32>();
  ReferenceCanvas& canvas = screen.canvas();
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      canvas.row(y)[x] = (seed + 2654435761u * static_cast<Uint32>(y * canvas.width() + x)) & 0xC3FFFFFF;
  screen.copyFromCanvas();
}

// The screen's words, row-major, into model.
void read(const GuardedScreen& screen, ReferenceScreen& model) {
  model.width = screenWidth;
  model.height = screenHeight;
  model.words.resize(static_cast<std::size_t>(screenWidth) * screenHeight);
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) model.words[static_cast<std::size_t>(y) * screenWidth + x] = screen.pixel(x, y);
}

// True when the screen holds the model's words inside guards that still stand.
bool holds(GuardedScreen& screen, const ReferenceScreen& model) {
  ReferenceCanvas& canvas = screen.canvas();
  for (int y = 0; y < model.height; ++y)
    std::memcpy(canvas.row(y), &model.words[static_cast<std::size_t>(y) * model.width], sizeof(Uint32) * model.width);
  return screen.matchesCanvas() && screen.guardsStand();
}

// A size: mostly small, sometimes 0, negative or extreme.
int consumeSize(FuzzedDataProvider& input, int largest) {
  if (input.ConsumeIntegralInRange(0, 7) != 0) return input.ConsumeIntegralInRange(1, largest);
  return consumeInt(input, largest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int screenW = input.ConsumeIntegralInRange(1, 32);
  const int screenH = input.ConsumeIntegralInRange(1, 24);
  GuardedScreen screen(screenW, screenH, 0);
  fillBackground(screen, input);

  const int width = input.ConsumeIntegralInRange(1, 24);
  const int height = input.ConsumeIntegralInRange(1, 24);
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(width) * height);
  // Alpha and colour from a few input bytes per pixel, so that runs of
  // opaque, transparent and keyed pixels are easy to reach.
  static const std::uint32_t alphas[] = {0, 255, 1, 128, 254};
  const std::uint32_t keyColour = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
  for (std::int32_t& pixel : pixels) {
    const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
    const std::uint32_t alpha = choice % 8 < 5 ? alphas[choice % 8] : input.ConsumeIntegral<std::uint8_t>();
    const std::uint32_t colour = choice / 8 % 4 == 0 ? keyColour : input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    pixel = static_cast<std::int32_t>(alpha << 24 | colour);
  }
  const RgbColor key = input.ConsumeBool() ? intToRgb(keyColour) : consumeColor(input);
  // Any path the dispatch can take; one this processor lacks leaves the path as it was.
  framework::detail::setSimdPath(input.PickValueInArray(framework::detail::allSimdPaths));

  for (int calls = 0; calls < 4 && input.remaining_bytes() > 0; ++calls) {
    const int span = 2 * (width + height + screenW + screenH);
    const ImageBlend blend = input.PickValueInArray({ImageBlend::opaque, ImageBlend::keyed, ImageBlend::alpha});
    const bool whole = input.ConsumeBool();
    // The image's own size, or a claimed one up to it (a smaller image in the
    // same array); never more than the array holds.
    const int drawnWidth = input.ConsumeBool() ? width : consumeSize(input, width);
    const int drawnHeight = drawnWidth > 0 && drawnWidth <= width && input.ConsumeBool()
                                ? consumeSize(input, height)
                                : height;
    if (drawnWidth > width || (drawnWidth > 0 && drawnHeight > 0 &&
                               static_cast<std::int64_t>(drawnWidth) * drawnHeight > static_cast<std::int64_t>(pixels.size())))
      continue;
    const int partX = whole ? 0 : consumeInt(input, span);
    const int partY = whole ? 0 : consumeInt(input, span);
    const int partWidth = whole ? drawnWidth : consumeInt(input, span);
    const int partHeight = whole ? drawnHeight : consumeInt(input, span);
    const int x = consumeInt(input, span), y = consumeInt(input, span);

    ReferenceScreen expected;
    read(screen, expected);
    const bool expectedResult = referenceDrawImagePart(expected, pixels.data(), drawnWidth, drawnHeight, partX,
                                                       partY, partWidth, partHeight, x, y, blend, key);
    bool result;
    if (!whole) {
      result = drawImagePart(pixels.data(), drawnWidth, drawnHeight, partX, partY, partWidth, partHeight, x, y,
                             blend, key);
    } else if (blend == ImageBlend::opaque) {
      result = drawImage(pixels.data(), drawnWidth, drawnHeight, x, y);
    } else if (blend == ImageBlend::keyed) {
      result = drawImageKeyed(pixels.data(), drawnWidth, drawnHeight, x, y, key);
    } else {
      result = drawImageBlended(pixels.data(), drawnWidth, drawnHeight, x, y);
    }
    require(result == expectedResult, "the result says whether any pixel landed on the screen");
    require(holds(screen, expected), "the screen equals the reference model, and nothing is written outside it");
  }
  return 0;
}
