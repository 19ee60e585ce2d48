// Vector and matrix comparisons for the math and camera tests.
#ifndef TESTS_MATH_VECTOR_EXPECT_H
#define TESTS_MATH_VECTOR_EXPECT_H

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "framework/math/matrix3x3.h"
#include "framework/math/vector3d.h"

inline std::string describe(Vector3D v) {
  std::ostringstream out;
  // 17 significant digits tell any two doubles apart, so a failure in the last bit still prints
  // two different numbers.
  out.precision(17);
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

inline std::string describe(const Matrix3x3& a) {
  std::ostringstream out;
  out.precision(17);
  // The entries appear in the storage order of m, so the index reported by matricesMatch can be
  // counted off in this text.
  for (int k = 0; k < 9; ++k) out << (k == 0 ? "(" : ", ") << a.m[k];
  out << ")";
  return out.str();
}

// Every component within tolerance; a tolerance of 0 asks for equality, and
// NaN matches NaN.
inline bool sameValue(double a, double b, double tolerance) {
  // This must come first: every comparison with NaN is false, so two NaNs would otherwise count as
  // different.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // The equality test is needed for infinities, because inf - inf is NaN and fails the tolerance
  // test. It also makes 0.0 match -0.0.
  return a == b || std::fabs(a - b) <= tolerance;
}

inline ::testing::AssertionResult vectorsMatch(Vector3D actual, Vector3D expected,
                                               double tolerance = 0.0) {
  if (sameValue(actual.x, expected.x, tolerance) && sameValue(actual.y, expected.y, tolerance) &&
      sameValue(actual.z, expected.z, tolerance)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << describe(actual) << " differs from " << describe(expected) << " by more than " << tolerance;
}

inline ::testing::AssertionResult matricesMatch(const Matrix3x3& actual, const Matrix3x3& expected,
                                                double tolerance = 0.0) {
  for (int k = 0; k < 9; ++k) {
    // The first mismatch ends the comparison, so later differing entries are not reported.
    if (!sameValue(actual.m[k], expected.m[k], tolerance)) {
      return ::testing::AssertionFailure() << describe(actual) << " differs from " << describe(expected)
                                           << " at index " << k;
    }
  }
  return ::testing::AssertionSuccess();
}

#endif
