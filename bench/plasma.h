// The plasma of the per-pixel benchmarks: three moving waves summed into an
// index of a colour table, one colour per pixel. Inline, so that each loop
// that draws it works it out in place, as a user's effect would.
#ifndef BENCH_PLASMA_H
#define BENCH_PLASMA_H

#include "framework/framework.h"

// Sine and colour tables, 0-255 over one turn of 256 steps.
struct PlasmaTables {
  int wave[256];
  Uint8 red[256], green[256], blue[256];
  PlasmaTables();
};

extern const PlasmaTables plasma;

// The plasma's colour at (x, y) in frame t.
inline RgbColor plasmaColor(int x, int y, int t) {
  const int v = plasma.wave[(x + t) & 255] + plasma.wave[(2 * y - t) & 255] + plasma.wave[(x + y + 3 * t) / 2 & 255];
  return RgbColor(plasma.red[v & 255], plasma.green[v & 255], plasma.blue[v & 255]);
}

#endif
