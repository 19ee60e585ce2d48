// Three-component double-precision vector for points and directions in space.
//
// Sums of three terms run left to right as written, (x·x + y·y) + z·z; the
// build keeps that order (no contraction, no reassociation).
#ifndef FRAMEWORK_MATH_VECTOR3D_H
#define FRAMEWORK_MATH_VECTOR3D_H

struct Vector3D {
  double x, y, z;

  constexpr Vector3D() : x(0.0), y(0.0), z(0.0) {}                                // (0, 0, 0)
  constexpr Vector3D(double xValue, double yValue, double zValue)
      : x(xValue), y(yValue), z(zValue) {}                                        // (x, y, z)

  double length() const;                  // Euclidean length
  void normalize();                       // Scales to unit length in place; a zero vector stays zero
  double distance(Vector3D p) const;      // Distance from this point to p
  double dot(Vector3D w) const;           // Dot product with w
  Vector3D cross(Vector3D w) const;       // w × this: the argument is the LEFT factor
};

double length(Vector3D v);                // Euclidean length of v
Vector3D normalized(Vector3D v);          // Unit-length copy of v; a zero vector stays zero
double distance(Vector3D a, Vector3D b);  // Distance between the points a and b
double dot(Vector3D a, Vector3D b);       // Dot product a · b
Vector3D cross(Vector3D a, Vector3D b);   // Right-handed cross product a × b

Vector3D operator-(Vector3D a, Vector3D b);  // Componentwise difference
Vector3D operator-(Vector3D a);              // Negation
Vector3D operator+(Vector3D a, Vector3D b);  // Componentwise sum
Vector3D operator*(Vector3D v, double s);    // Each component times s
Vector3D operator*(double s, Vector3D v);    // Each component times s
Vector3D operator/(Vector3D v, double s);    // Each component divided by s; s = 0 follows IEEE

#endif
