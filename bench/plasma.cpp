/*
 * Fills the plasma's tables during static initialisation, ready for plasmaColor's lookups. The
 * colour tables are one sine wave shifted by thirds of a turn, truncated to 0-255.
 */
#include "bench/plasma.h"

#include <cmath>

PlasmaTables::PlasmaTables() {
  const double turn = 2.0 * 3.14159265358979;
  for (int i = 0; i < 256; ++i) {
    wave[i] = static_cast<int>(127.5 + 127.5 * std::sin(i * turn / 256.0));
    red[i] = static_cast<Uint8>(127.5 + 127.5 * std::sin(i * turn / 256.0));
    green[i] = static_cast<Uint8>(127.5 + 127.5 * std::sin(i * turn / 256.0 + turn / 3.0));
    blue[i] = static_cast<Uint8>(127.5 + 127.5 * std::sin(i * turn / 256.0 + 2.0 * turn / 3.0));
  }
}

const PlasmaTables plasma;
