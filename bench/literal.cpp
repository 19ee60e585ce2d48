/*
 * Fills the tunnel's distance and angle tables, samples the texture through them into frameBuffer,
 * and copies such a buffer to the screen. The tables and the texture must be ready before a frame
 * is composed. Buffers are column-major, so the blit strides through them to write the screen row
 * by row.
 */
#include "bench/literal.h"

#include <cmath>

#include "demo/tunnel.h"
#include "framework/framework.h"

void literalBuildTables() {
  loadBitmapPixels("tex99.bmp", texture, textureSize, textureSize);
  int i = 0;
  for (int x = 0; x < tunnelWidth; ++x) {
    for (int y = 0; y < tunnelHeight; ++y, ++i) {
      const double dx = x - 320.0;
      const double dy = y - 200.0;
      const double radius = std::sqrt(dx * dx + dy * dy);
      // The centre's quotient is infinite and has no int value; its entry is 0.
      distanceTable[i] = radius == 0.0 ? 0 : static_cast<std::int32_t>(std::trunc(7680.0 / radius)) % 256;
      angleTable[i] = static_cast<std::int32_t>(std::trunc(std::atan2(dy, dx) * 128.0 / 3.14816));
    }
  }
}

void literalComposeFrame() {
  for (int i = 0; i < tunnelWidth * tunnelHeight; ++i) {
    const std::int32_t d = (distanceTable[i] + distanceShift) % 256;
    const std::int32_t a = (angleTable[i] + angleShift) % 256;
    frameBuffer[i] = texture[a * 256 + d];
  }
}

void literalBlitBuffer(const std::int32_t* buffer) {
  auto* row = static_cast<std::uint32_t*>(screenSurface->pixels);
  // pitch counts bytes and may exceed the visible width, so rows advance by pitch / 4 words.
  const int rowStep = screenSurface->pitch / 4;
  for (int y = 0; y < screenHeight; ++y, row += rowStep) {
    for (int x = 0; x < screenWidth; ++x) row[x] = static_cast<std::uint32_t>(buffer[x * screenHeight + y]);
  }
}
