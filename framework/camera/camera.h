// A viewpoint in world space that projects world points onto the screen.
//
// A world point p has camera coordinates (X, Y, Z) when
// p = position + X planeU + Y planeV + Z direction; Z is its depth, measured
// in multiples of |direction|. planeU is the screen's x axis (to the right),
// planeV its y axis (upwards). The lengths of the three vectors set the field
// of view and aspect ratio. All angles are in radians.
#ifndef FRAMEWORK_CAMERA_CAMERA_H
#define FRAMEWORK_CAMERA_CAMERA_H

#include "framework/math/matrix3x3.h"
#include "framework/math/vector3d.h"

class Camera {
 public:
  double nearClip;          // Least depth at which a point is visible
  double farClip;           // Far limit; set by the constructors, read by nothing
  Vector3D position;        // Eye point
  Vector3D planeU;          // Image-plane vector along the screen's x axis
  Vector3D planeV;          // Image-plane vector along the screen's y axis, pointing up
  Vector3D direction;       // From the eye point to the centre of the image plane
  Matrix3x3 matrix;         // planeU, planeV and direction as its columns
  Matrix3x3 inverseMatrix;  // Inverse of matrix: world offsets to camera coordinates

  // Record and matrices
  Camera();  // Eye at the origin looking along +z, unit plane vectors, near clip 0.1
  // Position, planeU, planeV and direction component by component, then the clip limits
  Camera(double positionX, double positionY, double positionZ, double planeUX, double planeUY,
         double planeUZ, double planeVX, double planeVY, double planeVZ, double directionX,
         double directionY, double directionZ, double nearClip, double farClip);
  Vector3D getPosition() const;        // Copy of position
  Vector3D getPlaneU() const;          // Copy of planeU
  Vector3D getPlaneV() const;          // Copy of planeV
  Vector3D getDirection() const;       // Copy of direction
  void setPosition(Vector3D p);        // Moves the eye point; the matrices stay
  void setPlaneU(Vector3D w);          // Replaces planeU and regenerates the matrices
  void setPlaneV(Vector3D w);          // Replaces planeV and regenerates the matrices
  void setDirection(Vector3D w);       // Replaces direction and regenerates the matrices
  Matrix3x3 getMatrix() const;         // Copy of matrix
  Matrix3x3 getInverseMatrix() const;  // Copy of inverseMatrix
  void setMatrix(Matrix3x3 m);         // Takes planeU, planeV and direction from m's columns
  void updateMatrices();               // Rebuilds matrix and inverseMatrix from the three vectors

  // Motion and orientation; turns are clockwise seen from the axis tip
  void move(Vector3D offset);                    // Adds offset to position
  void rotate(Vector3D axis, double angle);      // Turns all three vectors about axis by angle
  void lookInDirection(Vector3D target);         // Turns direction along target by the shortest turn
  void lookAt(Vector3D point);                   // Turns direction towards point
  double distanceTo(Vector3D point) const;       // Distance from position to point
  // Moves position by distance towards point (away when negative), possibly past it
  void moveTowards(Vector3D point, double distance);
  double getYaw() const;                // atan2(direction.x, direction.z), from -pi to pi
  void setYaw(double angle);            // Turns about the world vertical to the given yaw
  void rotateYawWorld(double angle);    // Turns about the world vertical (0, 1, 0)
  void rotateYaw(double angle);         // Turns about the camera's own planeV
  double getPitch() const;              // Elevation of direction above the x-z plane
  void setPitch(double angle);          // Turns about planeU to the given pitch
  void rotatePitch(double angle);       // Turns about planeU
  double getRoll() const;               // Signed roll of planeV about direction, from -pi to pi
  void setRoll(double angle);           // Turns about direction to the given roll
  void rotateRoll(double angle);        // Turns about direction
  void orthogonalizeKeepU();            // Makes the vectors perpendicular, keeping planeU's direction
  void orthogonalizeKeepV();            // Makes the vectors perpendicular, keeping planeV's direction

  // Field of view, zoom and scale: lengths change, directions do not
  void magnify(double factor);                 // Divides both plane vectors by factor
  void magnifyU(double factor);                // Divides planeU by factor
  void magnifyV(double factor);                // Divides planeV by factor
  double getFocalRatioU() const;               // |direction| / |planeU|
  double getFocalRatioV() const;               // |direction| / |planeV|
  void setFocalRatioU(double ratio);           // Rescales planeU to the given focal ratio
  void setFocalRatioV(double ratio);           // Rescales planeV to the given focal ratio
  double getFieldOfViewU() const;              // 2 atan2(|planeU|, |direction|)
  double getFieldOfViewV() const;              // 2 atan2(|planeV|, |direction|)
  void setFieldOfViewU(double angle);          // Rescales planeU to the given field of view
  void setFieldOfViewV(double angle);          // Rescales planeV to the given field of view
  double getAspectRatio() const;               // |planeU| / |planeV|
  double getAspectRatioVU() const;             // |planeV| / |planeU|
  void setAspectRatio(double ratio);           // Rescales planeV to the given |planeU| / |planeV|
  void setAspectRatioVU(double ratio);         // Rescales planeU to the given |planeV| / |planeU|
  double getPlaneDistance() const;             // |direction|
  void setPlaneDistance(double distance);      // Scales all three vectors to the given |direction|
  void scaleAll(double factor);                // Multiplies all three vectors by factor

  // Projection onto the screen
  Vector3D toCameraSpace(Vector3D offset) const;  // Camera coordinates of an offset from position
  // Screen position and depth of a world point; true when on the screen and at least nearClip deep.
  // x, y and depth are always written; a position no int holds is never visible, and its
  // coordinates then saturate (INT_MAX above the range, INT_MIN below it or when NaN).
  bool project(Vector3D point, int& x, int& y, double& depth) const;
  bool project(Vector3D point, int& x, int& y) const;  // The same without the depth
  // Screen position of a point given in camera coordinates; true when visible
  bool projectCameraSpace(Vector3D c, int& x, int& y) const;
  // The same three projections for callers that pass their variables by address.
  bool project(Vector3D point, int* x, int* y, double* depth) const;
  bool project(Vector3D point, int* x, int* y) const;
  bool projectCameraSpace(Vector3D c, int* x, int* y) const;
};

#endif
