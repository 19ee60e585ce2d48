/*
 * Checks the region codes of points and the clipping of segments to the screen. clip() gathers the
 * result and four outputs of clipLine into one Clipped value, which the tests compare or inspect.
 * Fixed cases pin the rounding and the int limits, and a random run demands equality with a
 * reference. A last run uses no reference: it tests geometric properties with the two long double
 * helpers, within a few pixels of tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "drawing.h"

namespace {

struct Segment {
  int x1, y1, x2, y2;
};

struct Clipped {
  bool result;
  Segment segment;
  // The segment is compared even when the result is false, which is how the tests check that a
  // rejected line sets its outputs to zero.
  bool operator==(const Clipped& other) const {
    return result == other.result && segment.x1 == other.segment.x1 &&
           segment.y1 == other.segment.y1 && segment.x2 == other.segment.x2 &&
           segment.y2 == other.segment.y2;
  }
};

std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ")";
}

std::ostream& operator<<(std::ostream& out, const Clipped& c) {
  return out << (c.result ? "visible " : "hidden ") << c.segment;
}

// Clips with outputs that hold a marker first, so that unwritten ones show.
Clipped clip(const Segment& s) {
  Clipped clipped{false, {-7777, -7777, -7777, -7777}};
  clipped.result = clipLine(s.x1, s.y1, s.x2, s.y2, &clipped.segment.x1, &clipped.segment.y1,
                            &clipped.segment.x2, &clipped.segment.y2);
  return clipped;
}

TEST(RegionCode, SetsOneBitPerEdgeBeyondWhichThePointLies) {
  struct Case {
    int x, y, code;
  };
  // The codes add 8 for left, 4 for right, 2 for above and 1 for below, so (-1, 400) gives 8 + 1 =
  // 9. The right and bottom bits start at 640 and 400, the first positions off the screen.
  const Case cases[] = {
      {-1, -1, 10},
      {640, 400, 5},
      {639, 399, 0},
      {320, -5, 2},
      {0, 0, 0},
      {-1, 400, 9},
      {640, -1, 6},
      {320, 400, 1},
      {640, 200, 4},
      {-1, 200, 8},
      {INT_MIN, INT_MAX, 9},
      {INT_MAX, INT_MIN, 6},
      {INT_MIN, INT_MIN, 10},
      {INT_MAX, INT_MAX, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(regionCode(c.x, c.y), c.code) << c.x << ", " << c.y;
}

TEST(ClipLine, ClipsToTheScreenOrRejectsWithZeros) {
  struct Case {
    Segment given;
    Clipped expected;
  };
  // Intersections drop their fraction: from (-10, -10) to (650, 410) the line meets y = 0 at x =
  // -10 + 10 * 660 / 420 = 5.7, stored as 5. The segment from (INT_MAX, INT_MIN) to (INT_MIN,
  // INT_MAX) is hidden because x + y = -1 all along it, so it passes just outside the corner (0,
  // 0).
  const Case cases[] = {
      {{-100, 200, 700, 200}, {true, {0, 200, 639, 200}}},
      {{700, 200, -100, 200}, {true, {639, 200, 0, 200}}},
      {{320, -50, 320, 450}, {true, {320, 0, 320, 399}}},
      {{-10, -10, 650, 410}, {true, {5, 0, 634, 399}}},
      // The bottom intersection is taken at y = 400: x = 5, not 4.
      {{0, 0, 10, 800}, {true, {0, 0, 5, 399}}},
      {{-20, 100, 100, -20}, {true, {0, 80, 80, 0}}},
      {{10, 20, 630, 390}, {true, {10, 20, 630, 390}}},
      {{0, 0, 639, 399}, {true, {0, 0, 639, 399}}},
      {{100, 500, 600, 500}, {false, {0, 0, 0, 0}}},
      {{700, 100, 800, 300}, {false, {0, 0, 0, 0}}},
      {{-5, -5, -5, -5}, {false, {0, 0, 0, 0}}},
      // Passes the corner (0, 0) outside the screen.
      {{-10, 5, 5, -10}, {false, {0, 0, 0, 0}}},
      // End points at the ends of the int range.
      {{INT_MIN, 200, INT_MAX, 200}, {true, {0, 200, 639, 200}}},
      {{320, INT_MAX, 320, INT_MIN}, {true, {320, 399, 320, 0}}},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {true, {0, 0, 400, 399}}},
      {{INT_MAX, INT_MIN, INT_MIN, INT_MAX}, {false, {0, 0, 0, 0}}},
      {{INT_MIN, INT_MIN, INT_MIN, INT_MAX}, {false, {0, 0, 0, 0}}},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MIN}, {false, {0, 0, 0, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(clip(c.given), c.expected) << c.given;
}

TEST(ClipLine, MatchesTheReferenceForEndPointsOfEveryScale) {
  std::mt19937 random(47);
  for (int i = 0; i < 200000; ++i) {
    const Segment s{anyCoordinate(random), anyCoordinate(random), anyCoordinate(random),
                    anyCoordinate(random)};
    const ReferenceClip reference =
        referenceClipLine(screenWidth, screenHeight, {s.x1, s.y1, s.x2, s.y2});
    // The reference must report its own answer as exact before that answer may judge clipLine.
    ASSERT_TRUE(reference.exact) << s;
    const ReferenceSegment& r = reference.segment;
    ASSERT_EQ(clip(s), (Clipped{reference.visible, {r.x1, r.y1, r.x2, r.y2}})) << s;
  }
}

// Distance of (x, y) from the line through the segment's end points.
long double distanceFromLine(const Segment& s, long double x, long double y) {
  // Widened before subtracting, since INT_MAX - INT_MIN does not fit in an int.
  const long double dx = static_cast<long double>(s.x2) - s.x1;
  const long double dy = static_cast<long double>(s.y2) - s.y1;
  const long double length = std::hypot(dx, dy);
  // A segment of a single point has no direction, and the division below would be by zero.
  if (length == 0) return std::hypot(x - s.x1, y - s.y1);
  return std::fabs(dx * (y - s.y1) - dy * (x - s.x1)) / length;
}

// True when the segment meets the screen shrunk by margin on every side.
bool crossesInnerScreen(const Segment& s, long double margin) {
  // The range of t, from 0 at the first end point to 1 at the second, that is still inside. Each
  // of the four bounds can only narrow it.
  long double from = 0, to = 1;
  const long double dx = static_cast<long double>(s.x2) - s.x1;
  const long double dy = static_cast<long double>(s.y2) - s.y1;
  const long double start[2] = {static_cast<long double>(s.x1), static_cast<long double>(s.y1)};
  const long double delta[2] = {dx, dy};
  const long double high[2] = {screenWidth - 1 - margin, screenHeight - 1 - margin};
  for (int axis = 0; axis < 2; ++axis) {
    const long double bounds[2] = {margin, high[axis]};
    for (int side = 0; side < 2; ++side) {
      // Keep the part with start + t * delta on the inner side of this bound.
      const long double sign = side == 0 ? 1 : -1;
      const long double reach = sign * delta[axis];
      const long double slack = sign * (start[axis] - bounds[side]);
      // The segment runs parallel to this bound, so it lies wholly outside or the bound does not
      // limit it.
      if (reach == 0) {
        if (slack < 0) return false;
        continue;
      }
      // For x from -100 to 700 and margin 2, the left bound gives t = 102 / 800 = 0.1275 as the
      // entry and the right one t = 737 / 800 = 0.92125 as the exit.
      const long double t = -slack / reach;
      if (reach > 0) {
        from = std::max(from, t);
      } else {
        to = std::min(to, t);
      }
    }
  }
  return from <= to;
}

TEST(ClipLine, KeepsTheVisiblePartOfAnySegment) {
  std::mt19937 random(48);
  for (int i = 0; i < 100000; ++i) {
    Segment s{anyCoordinate(random), anyCoordinate(random), anyCoordinate(random),
              anyCoordinate(random)};
    // Every third segment is aimed through a screen point from far away.
    if (i % 3 == 0) {
      const int px = between(random, 0, 639), py = between(random, 0, 399);
      const long double scale = std::uniform_real_distribution<long double>(0, 1)(random);
      // The second end lies beyond (px, py), by up to the distance from the first end to it, so
      // the segment passes through that point unless the clamp below moves its end.
      const long double x2 = px + (px - static_cast<long double>(s.x1)) * scale;
      const long double y2 = py + (py - static_cast<long double>(s.y1)) * scale;
      // Converting a value outside the int range would be undefined, so it is clamped first.
      s.x2 = static_cast<int>(std::clamp<long double>(x2, INT_MIN, INT_MAX));
      s.y2 = static_cast<int>(std::clamp<long double>(y2, INT_MIN, INT_MAX));
    }
    const Clipped clipped = clip(s);
    if (!clipped.result) {
      // A rejected segment may still graze the outermost pixels because of rounding, so only one
      // that reaches 2 pixels inside the edge counts as wrongly hidden.
      ASSERT_FALSE(crossesInnerScreen(s, 2)) << s << " is visible";
      continue;
    }
    const Segment& c = clipped.segment;
    ASSERT_TRUE(insideScreen(c.x1, c.y1) && insideScreen(c.x2, c.y2)) << s << " gives " << c;
    // Each end point stays near the line, between the given end points.
    const int points[2][2] = {{c.x1, c.y1}, {c.x2, c.y2}};
    for (const auto& point : points) {
      // Rounded ends leave the exact line a little: the fixed case ending at (634, 399) has x =
      // 632.7 there.
      ASSERT_LE(distanceFromLine(s, point[0], point[1]), 3) << s << " gives " << c;
      ASSERT_GE(point[0], std::min(s.x1, s.x2)) << s << " gives " << c;
      ASSERT_LE(point[0], std::max(s.x1, s.x2)) << s << " gives " << c;
      ASSERT_GE(point[1], std::min(s.y1, s.y2)) << s << " gives " << c;
      ASSERT_LE(point[1], std::max(s.y1, s.y2)) << s << " gives " << c;
    }
  }
}

}  // namespace
