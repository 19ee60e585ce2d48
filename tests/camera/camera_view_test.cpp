/*
 * Checks the camera's view settings, which are all ratios of the lengths of its three basis
 * vectors. A focal ratio is the length of direction over that of a plane vector, a field of view
 * is twice the arctangent of the inverse ratio, and the aspect ratio is planeU's length over
 * planeV's. Setters are checked first by the vectors they leave behind, then by reading the
 * quantities back, on simple cameras and on random skewed ones. Zero arguments come last, where
 * infinities, NaNs or zero vectors are expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "../math/vector_expect.h"
#include "framework/camera/camera.h"

namespace {

const double pi = std::acos(-1.0);

}  // namespace

TEST(CameraView, DefaultCameraHasUnitRatiosAndRightAngledFields) {
  const Camera camera;
  EXPECT_EQ(camera.getFocalRatioU(), 1.0);
  EXPECT_EQ(camera.getFocalRatioV(), 1.0);
  EXPECT_EQ(camera.getAspectRatio(), 1.0);
  EXPECT_EQ(camera.getAspectRatioVU(), 1.0);
  EXPECT_EQ(camera.getPlaneDistance(), 1.0);
  EXPECT_EQ(camera.getFieldOfViewU(), pi / 2);
  EXPECT_EQ(camera.getFieldOfViewV(), pi / 2);
}

TEST(CameraView, SettersRescaleOnlyTheirPlaneVector) {
  struct ViewCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(Camera&);
    Vector3D planeU, planeV, direction;
  };
  // Each case starts from the default camera, whose vectors have length 1. A field of view of pi/3
  // gives planeU the length tan(pi/6) = 0.57735, and an aspect ratio of 1.6 gives planeV 1 / 1.6 =
  // 0.625. A field of 4 is past pi, where tan(2) = -2.18504 turns planeU round.
  const ViewCase cases[] = {
      {"setFieldOfViewU(pi/3)", [](Camera& c) { c.setFieldOfViewU(pi / 3); },
       {0.57735, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"setFocalRatioU(2)", [](Camera& c) { c.setFocalRatioU(2); }, {0.5, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"setFocalRatioV(4)", [](Camera& c) { c.setFocalRatioV(4); }, {1, 0, 0}, {0, 0.25, 0}, {0, 0, 1}},
      {"setAspectRatio(1.6)", [](Camera& c) { c.setAspectRatio(1.6); },
       {1, 0, 0}, {0, 0.625, 0}, {0, 0, 1}},
      {"setAspectRatioVU(0.5)", [](Camera& c) { c.setAspectRatioVU(0.5); },
       {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"setFieldOfViewU(4)", [](Camera& c) { c.setFieldOfViewU(4); },
       {-2.18504, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"magnify(2)", [](Camera& c) { c.magnify(2); }, {0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 1}},
      {"magnifyU(-1)", [](Camera& c) { c.magnifyU(-1); }, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"magnifyV(4)", [](Camera& c) { c.magnifyV(4); }, {1, 0, 0}, {0, 0.25, 0}, {0, 0, 1}},
      {"scaleAll(2)", [](Camera& c) { c.scaleAll(2); }, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
      {"setPlaneDistance(2)", [](Camera& c) { c.setPlaneDistance(2); }, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
  };
  for (const ViewCase& c : cases) {
    Camera camera;
    c.change(camera);
    // The tolerance is wide because the table holds rounded decimals such as 0.57735.
    EXPECT_TRUE(vectorsMatch(camera.planeU, c.planeU, 1e-5)) << c.name;
    EXPECT_TRUE(vectorsMatch(camera.planeV, c.planeV, 1e-5)) << c.name;
    EXPECT_TRUE(vectorsMatch(camera.direction, c.direction, 1e-5)) << c.name;
    // A setter that changed a vector without rebuilding the matrices would pass the checks above
    // but fail here; the next line picks out the first matrix column, which must be planeU.
    EXPECT_TRUE(matricesMatch(camera.inverseMatrix, inverse(camera.matrix))) << c.name;
    EXPECT_TRUE(vectorsMatch(camera.matrix * Vector3D(1, 0, 0), camera.planeU)) << c.name;
  }
}

TEST(CameraView, DerivedQuantitiesAfterASetter) {
  Camera fov;
  fov.setFieldOfViewU(pi / 3);
  EXPECT_NEAR(fov.getFocalRatioU(), std::sqrt(3.0), 1e-12);
  Camera focal;
  focal.setFocalRatioU(2);
  // Twice atan(1 / 2) is 0.9273.
  EXPECT_NEAR(focal.getFieldOfViewU(), 0.9273, 1e-4);
  Camera aspect;
  aspect.setAspectRatio(1.6);
  EXPECT_NEAR(aspect.getFieldOfViewV(), 1.1172, 1e-4);
  EXPECT_NEAR(aspect.getFieldOfViewU(), pi / 2, 1e-15);
  Camera wide;
  wide.setFieldOfViewU(4);  // Past pi the ratio turns negative and planeU reverses
  // Lengths carry no sign, so the getter sees 2.18504 and returns 2 * atan(2.18504) = 2 * pi - 4,
  // about 2.283, and not the 4 that was set.
  EXPECT_NEAR(wide.getFieldOfViewU(), 2 * pi - 4, 1e-12);

  Camera deep(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0.1, 1000000.0);
  // Direction shrinks from 3 to 2, so every vector is scaled by 2/3 and planeU goes from 1 to 2/3.
  deep.setPlaneDistance(2);
  EXPECT_NEAR(deep.getPlaneDistance(), 2.0, 1e-15);
  EXPECT_TRUE(vectorsMatch(deep.planeU, Vector3D(2.0 / 3.0, 0, 0), 1e-15));

  Camera stretched(0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0.1, 1000000.0);
  // planeV is derived from planeU's length, 3 / 2 = 1.5, and not from its own old length.
  stretched.setAspectRatio(2);
  EXPECT_TRUE(vectorsMatch(stretched.planeV, Vector3D(0, 1.5, 0)));
}

TEST(CameraView, EachSetterMakesItsGetterReturnTheValueSet) {
  std::mt19937 random(4242);
  std::uniform_real_distribution<double> component(-3.0, 3.0);
  std::uniform_real_distribution<double> positive(0.05, 20.0);
  // Stays clear of 0 and pi, where the tangent of half the angle is zero or unbounded and the
  // angle could not be read back.
  std::uniform_real_distribution<double> angle(0.01, pi - 0.01);
  for (int i = 0; i < 200; ++i) {
    Camera camera(0, 0, 0, component(random), component(random), component(random),
                  component(random), component(random), component(random), component(random),
                  component(random), component(random), 0.1, 1000000.0);
    const double value = positive(random);
    const double fieldOfView = angle(random);
    // Every setter starts from a fresh copy, so the effect of one cannot hide or help the next.
    Camera c = camera;
    c.setFocalRatioU(value);
    // The error allowed grows with the value, since rounding error in a double is relative to its
    // size.
    EXPECT_NEAR(c.getFocalRatioU(), value, 1e-12 * value);
    c = camera;
    c.setFocalRatioV(value);
    EXPECT_NEAR(c.getFocalRatioV(), value, 1e-12 * value);
    c = camera;
    c.setFieldOfViewU(fieldOfView);
    EXPECT_NEAR(c.getFieldOfViewU(), fieldOfView, 1e-12);
    c = camera;
    c.setFieldOfViewV(fieldOfView);
    EXPECT_NEAR(c.getFieldOfViewV(), fieldOfView, 1e-12);
    c = camera;
    c.setAspectRatio(value);
    EXPECT_NEAR(c.getAspectRatio(), value, 1e-12 * value);
    // setAspectRatio may change only planeV, so the U field must hold; setAspectRatioVU below is
    // the mirror case and must keep the V field.
    EXPECT_NEAR(c.getFieldOfViewU(), camera.getFieldOfViewU(), 1e-12);
    c = camera;
    c.setAspectRatioVU(value);
    EXPECT_NEAR(c.getAspectRatioVU(), value, 1e-12 * value);
    EXPECT_NEAR(c.getFieldOfViewV(), camera.getFieldOfViewV(), 1e-12);
    c = camera;
    c.setPlaneDistance(value);
    EXPECT_NEAR(c.getPlaneDistance(), value, 1e-12 * value);
    // Plane distance scales all three vectors alike, so every ratio between them must survive.
    EXPECT_NEAR(c.getAspectRatio(), camera.getAspectRatio(), 1e-12 * camera.getAspectRatio());
    EXPECT_NEAR(c.getFieldOfViewU(), camera.getFieldOfViewU(), 1e-12);
  }
}

TEST(CameraView, ZeroFactorsFollowIeee) {
  Camera magnified;
  magnified.magnify(0);
  // Magnifying divides by the factor: 1 / 0 is infinite, while the zero components become NaN.
  EXPECT_TRUE(std::isinf(magnified.planeU.x) && std::isnan(magnified.planeU.y));
  Camera flat;
  // The scale factor is 0 / 1, so the plane vectors collapse together with direction.
  flat.setPlaneDistance(0);
  EXPECT_TRUE(vectorsMatch(flat.direction, Vector3D(0, 0, 0)));
  EXPECT_TRUE(vectorsMatch(flat.planeU, Vector3D(0, 0, 0)));
  Camera narrow;
  narrow.setFieldOfViewU(0);
  EXPECT_TRUE(vectorsMatch(narrow.planeU, Vector3D(0, 0, 0)));
}
