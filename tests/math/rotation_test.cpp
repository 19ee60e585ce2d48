/*
 * Checks rotation about an axis, the signed angle between vectors, and conversion between degrees
 * and radians. A positive angle turns clockwise seen from the axis tip and the angle function
 * returns values from -pi to 0; the two signs cancel, so turning a by its angle to b about their
 * cross product reaches b. Fixed cases pin each convention, and seeded random vectors check that
 * they fit together.
 */
#include "framework/math/rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "vector_expect.h"

namespace {

const double pi = std::acos(-1.0);

// The axis need not have length 1, and the angle is in radians.
struct RotationCase {
  Vector3D v;
  Vector3D axis;
  double angle;
  Vector3D expected;
};

}  // namespace

TEST(RotateAroundAxis, TurnsClockwiseSeenFromTheAxisTip) {
  const RotationCase cases[] = {
      {{1, 0, 0}, {0, 0, 1}, pi / 2, {0, -1, 0}},
      {{1, 0, 0}, {0, 0, 1}, -pi / 2, {0, 1, 0}},
      {{2, 0, 0}, {0, 0, 5}, pi / 2, {0, -2, 0}},  // Axis length does not matter
      {{0, 1, 0}, {1, 0, 0}, pi / 2, {0, 0, -1}},
      {{0, 0, 1}, {0, 1, 0}, pi / 2, {-1, 0, 0}},
      {{0, 0, 3}, {0, 0, 2}, 1.0, {0, 0, 3}},       // Parallel to the axis
      {{3, 4, 0}, {0, 0, 0}, 0.5, {3, 4, 0}},       // Zero axis: c times identity, rescaled
      {{3, 4, 0}, {0, 0, 0}, 2.0, {-3, -4, 0}},
  };
  for (const RotationCase& c : cases) {
    // For a zero axis just the sign of the cosine remains after rescaling: cos 0.5 is positive and
    // returns v, cos 2.0 is about -0.42 and returns -v.
    EXPECT_TRUE(vectorsMatch(rotateAroundAxis(c.v, c.axis, c.angle), c.expected, 1e-15))
        << describe(c.v) << " about " << describe(c.axis) << " by " << c.angle;
  }
  // The cosine of the rounded pi/2 shows up in the x component.
  EXPECT_NEAR(rotateAroundAxis(Vector3D(1, 0, 0), Vector3D(0, 0, 1), pi / 2).x, 6.1e-17, 1e-18);
}

TEST(RotateAroundAxis, ZeroVectorStaysZero) {
  EXPECT_TRUE(vectorsMatch(rotateAroundAxis(Vector3D(), Vector3D(1, 2, 3), 0.7), Vector3D()));
  // A zero vector must come back as zero even with a NaN angle, so the NaN may not reach the
  // result.
  EXPECT_TRUE(vectorsMatch(rotateAroundAxis(Vector3D(), Vector3D(), std::nan("")), Vector3D()));
}

TEST(RotateAroundAxis, KeepsTheLengthOfV) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> component(-10.0, 10.0);
  for (int i = 0; i < 200; ++i) {
    const Vector3D v(component(random), component(random), component(random));
    const Vector3D axis(component(random), component(random), component(random));
    // The angle is drawn from -10 to 10 as well, so it covers more than a full turn either way.
    const Vector3D turned = rotateAroundAxis(v, axis, component(random));
    // The tolerance grows with the vector's length, since rounding errors do.
    EXPECT_NEAR(length(turned), length(v), 1e-14 * length(v));
    // The axis component is preserved by a rotation.
    EXPECT_NEAR(dot(turned, normalized(axis)), dot(v, normalized(axis)), 1e-12);
  }
}

// For a zero vector the expected -pi / 2 is minus the arc cosine of a dot product of 0.
TEST(VectorAngle, IsMinusTheAngleBetween) {
  struct AngleCase {
    Vector3D a, b;
    double expected;
  };
  const AngleCase cases[] = {
      {{1, 0, 0}, {0, 1, 0}, -pi / 2}, {{1, 0, 0}, {2, 0, 0}, 0.0},
      {{1, 0, 0}, {-3, 0, 0}, -pi},    {{1, 1, 0}, {1, 0, 0}, -pi / 4},
      {{0, 0, 0}, {1, 0, 0}, -pi / 2},
      // Normalised, these dot to just above 1 and -1: the clamp keeps acos defined.
      {{0.1, 0.3, 0.9}, {0.1, 0.3, 0.9}, 0.0}, {{0.1, 0.3, 0.9}, {-0.1, -0.3, -0.9}, -pi},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(vectorAngle(c.a, c.b), c.expected, 1e-15) << describe(c.a) << ", " << describe(c.b);
  }
  // NaN must pass through the clamp and not turn into one of its limits.
  EXPECT_TRUE(std::isnan(vectorAngle(Vector3D(std::nan(""), 0, 0), Vector3D(1, 0, 0))));
}

TEST(RotationConventions, TurningByVectorAngleAboutTheCrossProductReachesB) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> component(-5.0, 5.0);
  int checked = 0;
  while (checked < 1000) {
    const Vector3D a(component(random), component(random), component(random));
    const Vector3D b(component(random), component(random), component(random));
    const Vector3D axis = cross(a, b);
    // This length is |a| |b| times the sine of the angle, so pairs within about 0.001 radians of
    // parallel or opposite are skipped; their axis would be mostly rounding error. Skipped pairs
    // do not count towards the 1000.
    if (length(axis) < 1e-3 * length(a) * length(b)) continue;  // Too close to parallel
    const Vector3D turned = rotateAroundAxis(a, axis, vectorAngle(a, b));
    // The rotation keeps the length of a, not b, so just the directions are compared.
    EXPECT_TRUE(vectorsMatch(normalized(turned), normalized(b), 1e-9))
        << describe(a) << " towards " << describe(b);
    ++checked;
  }
}

TEST(AngleConversion, UsesTheFullTurnConstant) {
  // A full turn is taken as 6.28318, slightly less than 2 pi, so pi comes out just above 180 and
  // 180 degrees give 3.14159. Using a more precise constant would break these exact values.
  EXPECT_EQ(radToDeg(pi), 180.00015203962414);
  EXPECT_EQ(radToDeg(6.28318), 360.0);
  EXPECT_EQ(radToDeg(1), 57.295827908797776);
  EXPECT_EQ(degToRad(180), 3.14159);
  EXPECT_EQ(degToRad(90), 1.570795);
  // The constant cancels on the way there and back, leaving rounding alone.
  EXPECT_NEAR(degToRad(radToDeg(0.123)), 0.123, 1e-16);
}
