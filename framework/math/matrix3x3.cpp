#include "framework/math/matrix3x3.h"

namespace {

// Exchanges two elements by sum and difference, without a temporary. Each
// step rounds, so the last bits of non-exact sums follow those roundings.
void exchangeBySum(double& p, double& q) {
  p = p + q;
  q = p - q;
  p = p - q;
}

}  // namespace

void Matrix3x3::transpose() {
  exchangeBySum(m[1], m[3]);
  exchangeBySum(m[2], m[6]);
  exchangeBySum(m[5], m[7]);
}

double Matrix3x3::determinant() const {
  // Sarrus: the six products summed in exactly this order.
  return m[0] * m[4] * m[8] + m[1] * m[5] * m[6] + m[3] * m[7] * m[2] - m[6] * m[4] * m[2] -
         m[3] * m[1] * m[8] - m[7] * m[5] * m[0];
}

void Matrix3x3::invert() {
  const double d = determinant();
  // Every cofactor is divided by d (not multiplied by 1 / d), and all of them
  // come from the old elements before any is replaced.
  const Matrix3x3 inv((m[4] * m[8] - m[7] * m[5]) / d, (m[7] * m[2] - m[1] * m[8]) / d,
                      (m[1] * m[5] - m[4] * m[2]) / d, (m[6] * m[5] - m[3] * m[8]) / d,
                      (m[0] * m[8] - m[6] * m[2]) / d, (m[3] * m[2] - m[0] * m[5]) / d,
                      (m[3] * m[7] - m[6] * m[4]) / d, (m[6] * m[1] - m[0] * m[7]) / d,
                      (m[0] * m[4] - m[3] * m[1]) / d);
  *this = inv;
}

Matrix3x3 transposed(Matrix3x3 a) {
  a.transpose();
  return a;
}

double determinant(Matrix3x3 a) { return a.determinant(); }

Matrix3x3 inverse(Matrix3x3 a) {
  a.invert();
  return a;
}

Matrix3x3 operator+(Matrix3x3 a, Matrix3x3 b) {
  Matrix3x3 result;
  for (int k = 0; k < 9; ++k) result.m[k] = a.m[k] + b.m[k];
  return result;
}

Matrix3x3 operator-(Matrix3x3 a, Matrix3x3 b) {
  Matrix3x3 result;
  for (int k = 0; k < 9; ++k) result.m[k] = a.m[k] - b.m[k];
  return result;
}

Matrix3x3 operator*(Matrix3x3 a, double s) {
  Matrix3x3 result;
  for (int k = 0; k < 9; ++k) result.m[k] = a.m[k] * s;
  return result;
}

Matrix3x3 operator*(double s, Matrix3x3 a) { return a * s; }

Matrix3x3 operator/(Matrix3x3 a, double s) {
  Matrix3x3 result;
  for (int k = 0; k < 9; ++k) result.m[k] = a.m[k] / s;
  return result;
}

Vector3D operator*(Matrix3x3 a, Vector3D v) {
  return Vector3D(a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z,
                  a.m[3] * v.x + a.m[4] * v.y + a.m[5] * v.z,
                  a.m[6] * v.x + a.m[7] * v.y + a.m[8] * v.z);
}

Vector3D operator*(Vector3D v, Matrix3x3 a) {
  return Vector3D(a.m[0] * v.x + a.m[3] * v.y + a.m[6] * v.z,
                  a.m[1] * v.x + a.m[4] * v.y + a.m[7] * v.z,
                  a.m[2] * v.x + a.m[5] * v.y + a.m[8] * v.z);
}

Matrix3x3 operator*(Matrix3x3 a, Matrix3x3 b) {
  Matrix3x3 result;
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      result.m[3 * r + k] =
          a.m[3 * r] * b.m[k] + a.m[3 * r + 1] * b.m[3 + k] + a.m[3 * r + 2] * b.m[6 + k];
    }
  }
  return result;
}
