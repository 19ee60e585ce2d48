/*
 * Points SDL's disk driver at a file in a fresh folder, opens the mixer on it and lets tests read
 * back what was mixed. The waiting readers reread the whole file every few milliseconds until
 * enough frames are there; when time runs out they record a test failure and still return samples.
 * The free functions measure or reshape such samples without touching the mixer.
 */
#include "disk_output.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/framework.h"

namespace {

// Far beyond what any test needs even with every core busy; no test asserts a time.
constexpr Uint32 longestWaitMs = 120000;
constexpr Uint32 pollMs = 10;

}  // namespace

void DiskAudioTest::SetUp() {
  std::string pattern = ::testing::TempDir() + "audio_output_XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  outputFile_ = folder_ + "/output.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", outputFile_.c_str(), 1);
  // Classic SDL waits this long between buffers (150 ms by default, slower than real time);
  // SDL2 paces the disk driver by the buffer's length itself.
  setenv("SDL_DISKAUDIODELAY", "10", 1);
  // SDL reads these variables while it opens the device, so they have to be set before this call.
  ASSERT_TRUE(openAudio()) << audioError();
  EXPECT_STREQ(audioError(), "");
}

void DiskAudioTest::TearDown() {
  // The mixer is closed first, so nothing writes to the output file while its folder is removed.
  closeAudio();
  std::filesystem::remove_all(folder_);
}

Samples DiskAudioTest::written() const {
  std::ifstream file(outputFile_, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The file may be read in mid-write: 10 bytes give 4 samples, two whole frames, and the last 2
  // bytes are left for a later read.
  Samples samples(bytes.size() / 4 * 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

Samples DiskAudioTest::soundOfFrames(std::int64_t frames) const {
  const Uint32 start = SDL_GetTicks();
  do {
    const Samples all = written();
    const auto first = std::find_if(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
    // Dividing by 2 keeps frames whole: a first sound at sample 5, a right one, starts the result
    // at frame 2 with its silent left sample.
    const std::int64_t firstFrame = (first - all.begin()) / 2;
    if (first != all.end() && static_cast<std::int64_t>(all.size()) / 2 - firstFrame >= frames)
      return Samples(all.begin() + 2 * firstFrame, all.begin() + 2 * (firstFrame + frames));
    SDL_Delay(pollMs);
  } while (SDL_GetTicks() - start < longestWaitMs);
  ADD_FAILURE() << "the output never held " << frames << " frames of a sound";
  // Silence of the requested length lets callers slice the result by frame even after a failure.
  return Samples(static_cast<std::size_t>(2 * frames));
}

Samples DiskAudioTest::afterMoreFrames(std::int64_t frames) const {
  const std::size_t target = written().size() + static_cast<std::size_t>(2 * frames);
  const Uint32 start = SDL_GetTicks();
  Samples all;
  do {
    all = written();
    if (all.size() >= target) return all;
    SDL_Delay(pollMs);
  } while (SDL_GetTicks() - start < longestWaitMs);
  ADD_FAILURE() << "the output never grew by " << frames << " frames";
  return all;
}

Samples bothSides(const Samples& mono) {
  Samples stereo;
  for (const std::int16_t sample : mono) stereo.insert(stereo.end(), {sample, sample});
  return stereo;
}

Samples side(const Samples& stereo, int which) {
  Samples one;
  for (std::size_t i = static_cast<std::size_t>(which); i < stereo.size(); i += 2) one.push_back(stereo[i]);
  return one;
}

// last holds the sign of the latest sample other than 0, so 5, 0, -3, 2 counts two changes.
int signChanges(const Samples& mono) {
  int changes = 0, last = 0;
  for (const std::int16_t sample : mono) {
    if (sample == 0) continue;
    const int sign = sample > 0 ? 1 : -1;
    if (last != 0 && sign != last) ++changes;
    last = sign;
  }
  return changes;
}

std::int64_t lastSoundingFrame(const Samples& stereo) {
  for (std::int64_t i = static_cast<std::int64_t>(stereo.size()) - 1; i >= 0; --i)
    if (stereo[static_cast<std::size_t>(i)] != 0) return i / 2;
  return -1;
}

int peak(const Samples& samples) {
  int largest = 0;
  // Widened to int, since the magnitude of -32768 does not fit in 16 bits.
  for (const std::int16_t sample : samples) largest = std::max(largest, std::abs(static_cast<int>(sample)));
  return largest;
}
