/*
 * Makes the benchmark figures from one seeded engine, within limits taken from the screen's size.
 * benchShapes builds the set on its first call and returns the same object afterwards, so the
 * screen must be open by then. Each random draw advances the shared engine, so adding or
 * reordering draws changes the figures made after them.
 */
#include "bench/shapes.h"

#include <random>

namespace {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // A whole number from low to high, both included.
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  Paint paint() {
    const int r = between(0, 255), g = between(0, 255), b = between(0, 255);
    return {RgbColor(r, g, b), static_cast<Uint32>(r) << 24 | static_cast<Uint32>(g) << 16 |
                                   static_cast<Uint32>(b) << 8 | 0xFFu};
  }

 private:
  std::mt19937 engine_;
};

Shapes makeShapes() {
  const int right = screenWidth - 1;
  const int bottom = screenHeight - 1;
  Dice dice(20240609);
  Shapes shapes;
  // The braces matter: their elements are evaluated left to right, which an ordinary argument list
  // would not guarantee, and so the draws keep their order.
  for (int i = 0; i < 4096; ++i) shapes.points.push_back({dice.between(0, right), dice.between(0, bottom), dice.paint()});
  for (int i = 0; i < 512; ++i) {
    shapes.rows.push_back({dice.between(0, bottom), dice.between(0, right), dice.between(0, right), dice.paint()});
    shapes.columns.push_back({dice.between(0, right), dice.between(0, bottom), dice.between(0, bottom), dice.paint()});
    shapes.lines.push_back({dice.between(0, right), dice.between(0, bottom), dice.between(0, right),
                            dice.between(0, bottom), dice.paint()});
  }
  for (int i = 0; i < 256; ++i) {
    const int x1 = dice.between(0, right), y1 = dice.between(0, bottom);
    shapes.boxes.push_back({x1, y1, dice.between(x1, right), dice.between(y1, bottom), dice.paint()});
  }
  for (int i = 0; i < 256; ++i) {
    // With 400 rows bottom is 399 and r at most 199, which still leaves centre rows 199 to 200.
    const int r = dice.between(0, bottom / 2);
    shapes.circles.push_back({dice.between(r, right - r), dice.between(r, bottom - r), r, dice.paint()});
  }
  for (int i = 0; i < 256; ++i) {
    shapes.disks.push_back({dice.between(0, right), dice.between(0, bottom), dice.between(1, 150), dice.paint()});
  }
  for (int i = 0; i < 256; ++i) {
    // Cells are 8 pixels wide: at 640 pixels x is at most 320, and 40 characters end at column
    // 639. The empty braces zero the text, which leaves its terminator in place.
    Label label{dice.between(0, screenWidth - 8 * labelLength), dice.between(0, screenHeight - 8), {}};
    for (int k = 0; k < labelLength; ++k) label.text[k] = static_cast<char>(dice.between(32, 126));
    shapes.labels.push_back(label);
  }
  return shapes;
}

}  // namespace

const Shapes& benchShapes() {
  static const Shapes shapes = makeShapes();
  return shapes;
}
