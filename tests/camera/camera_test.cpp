/*
 * Checks how a Camera keeps its three basis vectors, its matrix and the inverse in step. The
 * vectors are the matrix columns, so tests set one side through a constructor or setter and read
 * the other, comparing the inverse with worked values or with inverse(). Changing the position
 * must leave both matrices alone. The tests share only the identity constant and build their own
 * cameras, so they can run in any order.
 */
#include "framework/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "../math/vector_expect.h"

namespace {

const Matrix3x3 identity(1, 0, 0, 0, 1, 0, 0, 0, 1);

// False as soon as one element is infinite or NaN.
bool allFinite(const Matrix3x3& a) {
  for (double e : a.m) {
    if (!std::isfinite(e)) return false;
  }
  return true;
}

}  // namespace

// Compares offsets only with each other, so a changed field size passes but a changed declaration
// order fails.
TEST(Camera, FieldsKeepTheirOrder) {
  EXPECT_LT(offsetof(Camera, nearClip), offsetof(Camera, farClip));
  EXPECT_LT(offsetof(Camera, farClip), offsetof(Camera, position));
  EXPECT_LT(offsetof(Camera, position), offsetof(Camera, planeU));
  EXPECT_LT(offsetof(Camera, planeU), offsetof(Camera, planeV));
  EXPECT_LT(offsetof(Camera, planeV), offsetof(Camera, direction));
  EXPECT_LT(offsetof(Camera, direction), offsetof(Camera, matrix));
  EXPECT_LT(offsetof(Camera, matrix), offsetof(Camera, inverseMatrix));
}

TEST(Camera, DefaultIsTheIdentityBasisAtTheOrigin) {
  const Camera camera;
  EXPECT_EQ(camera.nearClip, 0.1);
  EXPECT_EQ(camera.farClip, 1000000.0);
  EXPECT_TRUE(vectorsMatch(camera.getPosition(), Vector3D(0, 0, 0)));
  EXPECT_TRUE(vectorsMatch(camera.getPlaneU(), Vector3D(1, 0, 0)));
  EXPECT_TRUE(vectorsMatch(camera.getPlaneV(), Vector3D(0, 1, 0)));
  EXPECT_TRUE(vectorsMatch(camera.getDirection(), Vector3D(0, 0, 1)));
  EXPECT_TRUE(matricesMatch(camera.getMatrix(), identity));
  EXPECT_TRUE(matricesMatch(camera.getInverseMatrix(), identity));
}

TEST(Camera, ConstructorPutsTheVectorsInTheMatrixColumns) {
  // The arguments are position, planeU, planeV, direction, nearClip and farClip. With a diagonal
  // matrix the inverse is just the reciprocals: 2 and 4 become 0.5 and 0.25.
  const Camera camera(1, 2, 3, 2, 0, 0, 0, 1, 0, 0, 0, 4, 0.25, 50);
  EXPECT_EQ(camera.nearClip, 0.25);
  EXPECT_EQ(camera.farClip, 50.0);
  EXPECT_TRUE(vectorsMatch(camera.position, Vector3D(1, 2, 3)));
  EXPECT_TRUE(matricesMatch(camera.matrix, Matrix3x3(2, 0, 0, 0, 1, 0, 0, 0, 4)));
  EXPECT_TRUE(matricesMatch(camera.inverseMatrix, Matrix3x3(0.5, 0, 0, 0, 1, 0, 0, 0, 0.25)));

  // A diagonal matrix equals its own transpose, so only this uneven one shows that planeU (1, 4,
  // 7) runs down the first column and not along the first row.
  const Camera skewed(0, 0, 0, 1, 4, 7, 2, 5, 8, 3, 6, 10, 0.1, 1);
  EXPECT_TRUE(matricesMatch(skewed.matrix, Matrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 10)));
}

TEST(Camera, SetMatrixTakesTheColumnsAndGetMatrixGivesThemBack) {
  Camera camera;
  const Matrix3x3 m(1, 2, 3, 4, 5, 6, 7, 8, 10);
  camera.setMatrix(m);
  EXPECT_TRUE(vectorsMatch(camera.planeU, Vector3D(1, 4, 7)));
  EXPECT_TRUE(vectorsMatch(camera.planeV, Vector3D(2, 5, 8)));
  EXPECT_TRUE(vectorsMatch(camera.direction, Vector3D(3, 6, 10)));
  EXPECT_TRUE(matricesMatch(camera.getMatrix(), m));
  EXPECT_TRUE(matricesMatch(camera.getInverseMatrix(), inverse(m)));
}

TEST(Camera, VectorSettersRegenerateTheMatricesAndPositionDoesNot) {
  Camera camera;
  camera.setPosition(Vector3D(5, 5, 5));
  EXPECT_TRUE(vectorsMatch(camera.position, Vector3D(5, 5, 5)));
  EXPECT_TRUE(matricesMatch(camera.matrix, identity));
  EXPECT_TRUE(matricesMatch(camera.inverseMatrix, identity));

  camera.setDirection(Vector3D(0, 0, 2));
  EXPECT_TRUE(matricesMatch(camera.matrix, Matrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 2)));
  EXPECT_TRUE(matricesMatch(camera.inverseMatrix, Matrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 0.5)));
  // The direction set before must survive: the inverse now holds 0.25 for planeV and still 0.5 for
  // direction.
  camera.setPlaneV(Vector3D(0, 4, 0));
  EXPECT_TRUE(matricesMatch(camera.matrix, Matrix3x3(1, 0, 0, 0, 4, 0, 0, 0, 2)));
  EXPECT_TRUE(matricesMatch(camera.inverseMatrix, Matrix3x3(1, 0, 0, 0, 0.25, 0, 0, 0, 0.5)));
}

// A zero column makes the determinant zero, so the inverse cannot be finite. The setter works from
// the vectors and not from the old inverse, so one good planeU is enough to recover.
TEST(Camera, ZeroPlaneVectorLeavesANonFiniteInverseUntilRepaired) {
  Camera camera;
  camera.setPlaneU(Vector3D(0, 0, 0));
  EXPECT_FALSE(allFinite(camera.inverseMatrix));
  camera.setPlaneU(Vector3D(1, 0, 0));
  EXPECT_TRUE(matricesMatch(camera.inverseMatrix, identity));
}
