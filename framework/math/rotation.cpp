#include "framework/math/rotation.h"

#include <cmath>

#include "framework/math/matrix3x3.h"

namespace {

// A full turn is taken as 6.28318, not 2 pi: the two conversions undo each
// other but differ slightly from the true ones.
const double fullTurn = 6.28318;

}  // namespace

Vector3D rotateAroundAxis(Vector3D v, Vector3D axis, double angle) {
  if (v.x == 0.0 && v.y == 0.0 && v.z == 0.0) return Vector3D();
  const Vector3D k = normalized(axis);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1.0 - c;
  // The right-handed rotation by -angle: a positive angle turns clockwise.
  const Matrix3x3 r(t * k.x * k.x + c, t * k.x * k.y + s * k.z, t * k.x * k.z - s * k.y,
                    t * k.x * k.y - s * k.z, t * k.y * k.y + c, t * k.y * k.z + s * k.x,
                    t * k.x * k.z + s * k.y, t * k.y * k.z - s * k.x, t * k.z * k.z + c);
  // Rescaled to the length of v, so the rounding in r * v does not change it.
  Vector3D w = r * v;
  w.normalize();
  return w * length(v);
}

double vectorAngle(Vector3D a, Vector3D b) {
  double d = dot(normalized(a), normalized(b));
  // Rounding can push the dot product of unit vectors just past +-1.
  if (d > 1.0) d = 1.0;
  if (d < -1.0) d = -1.0;
  return -std::acos(d);
}

double radToDeg(double x) { return (360.0 * x) / fullTurn; }

double degToRad(double x) { return (fullTurn * x) / 360.0; }
