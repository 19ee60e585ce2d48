/*
 * Gives vectors their length, scaling, products and componentwise arithmetic, as members and as
 * free functions. The free functions take their vectors by value, so only the member normalize
 * changes the caller's object. The two forms of the cross product take their factors in opposite
 * order.
 */
#include "framework/math/vector3d.h"

#include <cmath>

double Vector3D::length() const { return std::sqrt(x * x + y * y + z * z); }

void Vector3D::normalize() {
  // Taken once, before any component changes, so all three are divided by the old length: (3, 0,
  // 4) has length 5 and becomes (0.6, 0, 0.8).
  const double l = length();
  // Only an exact zero is left alone; tiny and NaN lengths divide as usual.
  if (l == 0.0) return;
  // A division by the length, not a multiplication by its reciprocal.
  x = x / l;
  y = y / l;
  z = z / l;
}

double Vector3D::distance(Vector3D p) const {
  const double dx = p.x - x;
  const double dy = p.y - y;
  const double dz = p.z - z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Vector3D::dot(Vector3D w) const { return w.x * x + w.y * y + w.z * z; }

// Swapping this member for the free cross(a, b) with the same order flips the sign: (1, 0,
// 0).cross((0, 1, 0)) gives (0, 0, -1), the free function (0, 0, 1).
Vector3D Vector3D::cross(Vector3D w) const {
  return Vector3D(w.y * z - w.z * y, w.z * x - w.x * z, w.x * y - w.y * x);
}

double length(Vector3D v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vector3D normalized(Vector3D v) {
  v.normalize();
  return v;
}

// The differences run opposite to the member's, which squaring cancels.
double distance(Vector3D a, Vector3D b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  const double dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double dot(Vector3D a, Vector3D b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3D cross(Vector3D a, Vector3D b) {
  return Vector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

Vector3D operator-(Vector3D a, Vector3D b) { return Vector3D(a.x - b.x, a.y - b.y, a.z - b.z); }
Vector3D operator-(Vector3D a) { return Vector3D(-a.x, -a.y, -a.z); }
Vector3D operator+(Vector3D a, Vector3D b) { return Vector3D(a.x + b.x, a.y + b.y, a.z + b.z); }
Vector3D operator*(Vector3D v, double s) { return Vector3D(v.x * s, v.y * s, v.z * s); }
Vector3D operator*(double s, Vector3D v) { return Vector3D(v.x * s, v.y * s, v.z * s); }
Vector3D operator/(Vector3D v, double s) { return Vector3D(v.x / s, v.y / s, v.z / s); }
