/*
 * Registers both sides of each peer pair as benchmarks and compares the pixels they draw.
 * addPeerPair serves both uses: it registers a name the first time it appears and appends the pair
 * to one shared list, which checkPeerPairs walks afterwards. The check repaints the same noise
 * before either side draws, so a difference between the two snapshots comes from the drawing.
 */
#include "bench/peer_pairs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "framework/display/detail/surface.h"
#include "framework/framework.h"

using namespace framework::detail;

namespace {

std::vector<PeerPair>& pairs() {
  static std::vector<PeerPair> list;
  return list;
}

void registerDraw(const std::string& name, const std::function<void()>& draw) {
  // The lambda keeps its own copy of draw, because the benchmark runs long after addPeerPair has
  // moved the pair away.
  benchmark::RegisterBenchmark(("BM_" + name).c_str(), [draw](benchmark::State& state) {
    for (auto _ : state) {
      draw();
      benchmark::ClobberMemory();
    }
  })->Unit(benchmark::kMicrosecond);
}

// The screen's rows as one list of words, colour bits only.
std::vector<Uint32> screenColours() {
  std::vector<Uint32> words;
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) words.push_back(screenWord(x, y) & 0xFFFFFF);
  return words;
}

// A seeded noise to draw over, so that keys and blends show what they keep.
void paintStart() {
  // The engine is built afresh with a fixed seed on each call, which gives both sides of a pair
  // identical noise.
  std::mt19937 random(400);
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) screenWord(x, y) = random() & 0xFFFFFF;
}

std::vector<Uint32> drawnFromStart(const std::function<void()>& draw) {
  paintStart();
  draw();
  return screenColours();
}

// The largest difference of one channel between two colour words.
int channelDistance(Uint32 a, Uint32 b) {
  int most = 0;
  // Takes blue, green and red in turn: 0x102030 against 0x122530 gives 0, 5 and 2, so the result
  // is 5.
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return most;
}

}  // namespace

void addPeerPair(PeerPair pair) {
  static std::set<std::string> registered;
  // Must precede the move below, which empties the pair's strings and callables.
  if (registered.insert(pair.ours).second) registerDraw(pair.ours, pair.drawOurs);
  if (registered.insert(pair.peer).second) registerDraw(pair.peer, pair.drawPeer);
  pairs().push_back(std::move(pair));
}

int checkPeerPairs() {
  std::printf("| ours | peer | pixels that differ | largest channel difference | why |\n|---|---|---:|---:|---|\n");
  int unexplained = 0;
  for (const PeerPair& pair : pairs()) {
    const std::vector<Uint32> ours = drawnFromStart(pair.drawOurs);
    const std::vector<Uint32> theirs = drawnFromStart(pair.drawPeer);
    int differing = 0, most = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      differing += ours[i] != theirs[i];
      most = std::max(most, channelDistance(ours[i], theirs[i]));
    }
    std::printf("| %s | %s | %d of %zu | %d | %s |\n", pair.ours.c_str(), pair.peer.c_str(), differing, ours.size(),
                most, differing == 0 ? "same pixels" : pair.why.c_str());
    if (differing != 0 && pair.why.empty()) ++unexplained;
  }
  return unexplained;
}
