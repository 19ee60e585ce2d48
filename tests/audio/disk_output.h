// The mixer's output on SDL's disk audio driver, which writes every mixed buffer to a file in
// about real time: a fixture that opens the mixer on it, and readers that wait, with generous
// limits and never on the clock's word alone, for what the tests need to have been written.
#ifndef TESTS_AUDIO_DISK_OUTPUT_H
#define TESTS_AUDIO_DISK_OUTPUT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Stereo frames as written: left, right, left, right, ...
using Samples = std::vector<std::int16_t>;

// Opens the mixer on the disk driver, writing to a file of the test's own in its temporary
// folder, and closes it after the test.
class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string folder() const { return folder_; }
  // Every complete frame written so far.
  Samples written() const;
  // Waits until the output holds a sound and the given frames from its first frame on, then
  // returns those frames (from the first frame with a sample other than 0); fails the test
  // when none comes within the limit.
  Samples soundOfFrames(std::int64_t frames) const;
  // Waits until the output has grown by at least frames and returns all of it.
  Samples afterMoreFrames(std::int64_t frames) const;

 private:
  std::string folder_;
  std::string outputFile_;
};

// The stereo output expected for mono samples at full volume, centred.
Samples bothSides(const Samples& mono);
// The frames of one side (0 left, 1 right).
Samples side(const Samples& stereo, int which);
// How often the signal changes sign, zeros skipped.
int signChanges(const Samples& mono);
// The index of the last frame with a sample other than 0, or -1.
std::int64_t lastSoundingFrame(const Samples& stereo);
// The largest magnitude of any sample.
int peak(const Samples& samples);

#endif
