// Benchmark main: opens the 640x400 screen on SDL's dummy driver (unless
// another driver is asked for) and builds the demo's tables before running.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "demo/tunnel.h"
#include "framework/framework.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  openScreen(tunnelWidth, tunnelHeight, false, "framework_bench");
  buildTables();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
