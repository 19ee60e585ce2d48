// Runs with a 640x400 screen open.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "../math/vector_expect.h"
#include "framework/camera/camera.h"
#include "framework/display/display.h"

namespace {

// A real position above the int range is expected to come out as intMax; one below it, or a NaN,
// as intMin.
const int intMax = std::numeric_limits<int>::max();
const int intMin = std::numeric_limits<int>::min();

// One point with everything project must give for it. The pixel and depth are compared even where
// visible is false, because the outputs are written for rejected points too.
struct ProjectionCase {
  Vector3D point;
  int x, y;
  double depth;
  bool visible;
};

// Sets the screen width for one test and puts the real one back afterwards.
class ScreenWidth {
 public:
  // The initialiser list saves the global width before the body overwrites it, so the destructor
  // can restore it however the test ends.
  explicit ScreenWidth(int width) : saved(screenWidth) { screenWidth = width; }
  ~ScreenWidth() { screenWidth = saved; }

 private:
  int saved;
};

// Each pair of overloads gets the same point but separate output variables with different starting
// values, so an output that one form leaves unwritten shows up as a mismatch.
TEST(CameraProjection, AddressFormsWriteTheSameAsReferenceForms) {
  Camera camera;
  camera.setPosition(Vector3D(0.5, -0.25, -2.0));
  // The last point is the camera position itself, so the forms must also agree when the division
  // is 0 / 0.
  for (const Vector3D& point : {Vector3D(0.25, 0.25, 1), Vector3D(1, 1, 2), Vector3D(0.5, -0.25, -2.0)}) {
    int x = 1, y = 2, px = 3, py = 4;
    double depth = 5, pdepth = 6;
    EXPECT_EQ(camera.project(point, &px, &py, &pdepth), camera.project(point, x, y, depth));
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
    EXPECT_EQ(pdepth, depth);
    EXPECT_EQ(camera.project(point, &px, &py), camera.project(point, x, y));
    // The point now counts as already relative to the camera, so the pixel differs from the call
    // above: (0.25, 0.25, 1) gives 480, 100 here, but 266, 133 once the position is subtracted.
    EXPECT_EQ(camera.projectCameraSpace(point, &px, &py), camera.projectCameraSpace(point, x, y));
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
  }
}

}  // namespace

TEST(CameraProjection, DefaultCameraOnTheScreen) {
  // The table's pixels hold only for this size, so the test stops here on any other.
  ASSERT_EQ(screenWidth, 640);
  ASSERT_EQ(screenHeight, 400);
  // The column is 320 + 640 * X / Z and the row 200 - 400 * Y / Z, both truncated towards zero.
  // For {0.25, 0.25, 1} that is 320 + 160 = 480 and 200 - 100 = 100. Truncation makes the left
  // edge slightly generous: -0.384 becomes column 0 and is visible, while -6.4 becomes -6 and is
  // not. A negative Z flips both offsets, giving 160 and 300.
  const ProjectionCase cases[] = {
      {{0.25, 0.25, 1}, 480, 100, 1, true},
      {{1, 1, 2}, 640, 0, 2, false},          // Column 640 is off the screen
      {{0, 0, 0.05}, 320, 200, 0.05, false},  // Nearer than nearClip
      {{0, 0, 0.1}, 320, 200, 0.1, true},     // Exactly at nearClip
      {{-0.5, 0, 1}, 0, 200, 1, true},
      {{-0.5006, 0, 1}, 0, 200, 1, true},     // Real x -0.384 truncates to 0
      {{-0.51, 0, 1}, -6, 200, 1, false},
      {{0, 0.5, 1}, 320, 0, 1, true},
      {{0, -0.4999, 1}, 320, 399, 1, true},
      {{0, -0.5, 1}, 320, 400, 1, false},
      {{0.25, 0.25, -1}, 160, 300, -1, false},  // Behind: mirrored through the centre
      {{0, 0, -1}, 320, 200, -1, false},
      {{0.1, 0.1, 1}, 384, 160, 1, true},
  };
  const Camera camera;
  for (const ProjectionCase& c : cases) {
    // No case expects 12345, so an output that project leaves alone fails the checks below.
    int x = 12345;
    int y = 12345;
    double depth = 12345;
    EXPECT_EQ(camera.project(c.point, x, y, depth), c.visible) << describe(c.point);
    EXPECT_EQ(x, c.x) << describe(c.point);
    EXPECT_EQ(y, c.y) << describe(c.point);
    EXPECT_EQ(depth, c.depth) << describe(c.point);
    int x3 = 0;
    int y3 = 0;
    EXPECT_EQ(camera.project(c.point, x3, y3), c.visible) << describe(c.point);
    EXPECT_EQ(x3, c.x);
    EXPECT_EQ(y3, c.y);
  }
}

TEST(CameraProjection, PositionIsSubtractedAndCameraSpaceSkipsIt) {
  Camera camera;
  camera.setPosition(Vector3D(10, 0, 0));
  int x = 0;
  int y = 0;
  EXPECT_TRUE(camera.project(Vector3D(10.25, 0.25, 1), x, y));
  EXPECT_EQ(x, 480);
  EXPECT_EQ(y, 100);

  // The position, the skewed basis and the clip range all differ from the default, yet the pixel
  // must stay 480, 100: of these, projectCameraSpace may use only nearClip, which is 0.5 here.
  const Camera turned(7, -3, 2, 0, 2, 0, -1, 0, 0.5, 3, 1, 0, 0.5, 10);
  x = y = 0;
  EXPECT_TRUE(turned.projectCameraSpace(Vector3D(0.25, 0.25, 1), x, y));
  EXPECT_EQ(x, 480);
  EXPECT_EQ(y, 100);
  EXPECT_FALSE(turned.projectCameraSpace(Vector3D(0, 0, 0.4), x, y));  // Below this nearClip

  // The basis vectors have lengths 2, 1 and 4, so the inverse matrix divides the components of (2,
  // 1, 4) by them and gives (1, 1, 1).
  const Camera stretched(0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 4, 0.1, 1000000.0);
  EXPECT_TRUE(vectorsMatch(stretched.toCameraSpace(Vector3D(2, 1, 4)), Vector3D(1, 1, 1)));
}

TEST(CameraProjection, ZoomAndScaleAsSeenOnTheScreen) {
  const Vector3D point(0.1, 0.1, 1);
  int x = 0;
  int y = 0;
  double depth = 0;
  Camera zoomed;
  // Magnifying by 2 halves the plane vectors, which doubles the camera coordinates from 0.1 to
  // 0.2: 320 + 128 = 448 and 200 - 80 = 120.
  zoomed.magnify(2);
  EXPECT_TRUE(zoomed.project(point, x, y));
  EXPECT_EQ(x, 448);
  EXPECT_EQ(y, 120);

  Camera scaled;
  // All three vectors double, so X / Z and the pixel stay as they were, but depth is counted in
  // lengths of direction and halves.
  scaled.scaleAll(2);
  EXPECT_TRUE(scaled.project(point, x, y, depth));
  EXPECT_EQ(x, 384);
  EXPECT_EQ(y, 160);
  EXPECT_EQ(depth, 0.5);
  // Depth 0.15 becomes 0.075, inside nearClip.
  EXPECT_FALSE(scaled.project(Vector3D(0, 0, 0.15), x, y, depth));
  EXPECT_EQ(depth, 0.075);
}

TEST(CameraProjection, HalfWidthIsReal) {
  // Must stay in scope until the last projection, since its destructor restores the width. The
  // centre is now 320.5, which still truncates to 320, so only the second point can tell a real
  // half width from a whole one.
  const ScreenWidth odd(641);
  const Camera camera;
  int x = 0;
  int y = 0;
  EXPECT_TRUE(camera.project(Vector3D(0, 0, 1), x, y));
  EXPECT_EQ(x, 320);
  // 320.5 + 0.5128: a whole half width of 320 would give column 320.
  EXPECT_TRUE(camera.project(Vector3D(0.0008, 0, 1), x, y));
  EXPECT_EQ(x, 321);
}

// Builds each world point from known camera coordinates, then checks that project recovers them
// through the inverse matrix and lands on the pixel worked out by hand.
TEST(CameraProjection, RandomPointsMatchTheirCameraCoordinates) {
  std::mt19937 random(8675309);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> depthOf(-2.0, 10.0);
  int compared = 0;
  for (int i = 0; i < 2000; ++i) {
    Camera camera;
    camera.setPosition(Vector3D(10 * unit(random), 10 * unit(random), 10 * unit(random)));
    camera.setPitch(1.5 * unit(random));
    camera.setYaw(3 * unit(random));
    camera.setRoll(3 * unit(random));
    // The factor stays within 0.5 to 1.5 and the plane distance within 1 to 3, so neither can
    // reach zero and make the matrix singular.
    camera.magnifyU(1 + unit(random) * 0.5);
    camera.setPlaneDistance(2 + unit(random));

    // A world point from chosen camera coordinates.
    const double cx = unit(random);
    const double cy = unit(random);
    const double cz = depthOf(random);
    const Vector3D point = camera.position + cx * camera.planeU + cy * camera.planeV + cz * camera.direction;

    const double realX = 640.0 / 2 + (640.0 * cx) / cz;
    const double realY = 400.0 / 2 - (400.0 * cy) / cz;
    // Rounding in the world point moves the real position slightly: skip
    // positions next to a whole number and depths next to nearClip.
    const double margin = 1e-6;
    // The 1e9 limit also keeps the casts below within int, since converting a larger double would
    // be undefined; cz close to zero can produce such values.
    if (std::fabs(realX - std::round(realX)) < margin || std::fabs(realY - std::round(realY)) < margin ||
        std::fabs(cz - camera.nearClip) < margin || std::fabs(realX) > 1e9 || std::fabs(realY) > 1e9) {
      continue;
    }
    const int expectedX = static_cast<int>(realX);
    const int expectedY = static_cast<int>(realY);
    const bool expectedVisible =
        expectedX >= 0 && expectedX < 640 && expectedY >= 0 && expectedY < 400 && cz >= camera.nearClip;

    int x = 0;
    int y = 0;
    double depth = 0;
    EXPECT_EQ(camera.project(point, x, y, depth), expectedVisible) << describe(point);
    EXPECT_EQ(x, expectedX) << describe(point);
    EXPECT_EQ(y, expectedY) << describe(point);
    EXPECT_NEAR(depth, cz, 1e-9);
    ++compared;
  }
  // Keeps the skips above from quietly emptying the test: at least 1901 of the 2000 points must be
  // compared.
  EXPECT_GT(compared, 1900);
}

// Positions that no int can hold must still give fixed outputs and a false result. Each axis is
// converted on its own: in the last case y is 200 - 4e12 and becomes intMin while x stays 320.
TEST(CameraProjection, UnrepresentablePositionsAreNeverVisible) {
  struct DegenerateCase {
    const char* name;
    Camera camera;
    Vector3D point;
    int x, y;
  };
  const double nan = std::nan("");
  const DegenerateCase cases[] = {
      // planeU zero: the inverse is all infinities and NaNs.
      {"singular matrix", Camera(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0.1, 1e6), {0, 0, 1}, intMin, intMin},
      {"NaN position", Camera(nan, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.1, 1e6), {0, 0, 1}, intMin, intMin},
      {"NaN plane vector", Camera(0, 0, 0, nan, 0, 0, 0, 1, 0, 0, 0, 1, 0.1, 1e6), {0, 0, 1}, intMin, intMin},
      // On the camera plane: X / 0 is infinite, 0 / 0 is NaN.
      {"on the camera plane", Camera(), {1, 0, 0}, intMax, intMin},
      {"left on the camera plane", Camera(), {-1, -1, 0}, intMin, intMax},
      {"the eye point itself", Camera(), {0, 0, 0}, intMin, intMin},
      // Finite but far past the int range.
      {"next to the camera plane", Camera(), {1, -1, 1e-300}, intMax, intMax},
      {"only y overflows", Camera(), {0, 1, 1e-10}, 320, intMin},
  };
  for (const DegenerateCase& c : cases) {
    int x = 12345;
    int y = 12345;
    double depth = 0;
    EXPECT_FALSE(c.camera.project(c.point, x, y, depth)) << c.name;
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
  }
  const Camera camera;
  int x = 0;
  int y = 0;
  // Here 0.1 / 0 is positive infinity, hence intMax. In the next call only X is NaN, so y is still
  // the ordinary centre row 200.
  EXPECT_FALSE(camera.projectCameraSpace(Vector3D(0.1, 0, 0), x, y));
  EXPECT_EQ(x, intMax);
  EXPECT_FALSE(camera.projectCameraSpace(Vector3D(nan, 0, 1), x, y));
  EXPECT_EQ(x, intMin);
  EXPECT_EQ(y, 200);
}
