// The tunnel: precomputed distance and angle tables and the per-frame texture lookup.
#ifndef DEMO_TUNNEL_H
#define DEMO_TUNNEL_H

#include <SDL.h>

#include <cstdint>

constexpr int tunnelWidth = 640;
constexpr int tunnelHeight = 400;
constexpr int textureSize = 256;

// All arrays are column-major: (x, y) at index x * height + y.
extern std::int32_t texture[textureSize * textureSize];  // Texel (column c, row r) at c * 256 + r
extern std::int32_t distanceTable[tunnelWidth * tunnelHeight];  // Texture row seen at each position
extern std::int32_t angleTable[tunnelWidth * tunnelHeight];     // Angle index, -127 to 127
extern std::int32_t frameBuffer[tunnelWidth * tunnelHeight];    // The frame being composed
// Both tables in one: (distance & 255) | (angle & 255) << 8 per position, the
// texture index of that position before the shifts.
extern std::uint16_t packedIndexTable[tunnelWidth * tunnelHeight];

extern double distanceOffset;   // Ring motion accumulator, starts at 5.0
extern double angleOffset;      // Turning motion accumulator, starts at 1.2
extern std::int32_t distanceShift;
extern std::int32_t angleShift;
extern std::uint32_t startTicks;  // SDL tick count when the frame loop starts

void buildTables();             // Loads "tex99.bmp" into texture, then fills the tables
void fillTables();              // Fills the distance, angle and packed tables; the texture stays
// Rebuilds packedIndexTable from the two tables: call it after editing them.
void packTables();
std::uint32_t timeStep();       // The per-frame step: see tunnel.cpp
void advanceOffsets(std::uint32_t step);  // Moves both accumulators and derives the shifts
void composeFrame();            // Looks up every screen position's texel into frameBuffer

// What one polled event does to the frame loop.
enum class FrameAction { keepRunning, endNow, endAfterFrame };
FrameAction frameActionFor(const SDL_Event& event);

#endif
