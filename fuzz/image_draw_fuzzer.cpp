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
#include "framework/image/detail/image_paths.h"
#include "fuzz_support.h"

namespace {

// Words around the screen on every side, holding a value that no drawn word
// has (its top byte is set).
constexpr int guard = 4;
constexpr Uint32 guardWord = 0xDEADBEEF;

// A screen of width x height pixels in the middle of a larger buffer, swapped
// in for the video surface.
class GuardedScreen {
 public:
  GuardedScreen(int width, int height, FuzzedDataProvider& input)
      : width_(width), height_(height), stride_(width + 2 * guard),
        words_(static_cast<std::size_t>(stride_) * (height + 2 * guard), guardWord) {
    surface_ = SDL_CreateRGBSurfaceFrom(origin(), width, height, 32, stride_ * 4, 0xFF0000, 0xFF00, 0xFF, 0);
    require(surface_ != nullptr, "the guarded screen surface is created");
    // A background from the input, top bytes included: skipped and fully
    // transparent pixels must leave them.
    const Uint32 seed = input.ConsumeIntegral<Uint32>();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) origin()[y * stride_ + x] = (seed + 2654435761u * (y * width + x)) & 0xC3FFFFFF;
    expected_ = words_;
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

  Uint32* origin() { return words_.data() + guard * stride_ + guard; }

  // The screen's words, row-major, into screen.
  void read(ReferenceScreen& screen) {
    screen.width = width_;
    screen.height = height_;
    screen.words.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      std::memcpy(&screen.words[static_cast<std::size_t>(y) * width_], origin() + y * stride_, width_ * 4);
  }

  // True when the whole buffer holds the words of screen inside guards that
  // still stand: compared with a copy whose guards were never touched.
  bool holds(const ReferenceScreen& screen) {
    for (int y = 0; y < height_; ++y)
      std::memcpy(&expected_[static_cast<std::size_t>(y + guard) * stride_ + guard],
                  &screen.words[static_cast<std::size_t>(y) * width_], width_ * 4);
    return std::memcmp(words_.data(), expected_.data(), words_.size() * 4) == 0;
  }

 private:
  int width_, height_, stride_;
  std::vector<Uint32> words_;
  std::vector<Uint32> expected_;
  SDL_Surface* surface_;
};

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
  GuardedScreen screen(screenW, screenH, input);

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
  using framework::detail::ImagePath;
  framework::detail::setImagePath(input.PickValueInArray({ImagePath::plain, ImagePath::sse2, ImagePath::avx2}));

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
    screen.read(expected);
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
    require(screen.holds(expected), "the screen equals the reference model, and nothing is written outside it");
  }
  return 0;
}
