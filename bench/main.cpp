// Benchmark main: opens the 640x400 screen on SDL's dummy driver (unless
// another driver is asked for), builds the demo's tables and adds the peer
// pairs before running. With --check_pixels it runs no benchmark: it prints
// how many pixels each pair draws differently and fails on an unexplained one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "bench/peer_pairs.h"
#include "demo/tunnel.h"
#include "framework/framework.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const bool checkPixels = argc == 2 && std::strcmp(argv[1], "--check_pixels") == 0;
  if (!checkPixels) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  }
  openScreen(tunnelWidth, tunnelHeight, false, "framework_bench");
  buildTables();
  addImagePairs();
  addFillPairs();
  addPlasmaPairs();
  addShapePairs();
  if (checkPixels) return checkPeerPairs() == 0 ? 0 : 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
