/*
 * Checks the camera's turns, moves and orthogonalizing against worked values and against rules
 * that must hold for random input. The tests change a camera through its methods, then read its
 * public vectors, its angles and its two matrices. Because vectors and matrices are stored side by
 * side, many tests also confirm that the matrices still follow the vectors. Several cases pin down
 * edge behaviour that callers can meet, such as vertical or zero directions and targets straight
 * behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "../math/vector_expect.h"
#include "framework/camera/camera.h"

namespace {

const double pi = std::acos(-1.0);
const double tolerance = 1e-4;  // The examples are given to four places

// Places the camera at the origin with the vectors as given, so tests can use ones that are zero,
// skewed or not of length 1.
Camera withVectors(Vector3D u, Vector3D v, Vector3D d) {
  return Camera(0, 0, 0, u.x, u.y, u.z, v.x, v.y, v.z, d.x, d.y, d.z, 0.1, 1000000.0);
}

// Whether the matrices still describe the camera's three vectors.
::testing::AssertionResult matricesCurrent(const Camera& c) {
  // The matrix takes its numbers row by row, so this order puts planeU, planeV and direction into
  // the columns.
  const Matrix3x3 columns(c.planeU.x, c.planeV.x, c.direction.x, c.planeU.y, c.planeV.y,
                          c.direction.y, c.planeU.z, c.planeV.z, c.direction.z);
  ::testing::AssertionResult same = matricesMatch(c.matrix, columns);
  if (!same) return same;
  // The inverse is worked out afresh from the vectors, so a method that updates one matrix and
  // forgets the other is caught.
  return matricesMatch(c.inverseMatrix, inverse(columns));
}

}  // namespace

TEST(CameraMotion, DefaultCameraIsLevel) {
  const Camera camera;
  EXPECT_EQ(camera.getYaw(), 0.0);
  EXPECT_EQ(camera.getPitch(), 0.0);
  EXPECT_EQ(camera.getRoll(), 0.0);
}

TEST(CameraMotion, TurnsFollowTheClockwiseSense) {
  struct TurnCase {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing; they can use pi because it lives
    // at namespace scope.
    void (*turn)(Camera&);
    Vector3D planeU, planeV, direction;
    double yaw, pitch, roll;
  };
  // The yaw signs differ on purpose between the calls: rotateYaw(0.5) reads back as -0.5, while
  // setYaw(0.5) reads back as 0.5 with direction (sin 0.5, 0, cos 0.5) = (0.4794, 0, 0.8776). For
  // pitch and roll, rotating and setting agree in sign.
  const TurnCase cases[] = {
      {"rotateYawWorld(pi/2)", [](Camera& c) { c.rotateYawWorld(pi / 2); },
       {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, -pi / 2, 0, 0},
      {"rotateYaw(0.5)", [](Camera& c) { c.rotateYaw(0.5); },
       {0.8776, 0, 0.4794}, {0, 1, 0}, {-0.4794, 0, 0.8776}, -0.5, 0, 0},
      {"setYaw(0.5)", [](Camera& c) { c.setYaw(0.5); },
       {0.8776, 0, -0.4794}, {0, 1, 0}, {0.4794, 0, 0.8776}, 0.5, 0, 0},
      {"setPitch(0.3)", [](Camera& c) { c.setPitch(0.3); },
       {1, 0, 0}, {0, 0.9553, -0.2955}, {0, 0.2955, 0.9553}, 0, 0.3, 0},
      {"rotatePitch(0.3)", [](Camera& c) { c.rotatePitch(0.3); },
       {1, 0, 0}, {0, 0.9553, -0.2955}, {0, 0.2955, 0.9553}, 0, 0.3, 0},
      {"setRoll(0.4)", [](Camera& c) { c.setRoll(0.4); },
       {0.9211, -0.3894, 0}, {0.3894, 0.9211, 0}, {0, 0, 1}, 0, 0, 0.4},
      {"rotateRoll(-0.4)", [](Camera& c) { c.rotateRoll(-0.4); },
       {0.9211, 0.3894, 0}, {-0.3894, 0.9211, 0}, {0, 0, 1}, 0, 0, -0.4},
      {"lookAt((1, 0, 0))", [](Camera& c) { c.lookAt(Vector3D(1, 0, 0)); },
       {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, pi / 2, 0, 0},
  };
  for (const TurnCase& c : cases) {
    // A new camera for each case, since turns would otherwise add up.
    Camera camera;
    c.turn(camera);
    EXPECT_TRUE(vectorsMatch(camera.planeU, c.planeU, tolerance)) << c.name;
    EXPECT_TRUE(vectorsMatch(camera.planeV, c.planeV, tolerance)) << c.name;
    EXPECT_TRUE(vectorsMatch(camera.direction, c.direction, tolerance)) << c.name;
    // Angles are compared far more tightly than the vectors, because the expected angles are exact
    // and not rounded to four places.
    EXPECT_NEAR(camera.getYaw(), c.yaw, 1e-12) << c.name;
    EXPECT_NEAR(camera.getPitch(), c.pitch, 1e-12) << c.name;
    EXPECT_NEAR(camera.getRoll(), c.roll, 1e-7) << c.name;
    EXPECT_TRUE(vectorsMatch(camera.position, Vector3D())) << c.name;
    EXPECT_TRUE(matricesCurrent(camera)) << c.name;
  }
}

TEST(CameraMotion, AnglesSetInTurnReadBack) {
  std::mt19937 random(1234);
  // Pitch stays short of pi / 2 (1.5708), where the direction turns vertical and yaw loses its
  // meaning. The other angles stay within pi, so none reads back wrapped to the other sign.
  std::uniform_real_distribution<double> pitch(-1.5, 1.5);
  std::uniform_real_distribution<double> turn(-3.1, 3.1);
  for (int i = 0; i < 300; ++i) {
    const double p = pitch(random);
    const double y = turn(random);
    const double r = turn(random);
    Camera camera;
    // The order matters: pitch is set while the roll is still 0. After a roll it would turn about
    // a tilted planeU and read back as another angle.
    camera.setPitch(p);
    camera.setYaw(y);
    camera.setRoll(r);
    EXPECT_NEAR(camera.getPitch(), p, 1e-7) << p << " " << y << " " << r;
    EXPECT_NEAR(camera.getYaw(), y, 1e-7) << p << " " << y << " " << r;
    EXPECT_NEAR(camera.getRoll(), r, 1e-7) << p << " " << y << " " << r;

    // A later yaw turns about the world vertical and changes the yaw alone.
    const double y2 = turn(random);
    camera.setYaw(y2);
    EXPECT_NEAR(camera.getYaw(), y2, 1e-7);
    EXPECT_NEAR(camera.getPitch(), p, 1e-7);
    EXPECT_NEAR(camera.getRoll(), r, 1e-7);
  }
  Camera example;
  example.setPitch(1.2);
  example.setYaw(0.7);
  example.setRoll(3.0);
  EXPECT_NEAR(example.getPitch(), 1.2, 1e-7);
  EXPECT_NEAR(example.getYaw(), 0.7, 1e-7);
  EXPECT_NEAR(example.getRoll(), 3.0, 1e-7);
}

// Setting is absolute and not a further turn: 0.3 and then 0.5 must read 0.5, not 0.8.
TEST(CameraMotion, SettingAnAngleTwiceLeavesTheSecondValue) {
  struct Case {
    const char* name;
    void (Camera::*set)(double);
    double (Camera::*get)() const;
  };
  const Case cases[] = {
      {"pitch", &Camera::setPitch, &Camera::getPitch},
      {"yaw", &Camera::setYaw, &Camera::getYaw},
      {"roll", &Camera::setRoll, &Camera::getRoll},
  };
  for (const Case& c : cases) {
    for (double first : {0.3, -0.7}) {
      Camera camera;
      (camera.*c.set)(first);
      (camera.*c.set)(0.5);
      EXPECT_NEAR((camera.*c.get)(), 0.5, 1e-9) << c.name << " after " << first;
    }
  }
}

TEST(CameraMotion, PitchAfterRollTurnsAboutTheTiltedPlaneU) {
  Camera camera;
  camera.setRoll(0.5);
  camera.setPitch(0.4);
  // The roll tilts the turning axis, so only part of the turn lifts the direction: its height is
  // sin 0.4 x cos 0.5 = 0.3417, and the arcsine of that is 0.3488.
  EXPECT_NEAR(camera.getPitch(), 0.3488, tolerance);
}

TEST(CameraMotion, RollIsSignedByPlaneU) {
  struct RollCase {
    Vector3D planeU, planeV, direction;
    double roll;
  };
  // The sign is opposite to that of planeU.y: (1, 1, 0) gives -pi / 4 and (1, -1, 0) gives pi / 4.
  // Where planeU.y is 0 and the roll is not, the negative value is expected, hence -pi and not pi
  // for the upside-down camera.
  const RollCase cases[] = {
      {{1, 1, 0}, {-1, 1, 0}, {0, 0, 1}, -pi / 4},
      {{1, -1, 0}, {1, 1, 0}, {0, 0, 1}, pi / 4},
      {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, -pi},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, -pi / 2},  // Vertical direction: no horizontal
      {{1, -1, 0}, {0, 0, -1}, {0, 1, 0}, pi / 2},
  };
  for (const RollCase& c : cases) {
    EXPECT_NEAR(withVectors(c.planeU, c.planeV, c.direction).getRoll(), c.roll, 1e-15)
        << describe(c.planeU) << " " << describe(c.planeV);
  }
  // Looking straight up leaves no horizontal part to measure yaw from, so it is defined as 0.
  const Camera up = withVectors({1, 0, 0}, {0, 0, -1}, {0, 1, 0});
  EXPECT_EQ(up.getYaw(), 0.0);
  EXPECT_EQ(up.getPitch(), pi / 2);
}

// Dividing by the length of a zero direction would give NaN; the angles must be plain zeros
// instead.
TEST(CameraMotion, ZeroDirectionHasZeroYawAndPitch) {
  const Camera camera = withVectors({1, 0, 0}, {0, 1, 0}, {0, 0, 0});
  EXPECT_EQ(camera.getYaw(), 0.0);
  EXPECT_EQ(camera.getPitch(), 0.0);
}

TEST(CameraMotion, LookInDirectionIgnoresTargetsWithoutATurnAxis) {
  // Straight behind, at the camera itself, and straight ahead: the cross product with the
  // direction is zero in each case, so there is no axis. A camera whose target is exactly behind
  // it therefore goes on facing away.
  const Vector3D targets[] = {{0, 0, -1}, {0, 0, 0}, {0, 0, 5}};
  for (Vector3D target : targets) {
    Camera camera;
    camera.lookAt(target);
    EXPECT_TRUE(vectorsMatch(camera.planeU, Vector3D(1, 0, 0))) << describe(target);
    EXPECT_TRUE(vectorsMatch(camera.direction, Vector3D(0, 0, 1))) << describe(target);
  }
}

TEST(CameraMotion, LookAtPointsTheDirectionAtTheTarget) {
  std::mt19937 random(99);
  std::uniform_real_distribution<double> component(-20.0, 20.0);
  for (int i = 0; i < 200; ++i) {
    Camera camera;
    camera.setPosition(Vector3D(component(random), component(random), component(random)));
    // Makes the vectors 2.5 long, to show that lookAt turns them without bringing them back to
    // length 1.
    camera.scaleAll(2.5);
    const Vector3D target(component(random), component(random), component(random));
    camera.lookAt(target);
    EXPECT_TRUE(vectorsMatch(normalized(camera.direction), normalized(target - camera.position), 1e-9));
    EXPECT_NEAR(length(camera.direction), 2.5, 1e-12);
    EXPECT_NEAR(dot(camera.direction, camera.planeU), 0.0, 1e-12);
  }
}

TEST(CameraMotion, MovesChangeThePositionOnly) {
  Camera camera;
  EXPECT_EQ(camera.distanceTo(Vector3D(3, 4, 0)), 5.0);
  // With a direction of length 3 the inverse is no longer the identity, so a move that reset the
  // matrices would be noticed.
  camera.setDirection(Vector3D(0, 0, 3));
  const Matrix3x3 before = camera.inverseMatrix;
  camera.move(Vector3D(1, 2, 3));
  camera.move(Vector3D(1, 2, 3));
  EXPECT_TRUE(vectorsMatch(camera.position, Vector3D(2, 4, 6)));
  EXPECT_TRUE(matricesMatch(camera.inverseMatrix, before));
}

TEST(CameraMotion, MoveTowardsCoversTheGivenDistanceAlongTheLine) {
  struct TowardsCase {
    Vector3D point;
    double distance;
    Vector3D expected;
  };
  // The step is the distance along the unit vector to the point: 2 / 5 of (3, 4, 0) is (1.2, 1.6,
  // 0). At the point itself that vector has length 0, and the position must stay put instead of
  // becoming NaN.
  const TowardsCase cases[] = {
      {{3, 4, 0}, 2, {1.2, 1.6, 0}},     // Distance 5 shrinks to 3
      {{3, 4, 0}, -5, {-3, -4, 0}},      // Away from the point
      {{0, 0, 2}, 3, {0, 0, 3}},         // Through the point and beyond
      {{0, 0, 0}, 7, {0, 0, 0}},         // At the point: no direction to move in
  };
  for (const TowardsCase& c : cases) {
    Camera camera;
    camera.moveTowards(c.point, c.distance);
    EXPECT_TRUE(vectorsMatch(camera.position, c.expected, 1e-15)) << describe(c.point) << " " << c.distance;
    EXPECT_TRUE(matricesMatch(camera.matrix, Matrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1)));
  }
  Camera camera;
  camera.setPosition(Vector3D(1, -2, 5));
  const Vector3D point(-7, 3, 0.5);
  // The point is about 10.45 away, so a step of 4.25 stops short of it and the distance shrinks by
  // the full step.
  const double before = camera.distanceTo(point);
  camera.moveTowards(point, 4.25);
  EXPECT_NEAR(camera.distanceTo(point), before - 4.25, 1e-12);
}

TEST(CameraMotion, OrthogonalizeKeepsOneVectorAndBothLengths) {
  const double lengthU = std::sqrt(4.25);
  const double lengthV = std::sqrt(1.09);

  Camera keepU = withVectors({2, 0.5, 0}, {0.3, 1, 0}, {0, 0, 1});
  keepU.orthogonalizeKeepU();
  EXPECT_TRUE(vectorsMatch(keepU.planeU, Vector3D(2, 0.5, 0), 1e-12));
  // The direction across (2, 0.5) is (-0.5, 2); scaled from length 2.0616 to planeV's old length
  // 1.0440 it gives (-0.2532, 1.0129).
  EXPECT_TRUE(vectorsMatch(keepU.planeV, Vector3D(-0.2532, 1.0129, 0), tolerance));

  Camera keepV = withVectors({2, 0.5, 0}, {0.3, 1, 0}, {0, 0, 1});
  keepV.orthogonalizeKeepV();
  EXPECT_TRUE(vectorsMatch(keepV.planeU, Vector3D(1.9746, -0.5924, 0), tolerance));
  EXPECT_TRUE(vectorsMatch(keepV.planeV, Vector3D(0.3, 1, 0), 1e-12));

  for (const Camera& c : {keepU, keepV}) {
    EXPECT_NEAR(length(c.planeU), lengthU, 1e-12);
    EXPECT_NEAR(length(c.planeV), lengthV, 1e-12);
    EXPECT_NEAR(dot(c.planeU, c.planeV), 0.0, 1e-12);
    EXPECT_TRUE(vectorsMatch(c.direction, Vector3D(0, 0, 1)));
    EXPECT_TRUE(matricesCurrent(c));
  }

  // Vectors that are already at right angles must come through both calls unchanged.
  Camera plain;
  plain.orthogonalizeKeepU();
  plain.orthogonalizeKeepV();
  EXPECT_TRUE(vectorsMatch(plain.planeU, Vector3D(1, 0, 0)));
  EXPECT_TRUE(vectorsMatch(plain.planeV, Vector3D(0, 1, 0)));
}

TEST(CameraMotion, OrthogonalizeKeepsTheKeptVectorsPartAcrossTheDirection) {
  struct Case {
    Vector3D planeU, planeV, direction;
    bool keepU;
  };
  // Kept vectors that lean towards the direction, which must be taken out.
  const Case cases[] = {
      {{2, 0.5, 0.7}, {0.3, 1, 0.4}, {0, 0, 1}, true},
      {{2, 0.5, 0.7}, {0.3, 1, 0.4}, {0, 0, 1}, false},
      {{1, -0.5, 0.25}, {0.5, 2, -1}, {1, 1, 3}, true},
      {{1, -0.5, 0.25}, {0.5, 2, -1}, {1, 1, 3}, false},
  };
  for (const Case& c : cases) {
    Camera camera = withVectors(c.planeU, c.planeV, c.direction);
    if (c.keepU) {
      camera.orthogonalizeKeepU();
    } else {
      camera.orthogonalizeKeepV();
    }
    const Vector3D kept = c.keepU ? c.planeU : c.planeV;
    // Takes the part along the direction out of the kept vector; the next step restores its
    // length. In the first case (2, 0.5, 0.7) becomes (2, 0.5, 0), and stretching by 1.0561 gives
    // about (2.112, 0.528, 0).
    const Vector3D across = kept - c.direction * (dot(kept, c.direction) / dot(c.direction, c.direction));
    const Vector3D expected = across * (length(kept) / length(across));
    const Vector3D result = c.keepU ? camera.planeU : camera.planeV;
    EXPECT_TRUE(vectorsMatch(result, expected, 1e-12)) << describe(result) << " keepU " << c.keepU;
    EXPECT_NEAR(length(camera.planeU), length(c.planeU), 1e-12);
    EXPECT_NEAR(length(camera.planeV), length(c.planeV), 1e-12);
    EXPECT_NEAR(dot(camera.planeU, camera.planeV), 0.0, 1e-12);
    EXPECT_NEAR(dot(camera.planeU, c.direction), 0.0, 1e-12);
    EXPECT_NEAR(dot(camera.planeV, c.direction), 0.0, 1e-12);
    // Two opposite vectors would both be at right angles to the kept one. A positive triple
    // product shows that the right one was taken and the view is not mirrored.
    EXPECT_GT(dot(cross(camera.planeU, camera.planeV), c.direction), 0.0);
    EXPECT_TRUE(matricesCurrent(camera));
  }
}

// Once its part along the direction is removed, the kept vector is zero, and restoring its length
// multiplies 0 by infinity. The NaN spreads to the other vector too, so callers must not pass such
// a camera.
TEST(CameraMotion, OrthogonalizingAVectorAlongTheDirectionLeavesNaN) {
  Camera camera = withVectors({0, 0, 2}, {0, 1, 0}, {0, 0, 1});
  camera.orthogonalizeKeepU();
  EXPECT_TRUE(std::isnan(camera.planeU.x) && std::isnan(camera.planeU.y) && std::isnan(camera.planeU.z));
  EXPECT_TRUE(std::isnan(camera.planeV.x) && std::isnan(camera.planeV.y) && std::isnan(camera.planeV.z));
}

TEST(CameraMotion, RotateAboutAZeroAxisKeepsOrReversesTheVectors) {
  // A zero planeV leaves the yaw without an axis. Only the cosine part of a rotation then remains,
  // and as lengths are kept just its sign shows: cos 0.5 is 0.88 and keeps the vectors, cos 2 is
  // -0.42 and reverses them.
  Camera camera = withVectors({1, 0, 0}, {0, 0, 0}, {0, 0, 1});
  camera.rotateYaw(0.5);
  EXPECT_TRUE(vectorsMatch(camera.planeU, Vector3D(1, 0, 0), 1e-15));
  EXPECT_TRUE(vectorsMatch(camera.direction, Vector3D(0, 0, 1), 1e-15));
  camera.rotateYaw(2.0);
  EXPECT_TRUE(vectorsMatch(camera.planeU, Vector3D(-1, 0, 0), 1e-15));
  EXPECT_TRUE(vectorsMatch(camera.direction, Vector3D(0, 0, -1), 1e-15));
}
