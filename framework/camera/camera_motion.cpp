#include <cmath>

#include "framework/camera/camera.h"
#include "framework/math/rotation.h"

namespace {

const Vector3D worldUp(0, 1, 0);

}  // namespace

// Moves change position only; the matrices stay as they are.
void Camera::move(Vector3D offset) { position = position + offset; }

// The camera turns about its eye point; each vector keeps its length, so the
// field of view and aspect ratio stay.
void Camera::rotate(Vector3D axis, double angle) {
  planeU = rotateAroundAxis(planeU, axis, angle);
  planeV = rotateAroundAxis(planeV, axis, angle);
  direction = rotateAroundAxis(direction, axis, angle);
  updateMatrices();
}

// vectorAngle is minus the angle between the two, and rotateAroundAxis turns
// clockwise: together they swing direction onto target about the common
// normal. A zero, parallel or exactly opposite target gives no axis and is
// ignored; the turn is not corrected for roll.
void Camera::lookInDirection(Vector3D target) {
  const Vector3D axis = cross(direction, target);
  if (length(axis) == 0.0) return;
  const double angle = vectorAngle(direction, target);
  if (angle == 0.0) return;
  rotate(axis, angle);
}

void Camera::lookAt(Vector3D point) { lookInDirection(point - position); }

double Camera::distanceTo(Vector3D point) const { return distance(position, point); }

// Moves by distance along the unit vector towards point, so distanceTo(point)
// shrinks by distance while the move stays short of the point; a longer move
// passes through it, a negative one moves away. At the point itself the unit
// vector is zero and nothing moves.
void Camera::moveTowards(Vector3D point, double distance) {
  move(normalized(point - position) * distance);
}

double Camera::getYaw() const { return std::atan2(direction.x, direction.z); }

// A positive turn about the vertical lowers the yaw, hence current minus target.
void Camera::setYaw(double angle) { rotate(worldUp, getYaw() - angle); }

void Camera::rotateYawWorld(double angle) { rotate(worldUp, angle); }

void Camera::rotateYaw(double angle) { rotate(planeV, angle); }

double Camera::getPitch() const {
  return std::atan2(direction.y,
                    std::sqrt(direction.x * direction.x + direction.z * direction.z));
}

// A positive turn about planeU raises the pitch, hence target minus current.
void Camera::setPitch(double angle) { rotate(planeU, angle - getPitch()); }

void Camera::rotatePitch(double angle) { rotate(planeU, angle); }

// The angle between the horizontal at right angles to direction and planeV's
// counterpart, signed by planeU.y. A vertical direction has no horizontal:
// the zero vector gives an angle of -pi/2.
double Camera::getRoll() const {
  const Vector3D horizontal = cross(worldUp, direction);
  const Vector3D tilted = cross(planeV, direction);
  double roll = vectorAngle(horizontal, tilted);
  if (planeU.y < 0.0) roll = -roll;
  return roll;
}

void Camera::setRoll(double angle) { rotate(direction, angle - getRoll()); }

void Camera::rotateRoll(double angle) { rotate(direction, angle); }

// The cross products change the plane vectors' lengths; the focal-ratio
// setters put them back and regenerate the matrices.
void Camera::orthogonalizeKeepU() {
  const double ratioU = getFocalRatioU();
  const double ratioV = getFocalRatioV();
  planeV = cross(direction, planeU);
  planeU = cross(direction, -planeV);
  setFocalRatioU(ratioU);
  setFocalRatioV(ratioV);
}

void Camera::orthogonalizeKeepV() {
  const double ratioU = getFocalRatioU();
  const double ratioV = getFocalRatioV();
  planeU = cross(direction, -planeV);
  planeV = cross(direction, planeU);
  setFocalRatioU(ratioU);
  setFocalRatioV(ratioV);
}
