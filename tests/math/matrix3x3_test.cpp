/*
 * Checks 3 x 3 matrix arithmetic against results worked out by hand, mostly on one matrix of the
 * numbers 1 to 9 given row by row. Several expectations are exact doubles that depend on the order
 * of additions and multiplications, so a rearranged formula that is equal on paper can fail here.
 * Free functions are expected to leave their argument alone, while the member forms of transpose
 * and invert change the object.
 */
#include "framework/math/matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vector_expect.h"

namespace {

const Matrix3x3 identity(1, 0, 0, 0, 1, 0, 0, 0, 1);
// Its rows are in arithmetic progression, so it is singular and cannot serve the inverse tests.
const Matrix3x3 m123(1, 2, 3, 4, 5, 6, 7, 8, 9);

}  // namespace

TEST(Matrix3x3, DefaultIsZeroWithZeroDeterminant) {
  EXPECT_TRUE(matricesMatch(Matrix3x3(), Matrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0)));
  EXPECT_EQ(determinant(Matrix3x3()), 0.0);
}

TEST(Matrix3x3, VectorsMultiplyAsColumnsOnTheRightAndRowsOnTheLeft) {
  struct Case {
    Vector3D v, column, row;  // m123 * v and v * m123
  };
  // In the second case the column result starts with 1 - 2 + 6 = 5 and the row result with 1 - 4 +
  // 14 = 11, so swapping the two conventions is caught.
  const Case cases[] = {
      {Vector3D(1, 0, 0), Vector3D(1, 4, 7), Vector3D(1, 2, 3)},
      {Vector3D(1, -1, 2), Vector3D(5, 11, 17), Vector3D(11, 13, 15)},
      {Vector3D(2, 0, 0), Vector3D(2, 8, 14), Vector3D(2, 4, 6)},
      {Vector3D(0, 3, 0), Vector3D(6, 15, 24), Vector3D(12, 15, 18)},
      {Vector3D(3, 1, -2), Vector3D(-1, 5, 11), Vector3D(-7, -5, -3)},
      {Vector3D(-0.5, 0, 4), Vector3D(11.5, 22, 32.5), Vector3D(27.5, 31, 34.5)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(vectorsMatch(m123 * c.v, c.column)) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_TRUE(vectorsMatch(c.v * m123, c.row)) << c.v.x << " " << c.v.y << " " << c.v.z;
  }
}

TEST(Matrix3x3, TransposeExchangesBySumAndDifference) {
  Matrix3x3 a = m123;
  EXPECT_TRUE(matricesMatch(transposed(a), Matrix3x3(1, 4, 7, 2, 5, 8, 3, 6, 9)));
  EXPECT_TRUE(matricesMatch(a, m123));
  a.transpose();
  EXPECT_TRUE(matricesMatch(a, Matrix3x3(1, 4, 7, 2, 5, 8, 3, 6, 9)));

  // 0.1 + 0.7 is not exact: the element moved below the diagonal keeps the
  // roundings of (p + q) - q instead of being a plain copy.
  const Matrix3x3 inexact = transposed(Matrix3x3(0, 0.1, 0, 0.7, 0, 0, 0, 0, 0));
  // Elements are stored by rows: m[1] is right of the diagonal's first element and m[3] below it.
  EXPECT_EQ(inexact.m[1], 0.7);
  EXPECT_EQ(inexact.m[3], 0.09999999999999998);
}

TEST(Matrix3x3, DeterminantBySarrusInTheWrittenOrder) {
  // The positive products are 50 + 84 + 96 = 230 and the negative ones 105 + 48 + 80 = 233. Small
  // integers like these are exact in any order.
  EXPECT_EQ(determinant(Matrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 10)), -3.0);
  EXPECT_EQ(m123.determinant(), 0.0);
  EXPECT_EQ(determinant(identity), 1.0);
  // Expanding by cofactors or grouping the positive and negative products
  // would round this differently (to 1.734723475976807e-17 or to 0).
  EXPECT_EQ(determinant(Matrix3x3(0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9)),
            1.3877787807814457e-17);
}

TEST(Matrix3x3, InverseDividesCofactorsByTheDeterminant) {
  // The determinant is 1, so the inverse consists of whole numbers and the comparison needs no
  // tolerance.
  Matrix3x3 a(1, 2, 3, 0, 1, 4, 5, 6, 0);
  const Matrix3x3 expected(-24, 18, 5, 20, -15, -4, -5, 4, 1);
  EXPECT_TRUE(matricesMatch(inverse(a), expected));
  EXPECT_TRUE(matricesMatch(a, Matrix3x3(1, 2, 3, 0, 1, 4, 5, 6, 0)));
  a.invert();
  EXPECT_TRUE(matricesMatch(a, expected));
  EXPECT_TRUE(matricesMatch(inverse(Matrix3x3(2, 0, 0, 0, 4, 0, 0, 0, 8)),
                            Matrix3x3(0.5, 0, 0, 0, 0.25, 0, 0, 0, 0.125)));
}

TEST(Matrix3x3, SingularInverseFollowsIeee) {
  const Matrix3x3 zero = inverse(Matrix3x3());
  // Each cofactor is 0 as well, and 0 / 0 is NaN.
  for (double e : zero.m) EXPECT_TRUE(std::isnan(e));
  // Diagonal (1, 0, 1): determinant 0; only the cofactor of the middle
  // element is non-zero.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  // The middle cofactor is 1 * 1 - 0 * 0 = 1, and 1 / 0 gives infinity. The comparison has to
  // accept NaN against NaN, which == would not.
  EXPECT_TRUE(matricesMatch(inverse(Matrix3x3(1, 0, 0, 0, 0, 0, 0, 0, 1)),
                            Matrix3x3(nan, nan, nan, nan, inf, nan, nan, nan, nan)));
}

TEST(Matrix3x3, Products) {
  EXPECT_TRUE(matricesMatch(m123 * Matrix3x3(9, 8, 7, 6, 5, 4, 3, 2, 1),
                            Matrix3x3(30, 24, 18, 84, 69, 54, 138, 114, 90)));
  // Fractions, signs and a large element: the products with 0 and 1 must bring each back unchanged
  // from either side.
  const Matrix3x3 b(0.5, -2, 3, 1e10, 7, -0.25, 4, 0, 1);
  EXPECT_TRUE(matricesMatch(identity * b, b));
  EXPECT_TRUE(matricesMatch(b * identity, b));
}

TEST(Matrix3x3, ElementwiseOperators) {
  const Matrix3x3 doubled(2, 4, 6, 8, 10, 12, 14, 16, 18);
  EXPECT_TRUE(matricesMatch(m123 * 2, doubled));
  EXPECT_TRUE(matricesMatch(2 * m123, doubled));
  EXPECT_TRUE(matricesMatch(m123 / 2, Matrix3x3(0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5)));
  EXPECT_TRUE(matricesMatch(m123 + m123, doubled));
  EXPECT_TRUE(matricesMatch(doubled - m123, m123));
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  // Division by zero goes element by element: 1 and -1 give infinities of their sign, 0 gives NaN.
  EXPECT_TRUE(matricesMatch(Matrix3x3(1, -1, 0, 0, 0, 0, 0, 0, 0) / 0.0,
                            Matrix3x3(inf, -inf, nan, nan, nan, nan, nan, nan, nan)));
}
