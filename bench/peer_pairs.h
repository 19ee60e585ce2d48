// A framework routine and a peer library drawing the same thing into the same
// screen memory: both become benchmarks of one run, and the pixel check
// (framework_bench --check_pixels) draws each once from the same start and
// counts the pixels in which they differ.
#ifndef BENCH_PEER_PAIRS_H
#define BENCH_PEER_PAIRS_H

#include <functional>
#include <string>

struct PeerPair {
  std::string ours;                // Our benchmark's name without "BM_"; a name of several
  std::string peer;                // pairs is registered once
  std::function<void()> drawOurs;  // One benchmark iteration
  std::function<void()> drawPeer;
  std::string why;                 // Why pixels may differ; empty when none may
};

void addPeerPair(PeerPair pair);  // Registers both benchmarks and the check

// Prints a table, one row per pair: the pixels (colour bits) of 640x400 that differ, the largest
// difference of a channel, and why.
// Returns the number of pairs with differences and no reason given.
int checkPeerPairs();

// The pairs of each benchmark file, added at start-up after openScreen.
void addImagePairs();
void addFillPairs();
void addPlasmaPairs();
void addShapePairs();

#endif
