// Colour conversions with any channel values, printReal with any double and
// count of decimals (judged against the number reference on a guarded
// screen), and camera projection on cameras built from any vectors,
// NaNs and infinities included: no undefined behaviour, and the results that
// are defined for such input hold.
#include <cstdint>
#include <cstdlib>

#include "framework/framework.h"
#include "fuzz_support.h"
#include "tests/reference/guarded_screen.h"
#include "tests/reference/text_reference.h"

using namespace framework::detail;

namespace {

GuardedScreen screen;

bool inByteRange(std::int32_t value) { return value >= 0 && value <= 255; }

// Three fields of any 32-bit values, or, half the time, of 0-255.
void consumeFields(FuzzedDataProvider& input, std::int32_t& a, std::int32_t& b, std::int32_t& c) {
  if (input.ConsumeBool()) {
    a = input.ConsumeIntegralInRange(0, 255);
    b = input.ConsumeIntegralInRange(0, 255);
    c = input.ConsumeIntegralInRange(0, 255);
  } else {
    a = consumeInt(input, 1000);
    b = consumeInt(input, 1000);
    c = consumeInt(input, 1000);
  }
}

// Fields inside 0-255 convert to fields inside 0-255.
void convertColors(FuzzedDataProvider& input) {
  std::int32_t a, b, c;
  consumeFields(input, a, b, c);
  const bool inRange = inByteRange(a) && inByteRange(b) && inByteRange(c);
  auto requireInRange = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
    require(!inRange || (inByteRange(x) && inByteRange(y) && inByteRange(z)),
            "fields in 0-255 convert to fields in 0-255");
  };
  const RgbColor rgb = withFields<RgbColor>(a, b, c);
  const HslColor hsl = withFields<HslColor>(a, b, c);
  const HsvColor hsv = withFields<HsvColor>(a, b, c);
  const HslColor toHsl = rgbToHsl(rgb);
  requireInRange(toHsl.h, toHsl.s, toHsl.l);
  const HsvColor toHsv = rgbToHsv(rgb);
  requireInRange(toHsv.h, toHsv.s, toHsv.v);
  const RgbColor fromHsl = hslToRgb(hsl);
  requireInRange(fromHsl.r, fromHsl.g, fromHsl.b);
  const RgbColor fromHsv = hsvToRgb(hsv);
  requireInRange(fromHsv.r, fromHsv.g, fromHsv.b);
}

void printReals(FuzzedDataProvider& input) {
  const double value = consumeDouble(input);
  const int decimals = consumeInt(input, 20);
  const int x = consumeInt(input, 200);
  const int y = consumeInt(input, 200);
  const bool withBackground = input.ConsumeBool();
  const bool signCell = input.ConsumeBool();
  // The padding is bounded only to keep each run short: a few wraps of the screen.
  const int minLength = input.ConsumeIntegralInRange(-8, 64);
  const RgbColor foreground(255, 255, 255), background(0, 0, 40);
  const int cursor = printReal(value, decimals, x, y, foreground, withBackground, background,
                               signCell, minLength);
  const int expected = referenceReal(screen.canvas(), value, decimals, x, y,
                                     GuardedScreen::word(foreground), withBackground,
                                     GuardedScreen::word(background), signCell, minLength);
  require(cursor == expected, "printReal returns the reference's cursor code");
  require(screen.matchesCanvas(), "printReal draws the reference's pixels");
  require(screen.guardsStand(), "nothing is written outside the screen");
}

Vector3D consumeVector(FuzzedDataProvider& input) {
  const double x = consumeDouble(input);
  const double y = consumeDouble(input);
  return Vector3D(x, y, consumeDouble(input));
}

// A visible point lies on the screen at least nearClip deep, and the three
// ways of projecting it agree.
void projectPoints(FuzzedDataProvider& input) {
  const Vector3D position = consumeVector(input);
  const Vector3D planeU = consumeVector(input);
  const Vector3D planeV = consumeVector(input);
  const Vector3D direction = consumeVector(input);
  const double nearClip = consumeDouble(input);
  const Camera camera(position.x, position.y, position.z, planeU.x, planeU.y, planeU.z, planeV.x,
                      planeV.y, planeV.z, direction.x, direction.y, direction.z, nearClip,
                      consumeDouble(input));
  const Vector3D point = consumeVector(input);
  int x = 0, y = 0;
  double depth = 0.0;
  const bool visible = camera.project(point, x, y, depth);
  require(!visible || (insideScreen(x, y) && nearClip <= depth),
          "a visible point lies on the screen at least nearClip deep");
  int x3 = 0, y3 = 0;
  require(camera.project(point, x3, y3) == visible && x3 == x && y3 == y,
          "project without depth gives the same result");
  int cx = 0, cy = 0;
  const bool inCameraSpace =
      camera.projectCameraSpace(camera.toCameraSpace(point - position), cx, cy);
  require(inCameraSpace == visible && cx == x && cy == y,
          "projectCameraSpace of the camera coordinates gives the same result");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Small, so that printing pads and wraps within a few cells.
  screen.open(fuzzScreenWidth, fuzzScreenHeight, 0);
  for (int calls = 0; calls < 8 && input.remaining_bytes() > 0; ++calls) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0:
        convertColors(input);
        break;
      case 1:
        printReals(input);
        break;
      default:
        projectPoints(input);
        break;
    }
  }
  screen.close();
  return 0;
}
