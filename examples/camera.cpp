// Camera: a spinning wireframe cube with an octahedron inside, seen through a Camera.
//
// A Camera projects world points onto the screen: project() gives the pixel a point lands on
// and whether it is visible there. The arrow keys turn the camera through its yaw (left and
// right) and pitch (up and down); after every turn the eye point is put back on a sphere
// around the origin, so the camera circles the object and keeps looking at it.
#include <cstddef>

#include "framework/framework.h"

namespace {

const RgbColor background(10, 12, 24);
const RgbColor gridColor(40, 60, 90);
const RgbColor cubeColor(120, 220, 255);
const RgbColor octahedronColor(255, 170, 60);
const RgbColor white(255, 255, 255);
const RgbColor dim(150, 160, 190);

constexpr double viewDistance = 7.0;     // From the eye point to the origin
constexpr double turnPerSecond = 1.5;    // Radians per second while an arrow key is held
constexpr double spinPerSecond = 0.6;    // The object's own turn, radians per second
constexpr double pitchLimit = 1.4;       // Just short of looking straight down or up
constexpr float frameMilliseconds = 16;  // About 60 frames per second

struct Edge {
  int from, to;
};

// A cube of side 2 around the origin: corner i has bit 0 for x, bit 1 for y, bit 2 for z.
const Vector3D cubeCorners[8] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
// Two corners share an edge when they differ in exactly one bit.
const Edge cubeEdges[12] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                            {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// An octahedron inside the cube: one corner on each axis, both ways.
const Vector3D octahedronCorners[6] = {{0.9, 0, 0}, {-0.9, 0, 0}, {0, 0.9, 0},
                                       {0, -0.9, 0}, {0, 0, 0.9}, {0, 0, -0.9}};
// Every corner joins the four that are not its opposite.
const Edge octahedronEdges[12] = {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 3},
                                  {1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}, {3, 5}};

// Draws the segment between two world points. Both must lie in front of the camera; the part
// that leaves the screen is cut off with clipLine, since drawLine draws only on-screen lines.
void drawWorldLine(const Camera& camera, Vector3D a, Vector3D b, RgbColor color) {
  int x1, y1, x2, y2;
  double depth1, depth2;
  camera.project(a, x1, y1, depth1);
  camera.project(b, x2, y2, depth2);
  if (depth1 < camera.nearClip || depth2 < camera.nearClip) return;
  int cx1, cy1, cx2, cy2;
  if (clipLine(x1, y1, x2, y2, &cx1, &cy1, &cx2, &cy2)) drawLine(cx1, cy1, cx2, cy2, color);
}

// A square grid on the floor below the object, for a sense of up and down.
void drawFloor(const Camera& camera) {
  const double floorY = -1.8;
  for (int i = -4; i <= 4; ++i) {
    drawWorldLine(camera, Vector3D(i, floorY, -4), Vector3D(i, floorY, 4), gridColor);
    drawWorldLine(camera, Vector3D(-4, floorY, i), Vector3D(4, floorY, i), gridColor);
  }
}

// Turns the corners by the object's spin, then draws the edges and a dot at each visible
// corner.
void drawWireframe(const Camera& camera, const Vector3D* corners, std::size_t cornerCount,
                   const Edge* edges, std::size_t edgeCount, double spin, RgbColor color) {
  Vector3D turned[8];
  for (std::size_t i = 0; i < cornerCount; ++i) {
    // About the vertical first, then about a tilted axis, so every face comes into view.
    const Vector3D upright = rotateAroundAxis(corners[i], Vector3D(0, 1, 0), spin);
    turned[i] = rotateAroundAxis(upright, Vector3D(1, 0, 1), spin * 0.5);
  }
  for (std::size_t i = 0; i < edgeCount; ++i) {
    drawWorldLine(camera, turned[edges[i].from], turned[edges[i].to], color);
  }
  for (std::size_t i = 0; i < cornerCount; ++i) {
    int x, y;
    if (camera.project(turned[i], x, y)) drawDisk(x, y, 3, white);
  }
}

// Arrow keys turn the camera; keyState says which keys are held right now.
void turnCamera(Camera& camera, double seconds) {
  const double turn = turnPerSecond * seconds;
  if (keyState[SDLK_LEFT]) camera.setYaw(camera.getYaw() + turn);
  if (keyState[SDLK_RIGHT]) camera.setYaw(camera.getYaw() - turn);
  // The up arrow raises the eye point, so the camera looks further down.
  double pitch = camera.getPitch();
  if (keyState[SDLK_UP]) pitch -= turn;
  if (keyState[SDLK_DOWN]) pitch += turn;
  if (pitch > pitchLimit) pitch = pitchLimit;
  if (pitch < -pitchLimit) pitch = -pitchLimit;
  camera.setPitch(pitch);

  // The camera turns about its own eye point. To circle the object instead, put the eye point
  // back on the sphere, looking at the origin along the new direction.
  camera.setPosition(normalized(camera.getDirection()) * -viewDistance);
}

// The camera's angles in degrees, and what the keys do.
void drawCaption(const Camera& camera) {
  printText("Camera: arrow keys turn it, Escape ends", 10, 10, white, false, background, 0);
  printText("yaw", 10, 380, dim, false, background, 0);
  printReal(radToDeg(camera.getYaw()), 1, 42, 380, white, false, background, true, 0);
  printText("pitch", 130, 380, dim, false, background, 0);
  printReal(radToDeg(camera.getPitch()), 1, 178, 380, white, false, background, true, 0);
}

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Camera");

  // The default camera sits at the origin looking along +z with plane vectors of length 1.
  // The screen is wider than high, so shorten planeV to keep the pixels square.
  Camera camera;
  camera.setAspectRatio(static_cast<double>(screenWidth) / screenHeight);
  // Start a little above and to one side of the object.
  camera.setPitch(-0.45);
  camera.setYaw(0.6);
  camera.setPosition(normalized(camera.getDirection()) * -viewDistance);

  const double startTicks = ticksNow();
  double previousTicks = startTicks;
  while (true) {
    // One event per frame: Escape or a closed window ends the program (status 1).
    if (quitRequested()) endProgram();

    const double frameStart = ticksNow();
    readKeyState();
    turnCamera(camera, (frameStart - previousTicks) / 1000.0);
    previousTicks = frameStart;
    const double spin = spinPerSecond * (frameStart - startTicks) / 1000.0;

    clearScreen(background);
    drawFloor(camera);
    drawWireframe(camera, cubeCorners, 8, cubeEdges, 12, spin, cubeColor);
    drawWireframe(camera, octahedronCorners, 6, octahedronEdges, 12, spin, octahedronColor);
    drawCaption(camera);
    presentScreen();

    // Sleep out the rest of the frame; this wait also ends the program on Escape.
    waitUntilElapsed(static_cast<float>(frameStart), frameMilliseconds);
  }
}
