// Rotation about an axis, the angle between two vectors, and degree/radian conversion.
//
// The two angle conventions match: rotateAroundAxis(a, cross(a, b), vectorAngle(a, b))
// points along b for non-parallel a and b.
#ifndef FRAMEWORK_MATH_ROTATION_H
#define FRAMEWORK_MATH_ROTATION_H

#include "framework/math/vector3d.h"

// v turned by angle (radians) clockwise as seen from the tip of axis, keeping the length of v.
Vector3D rotateAroundAxis(Vector3D v, Vector3D axis, double angle);
double vectorAngle(Vector3D a, Vector3D b);  // Minus the angle between a and b, from -pi to 0
double radToDeg(double x);                   // Radians to degrees, a full turn taken as 6.28318
double degToRad(double x);                   // Degrees to radians, a full turn taken as 6.28318

#endif
