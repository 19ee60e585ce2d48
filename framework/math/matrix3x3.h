// 3x3 double-precision matrix, stored row by row, with vectors as columns on its right.
//
// Element (row r, column c) is m[3r + c]. Sums and products run left to right
// as written; singular matrices are not tested and divide by zero under IEEE.
#ifndef FRAMEWORK_MATH_MATRIX3X3_H
#define FRAMEWORK_MATH_MATRIX3X3_H

#include "framework/math/vector3d.h"

struct Matrix3x3 {
  double m[9];

  // All nine elements 0 (there is no identity default)
  constexpr Matrix3x3() : m{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0} {}
  // The nine elements row by row
  constexpr Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12,
                      double m20, double m21, double m22)
      : m{m00, m01, m02, m10, m11, m12, m20, m21, m22} {}

  void transpose();            // Transposes in place
  double determinant() const;  // Determinant by the rule of Sarrus
  void invert();               // Replaces the matrix by its inverse
};

Matrix3x3 transposed(Matrix3x3 a);   // Transposed copy of a
double determinant(Matrix3x3 a);     // Determinant of a
Matrix3x3 inverse(Matrix3x3 a);      // Inverse of a

Matrix3x3 operator+(Matrix3x3 a, Matrix3x3 b);  // Elementwise sum
Matrix3x3 operator-(Matrix3x3 a, Matrix3x3 b);  // Elementwise difference
Matrix3x3 operator*(Matrix3x3 a, double s);     // Each element times s
Matrix3x3 operator*(double s, Matrix3x3 a);     // Each element times s
Matrix3x3 operator/(Matrix3x3 a, double s);     // Each element divided by s; s = 0 follows IEEE
Vector3D operator*(Matrix3x3 a, Vector3D v);    // a times the column vector v
Vector3D operator*(Vector3D v, Matrix3x3 a);    // The row vector v times a
Matrix3x3 operator*(Matrix3x3 a, Matrix3x3 b);  // Matrix product a b

#endif
