#include "framework/camera/camera.h"

// Both constructors start the matrices at zero and derive them from the
// three vectors once the fields are stored.
Camera::Camera()
    : nearClip(0.1),
      farClip(1000000.0),
      position(0, 0, 0),
      planeU(1, 0, 0),
      planeV(0, 1, 0),
      direction(0, 0, 1),
      matrix(),
      inverseMatrix() {
  updateMatrices();
}

// Nothing is validated: any vectors, even dependent ones, are taken as given.
Camera::Camera(double positionX, double positionY, double positionZ, double planeUX,
               double planeUY, double planeUZ, double planeVX, double planeVY, double planeVZ,
               double directionX, double directionY, double directionZ, double nearClip,
               double farClip)
    : nearClip(nearClip),
      farClip(farClip),
      position(positionX, positionY, positionZ),
      planeU(planeUX, planeUY, planeUZ),
      planeV(planeVX, planeVY, planeVZ),
      direction(directionX, directionY, directionZ),
      matrix(),
      inverseMatrix() {
  updateMatrices();
}

Vector3D Camera::getPosition() const { return position; }
Vector3D Camera::getPlaneU() const { return planeU; }
Vector3D Camera::getPlaneV() const { return planeV; }
Vector3D Camera::getDirection() const { return direction; }

// The eye point is not part of the matrices.
void Camera::setPosition(Vector3D p) { position = p; }

void Camera::setPlaneU(Vector3D w) {
  planeU = w;
  updateMatrices();
}

void Camera::setPlaneV(Vector3D w) {
  planeV = w;
  updateMatrices();
}

void Camera::setDirection(Vector3D w) {
  direction = w;
  updateMatrices();
}

Matrix3x3 Camera::getMatrix() const { return matrix; }
Matrix3x3 Camera::getInverseMatrix() const { return inverseMatrix; }

// The exact reverse of updateMatrices: column c of m becomes the c-th vector.
void Camera::setMatrix(Matrix3x3 m) {
  planeU = Vector3D(m.m[0], m.m[3], m.m[6]);
  planeV = Vector3D(m.m[1], m.m[4], m.m[7]);
  direction = Vector3D(m.m[2], m.m[5], m.m[8]);
  updateMatrices();
}

// A singular matrix is not tested: its inverse holds infinities or NaNs,
// which the projection reports as not visible.
void Camera::updateMatrices() {
  matrix = Matrix3x3(planeU.x, planeV.x, direction.x,
                     planeU.y, planeV.y, direction.y,
                     planeU.z, planeV.z, direction.z);
  inverseMatrix = inverse(matrix);
}
