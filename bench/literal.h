// The demo's per-frame steps written as the straight loops they are defined
// by: the baselines the optimised routines are measured against.
#ifndef BENCH_LITERAL_H
#define BENCH_LITERAL_H

#include <cstdint>

void literalBuildTables();  // Loads the texture, then fills both tables one position at a time
void literalComposeFrame();  // frameBuffer[i] from the two tables and the shifts, i in order
void literalBlitBuffer(const std::int32_t* buffer);  // Row by row, each word read with a stride

#endif
