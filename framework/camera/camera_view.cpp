#include <cmath>

#include "framework/camera/camera.h"

// Every setter here changes lengths only and ends by regenerating the
// matrices. Factors divide (never multiply by a reciprocal), in the order
// written: the last bits depend on it.

void Camera::magnify(double factor) {
  planeU = planeU / factor;
  planeV = planeV / factor;
  updateMatrices();
}

void Camera::magnifyU(double factor) {
  planeU = planeU / factor;
  updateMatrices();
}

void Camera::magnifyV(double factor) {
  planeV = planeV / factor;
  updateMatrices();
}

double Camera::getFocalRatioU() const { return length(direction) / length(planeU); }

double Camera::getFocalRatioV() const { return length(direction) / length(planeV); }

void Camera::setFocalRatioU(double ratio) {
  const double factor = ratio / getFocalRatioU();
  planeU = planeU / factor;
  updateMatrices();
}

void Camera::setFocalRatioV(double ratio) {
  const double factor = ratio / getFocalRatioV();
  planeV = planeV / factor;
  updateMatrices();
}

// The whole plane vector is seen under the half-angle, not half of it.
double Camera::getFieldOfViewU() const { return 2.0 * std::atan2(length(planeU), length(direction)); }

double Camera::getFieldOfViewV() const { return 2.0 * std::atan2(length(planeV), length(direction)); }

void Camera::setFieldOfViewU(double angle) { setFocalRatioU(1.0 / std::tan(angle / 2.0)); }

void Camera::setFieldOfViewV(double angle) { setFocalRatioV(1.0 / std::tan(angle / 2.0)); }

double Camera::getAspectRatio() const { return length(planeU) / length(planeV); }

double Camera::getAspectRatioVU() const { return length(planeV) / length(planeU); }

void Camera::setAspectRatio(double ratio) {
  planeV.normalize();
  planeV = (planeV * length(planeU)) / ratio;
  updateMatrices();
}

void Camera::setAspectRatioVU(double ratio) {
  planeU.normalize();
  planeU = (planeU * length(planeV)) / ratio;
  updateMatrices();
}

double Camera::getPlaneDistance() const { return length(direction); }

void Camera::setPlaneDistance(double distance) { scaleAll(distance / length(direction)); }

// Screen positions stay; only depths, measured in |direction|, change.
void Camera::scaleAll(double factor) {
  direction = direction * factor;
  planeU = planeU * factor;
  planeV = planeV * factor;
  updateMatrices();
}
