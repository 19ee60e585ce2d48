/*
 * Checks rectangle outlines, thick lines, rounded rectangles and ellipse rings against the
 * reference definitions of their pixels. Four of the figures sit in a table that pairs a drawing
 * call with its reference, so one helper can run them all on the same argument lists. Ellipse
 * rings take a centre and radii instead of two corners and have a test of their own. The tests
 * build a GuardedScreen before they draw and ask it at the end whether anything was written
 * outside the screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../reference/wide_shapes_reference.h"
#include "drawing.h"

namespace {

// One call of a figure and its reference, on any arguments.
struct Figure {
  const char* name;
  // Takes a list of ints so that calls with different parameters share one type. The list must
  // have at least five values, although drawRect reads only the first four.
  std::function<bool(const std::vector<int>&)> draw;
  std::function<void(ReferenceGrid&, const std::vector<int>&)> reference;
};

const Figure figures[] = {
    {"drawRect", [](const std::vector<int>& a) { return drawRect(a[0], a[1], a[2], a[3], inkColor()); },
     [](ReferenceGrid& g, const std::vector<int>& a) { referenceDrawRect(g, a[0], a[1], a[2], a[3]); }},
    {"drawThickLine",
     [](const std::vector<int>& a) { return drawThickLine(a[0], a[1], a[2], a[3], a[4], inkColor()); },
     [](ReferenceGrid& g, const std::vector<int>& a) {
       // A width of 1 or less is defined as the plain line, so the thick reference is only asked
       // for widths of 2 and more.
       if (a[4] <= 1) return referenceLine(g, a[0], a[1], a[2], a[3]);
       referenceThickLine(g, a[0], a[1], a[2], a[3], a[4]);
     }},
    {"fillRoundedRect",
     [](const std::vector<int>& a) { return fillRoundedRect(a[0], a[1], a[2], a[3], a[4], inkColor()); },
     [](ReferenceGrid& g, const std::vector<int>& a) { referenceFillRoundedRect(g, a[0], a[1], a[2], a[3], a[4]); }},
    {"drawRoundedRect",
     [](const std::vector<int>& a) { return drawRoundedRect(a[0], a[1], a[2], a[3], a[4], inkColor()); },
     [](ReferenceGrid& g, const std::vector<int>& a) { referenceDrawRoundedRect(g, a[0], a[1], a[2], a[3], a[4]); }},
};

// Compares a figure with its reference on the whole screen: the same pixels, and a result
// that says whether any landed; nothing written outside the screen.
void expectMatches(const Figure& figure, const std::vector<int>& a) {
  // The helper compares pixels and result only. Writes outside the screen are left to the guards
  // that the calling test holds.
  const PixelSet expected = referencePixels([&](ReferenceGrid& grid) { figure.reference(grid, a); });
  const Drawing drawn = drawOnClearScreen([&] { return figure.draw(a); });
  // Spells out the call for the failure message, for example "drawRect 50 60 90 60 3".
  std::string call = figure.name;
  for (const int value : a) call += " " + std::to_string(value);
  // EXPECT is used so that one mismatch does not hide those of the other figures and cases.
  EXPECT_EQ(drawn.pixels, expected) << call;
  EXPECT_EQ(drawn.result, !expected.empty()) << call;
}

TEST(WideShapes, MatchTheirDefinitionsAtEveryEdgeCornerAndNearTheIntLimits) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  // Short names for the right and bottom limits, which let the cases below straddle each side and
  // corner of the screen.
  const int w = screenWidth, h = screenHeight;
  // Corners (and end points) of figures of every placement; the fifth value is a width or a radius.
  const std::vector<std::vector<int>> cases = {
      {100, 100, 140, 130, 0},   {140, 130, 100, 100, 5},  {50, 60, 50, 90, 3},    {50, 60, 90, 60, 3},
      {70, 70, 70, 70, 4},       {-10, 20, 30, 60, 8},     {w - 20, 30, w + 40, 80, 8},
      {200, -15, 260, 25, 12},   {200, h - 10, 260, h + 30, 12}, {-20, -20, 25, 25, 9},
      {w - 25, -20, w + 20, 25, 9}, {-20, h - 25, 25, h + 20, 9}, {w - 25, h - 25, w + 20, h + 20, 9},
      {-50, -50, w + 50, h + 50, 30}, {10, 10, 11, 300, 100},  {10, 10, 300, 13, 100},
      {300, 200, 305, 205, 2},   {300, 200, 306, 206, 3},  {300, 200, 300, 260, 30},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 7}, {INT_MIN, 100, INT_MAX, 120, 11},
      {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX, 3}, {INT_MIN, INT_MIN, INT_MIN + 9, INT_MIN + 9, 2},
      {-1000, 50, 2000, 60, 1},  {30, 40, 500, 300, -4},   {500, 30, 40, 380, 16},
      // Two rows high or two columns wide: the corner centres cross.
      {2, 19, 54, 20, 10},       {100, 50, 101, 200, 10},  {-3, 0, 3, 1, 5},
  };
  // Every list goes to every figure, so the fifth value is a width for the thick line and a radius
  // for the rounded shapes. A value of -4 thus tests a thin line and a negative radius at once. In
  // the case from (2, 19) to (54, 20), a full radius of 10 would put the upper corner centres on
  // row 29 and the lower ones on row 10.
  for (const Figure& figure : figures)
    for (const std::vector<int>& a : cases) expectMatches(figure, a);
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

TEST(WideShapes, MatchTheirDefinitionsOnSeededFigures) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(2424);
  for (int i = 0; i < 60; ++i) {
    // The values are drawn from left to right, as the braces guarantee, so the seed fixes every
    // figure. The range of the last one includes zero and negative widths and radii.
    const std::vector<int> a = {between(random, -80, 720), between(random, -80, 480), between(random, -80, 720),
                                between(random, -80, 480), between(random, -3, 60)};
    for (const Figure& figure : figures) expectMatches(figure, a);
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

TEST(WideShapes, EllipseRingsAreTheOuterFillWithoutTheInner) {
  const GuardedScreen guarded(screenWidth, screenHeight, 0);
  std::mt19937 random(2425);
  // Each list is the centre, the two radii and the ring's width. The rows include widths of 0 and
  // -3, a width of 50 that exceeds both radii, a negative radius, radii of zero, and a centre at
  // INT_MAX where adding a radius would not fit in an int.
  const std::vector<std::vector<int>> cases = {
      {320, 200, 100, 60, 10}, {320, 200, 30, 1, 1}, {320, 200, 30, 1, 2}, {0, 0, 40, 30, 5},
      {639, 399, 40, 30, 50},  {320, 200, 5, 5, 0},  {320, 200, 5, 5, -3}, {320, 200, 0, 0, 1},
      {-30, 200, 40, 20, 3},   {320, 200, -1, 5, 2}, {INT_MAX, 200, 10, 10, 2}};
  // The fixed cases come first and the random ones are added behind them, so both go through the
  // same loop and checks.
  std::vector<std::vector<int>> all = cases;
  for (int i = 0; i < 40; ++i)
    all.push_back({between(random, -60, 700), between(random, -60, 460), between(random, 0, 200),
                   between(random, 0, 200), between(random, -2, 80)});
  for (const std::vector<int>& a : all) {
    const PixelSet expected =
        referencePixels([&](ReferenceGrid& grid) { referenceEllipseRing(grid, a[0], a[1], a[2], a[3], a[4]); });
    const Drawing drawn = drawOnClearScreen([&] { return drawEllipseRing(a[0], a[1], a[2], a[3], a[4], inkColor()); });
    EXPECT_EQ(drawn.pixels, expected) << a[0] << ", " << a[1] << " radii " << a[2] << ", " << a[3] << " by " << a[4];
    // A ring that is off the screen or has no pixels must report false, so the expected result
    // follows from the reference pixels and needs no column in the table.
    EXPECT_EQ(drawn.result, !expected.empty()) << a[0] << ", " << a[1] << " radii " << a[2] << ", " << a[3];
  }
  EXPECT_TRUE(guarded.guardsStand()) << "a pixel off the screen was written";
}

}  // namespace
