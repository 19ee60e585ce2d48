/*
 * Checks Vector3D's lengths, distances, products, normalization and operators, mostly with inputs
 * whose results are exact in double. Scalars go through EXPECT_EQ and vectors through vectorsMatch
 * with its default tolerance of 0, so a result one rounding step off fails. The cases share no
 * state and may run in any order.
 */
#include "framework/math/vector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vector_expect.h"

TEST(Vector3D, DefaultIsZero) { EXPECT_TRUE(vectorsMatch(Vector3D(), Vector3D(0, 0, 0))); }

TEST(Vector3D, LengthDistanceAndDotAgreeInBothForms) {
  // 9 + 16 + 144 = 169, whose root is exactly 13.
  const Vector3D v(3, 4, 12);
  EXPECT_EQ(v.length(), 13.0);
  EXPECT_EQ(length(v), 13.0);

  const Vector3D a(1, 2, 3);
  const Vector3D b(4, 6, 3);
  EXPECT_EQ(a.distance(b), 5.0);
  EXPECT_EQ(b.distance(a), 5.0);
  EXPECT_EQ(distance(a, b), 5.0);
  EXPECT_EQ(distance(b, a), 5.0);
  const Vector3D c(3, 5, 9);  // Differs from a in every component: 2, 3, 6
  EXPECT_EQ(a.distance(c), 7.0);
  EXPECT_EQ(distance(c, a), 7.0);

  EXPECT_EQ(Vector3D(1, 2, 3).dot(Vector3D(4, 5, 6)), 32.0);
  EXPECT_EQ(dot(Vector3D(1, 2, 3), Vector3D(4, 5, 6)), 32.0);
}

TEST(Vector3D, ThreeTermSumsRunLeftToRight) {
  // (1e16 + 1) + 1 rounds back to 1e16, while 1e16 + (1 + 1) does not.
  const Vector3D big(1e8, 1, 1);
  // The squares are 1e16, 1 and 1. Doubles near 1e16 lie 2 apart, so each 1 added alone is a tie
  // that rounds back to the even 1e16.
  EXPECT_EQ(big.length(), 1e8);
  EXPECT_EQ(length(big), 1e8);
  EXPECT_EQ(big.distance(Vector3D()), 1e8);
  EXPECT_EQ(distance(big, Vector3D()), 1e8);
  EXPECT_EQ(dot(Vector3D(1e16, 1, 1), Vector3D(1, 1, 1)), 1e16);
  EXPECT_EQ(Vector3D(1e16, 1, 1).dot(Vector3D(1, 1, 1)), 1e16);
}

TEST(Vector3D, NormalizeScalesToUnitLengthAndLeavesZeroAlone) {
  Vector3D zero;
  zero.normalize();
  EXPECT_TRUE(vectorsMatch(zero, Vector3D(0, 0, 0)));
  EXPECT_TRUE(vectorsMatch(normalized(Vector3D()), Vector3D(0, 0, 0)));

  const Vector3D v(3, 4, 0);
  // 3 / 5 rounds to the same double as 0.6, while 3 * (1 / 5) gives 0.6000000000000001, so the
  // exact match needs a true division.
  EXPECT_TRUE(vectorsMatch(normalized(v), Vector3D(0.6, 0.8, 0)));
  EXPECT_TRUE(vectorsMatch(v, Vector3D(3, 4, 0)));

  // A tiny but non-zero vector is divided like any other.
  EXPECT_TRUE(vectorsMatch(normalized(Vector3D(0, 0, 1e-150)), Vector3D(0, 0, 1)));
  // NaN does not compare equal to 0, so it is divided and spreads.
  const Vector3D n = normalized(Vector3D(std::nan(""), 1, 0));
  EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
}

TEST(Vector3D, MemberCrossTakesItsArgumentAsLeftFactor) {
  const Vector3D x(1, 0, 0);
  const Vector3D y(0, 1, 0);
  EXPECT_TRUE(vectorsMatch(cross(x, y), Vector3D(0, 0, 1)));
  EXPECT_TRUE(vectorsMatch(x.cross(y), Vector3D(0, 0, -1)));
  const Vector3D a(1, 2, 3);
  const Vector3D b(-4, 5, 0.5);
  // Both sides are (14, 12.5, -13); three different magnitudes also expose swapped components.
  EXPECT_TRUE(vectorsMatch(a.cross(b), cross(b, a)));
}

TEST(Vector3D, Operators) {
  const Vector3D a(1, 2, 3);
  const Vector3D b(4, 5, 6);
  EXPECT_TRUE(vectorsMatch(a - b, Vector3D(-3, -3, -3)));
  EXPECT_TRUE(vectorsMatch(-Vector3D(1, -2, 3), Vector3D(-1, 2, -3)));
  EXPECT_TRUE(vectorsMatch(a + b, Vector3D(5, 7, 9)));
  EXPECT_TRUE(vectorsMatch(a * 2, Vector3D(2, 4, 6)));
  EXPECT_TRUE(vectorsMatch(2 * a, Vector3D(2, 4, 6)));
  EXPECT_TRUE(vectorsMatch(a / 2, Vector3D(0.5, 1, 1.5)));
}

TEST(Vector3D, DivisionByZeroFollowsIeee) {
  const double inf = std::numeric_limits<double>::infinity();
  // 0 / 0 gives NaN, which vectorsMatch accepts only against NaN.
  EXPECT_TRUE(vectorsMatch(Vector3D(1, -1, 0) / 0.0, Vector3D(inf, -inf, std::nan(""))));
}
