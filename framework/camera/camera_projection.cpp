#include <limits>

#include "framework/camera/camera.h"
#include "framework/display/display.h"

namespace {

// True when truncating real toward zero gives a value an int holds; false
// for infinities and NaN too.
bool fitsInt(double real) {
  return real > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
         real < static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
}

// A real screen coordinate truncated toward zero. One that an int cannot
// hold saturates: above the range to INT_MAX, below it or NaN to INT_MIN.
// Either is off every screen.
int screenCoordinate(double real) {
  if (fitsInt(real)) return static_cast<int>(real);
  if (real > 0.0) return std::numeric_limits<int>::max();
  return std::numeric_limits<int>::min();
}

// Camera coordinates to a screen position. The scale is the full screen
// width and height, so the edges lie at X / Z = -1/2 and +1/2; the minus
// sign makes planeV point up the screen. The order of evaluation is fixed:
// half size, then size times coordinate, divided by depth, then the sum.
bool projectToScreen(Vector3D c, double nearClip, int& x, int& y) {
  const double width = static_cast<double>(screenWidth);
  const double height = static_cast<double>(screenHeight);
  const double realX = width / 2.0 + (width * c.x) / c.z;
  const double realY = height / 2.0 - (height * c.y) / c.z;
  x = screenCoordinate(realX);
  y = screenCoordinate(realY);
  // A point on the camera plane, or a non-finite camera coordinate from a
  // singular matrix, gives a position no int holds: never visible.
  if (!fitsInt(realX) || !fitsInt(realY)) return false;
  // Equality counts as visible; a NaN depth fails the test.
  return insideScreen(x, y) && nearClip <= c.z;
}

}  // namespace

Vector3D Camera::toCameraSpace(Vector3D offset) const { return inverseMatrix * offset; }

bool Camera::project(Vector3D point, int& x, int& y, double& depth) const {
  const Vector3D c = toCameraSpace(point - position);
  const bool visible = projectToScreen(c, nearClip, x, y);
  depth = c.z;
  return visible;
}

bool Camera::project(Vector3D point, int& x, int& y) const {
  double depth = 0.0;
  return project(point, x, y, depth);
}

bool Camera::projectCameraSpace(Vector3D c, int& x, int& y) const {
  return projectToScreen(c, nearClip, x, y);
}

bool Camera::project(Vector3D point, int* x, int* y, double* depth) const {
  return project(point, *x, *y, *depth);
}

bool Camera::project(Vector3D point, int* x, int* y) const { return project(point, *x, *y); }

bool Camera::projectCameraSpace(Vector3D c, int* x, int* y) const {
  return projectCameraSpace(c, *x, *y);
}
