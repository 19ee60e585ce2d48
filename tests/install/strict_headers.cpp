// Compiled with a user's strict warnings as errors (tests/install/CMakeLists.txt): every
// public header, through framework.h, builds cleanly in such a program.
#include "framework/framework.h"

// Uses a few names so that the headers' inline code is instantiated, not only parsed.
int strictHeadersUse() {
  const Vector3D v(1.0, 2.0, 3.0);
  const RgbColor color(1, 2, 3);
  return static_cast<int>(length(v)) + (color + color).r;
}
