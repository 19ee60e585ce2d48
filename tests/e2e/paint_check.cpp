// Replays what the paint example printed up to "saved painting.png" on a white
// canvas of its own and compares the saved file with it, word for word; also
// writes the expected picture as raw RGBA bytes for a second reader to match.
//   paint_check PRINTED_LINES SAVED_PNG EXPECTED_RGBA
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

// Carries out one printed line and returns true only when its first word is "saved", which ends
// the loop in main. Figures go to the current draw target, so main must set that first. A "colour"
// line draws nothing; it changes the caller's colour for the figures that follow.
bool replay(const std::string& line, RgbColor& colour) {
  std::istringstream words(line);
  std::string name;
  int a = 0, b = 0, c = 0, d = 0;
  // Numbers a line lacks stay 0: "fill 5 9" gives a=5, b=9, c=0, d=0.
  words >> name >> a >> b >> c >> d;
  if (name == "colour") colour = RgbColor(a, b, c);
  if (name == "line" || name == "pencil") drawLineClipped(a, b, c, d, colour);
  // The corners may come in any order: "rect 50 40 10 20" fills from 10,20 to 50,40.
  if (name == "rect") fillRectClipped(std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d), colour);
  if (name == "ellipse") drawEllipse(a, b, c, d, colour);
  if (name == "fill") floodFill(a, b, colour);
  if (name == "cleared") clearScreen(RgbColor(255, 255, 255));
  return name == "saved";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: paint_check PRINTED_LINES SAVED_PNG EXPECTED_RGBA\n");
    return 2;
  }
  Canvas expected(640, 400);
  fillCanvas(expected, RgbColor(255, 255, 255), 255);
  setDrawTarget(&expected);
  std::ifstream printed(argv[1]);
  RgbColor colour(0, 0, 0);
  bool saved = false;
  // Lines after the first "saved" are not read. An unreadable file ends the loop at once with
  // saved still false.
  for (std::string line; !saved && std::getline(printed, line);) saved = replay(line, colour);
  setDrawTarget(nullptr);
  if (!saved) {
    std::printf("the example never printed that it saved\n");
    return 1;
  }
  const Canvas file = loadCanvas(argv[2]);
  if (file.width() != 640 || file.height() != 400) {
    std::printf("%s is %d x %d: %s\n", argv[2], file.width(), file.height(), imageError());
    return 1;
  }
  std::vector<std::int32_t> want(640 * 400), got(640 * 400);
  canvasToImage(expected, want.data());
  canvasToImage(file, got.data());
  std::ofstream raw(argv[3], std::ios::binary);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) {
      // The image words run column by column, the raw file row by row: pixel (2, 3) is word 2 *
      // 400 + 3 = 803.
      const auto word = static_cast<std::uint32_t>(want[static_cast<std::size_t>(x * 400 + y)]);
      // Reorders 0xAARRGGBB to R, G, B, A: 0xFF102030 becomes 10 20 30 FF.
      const char bytes[] = {static_cast<char>(word >> 16), static_cast<char>(word >> 8), static_cast<char>(word),
                            static_cast<char>(word >> 24)};
      raw.write(bytes, 4);
    }
  int differing = 0;
  // Whole words are compared, so a difference in alpha alone counts too.
  for (std::size_t i = 0; i < want.size(); ++i) differing += want[i] != got[i];
  if (differing != 0) {
    std::printf("%d pixels of %s differ from the replayed figures\n", differing, argv[2]);
    return 1;
  }
  return 0;
}
