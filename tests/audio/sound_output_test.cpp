// What the mixer writes for sounds made of known samples: the samples themselves at volume 1
// and pan 0, SDL_mixer's volume scaling, panning, clamped sums and loops.
#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "disk_output.h"
#include "framework/framework.h"
#include "wav_writer.h"

namespace {

// Samples that differ from frame to frame and from side to side, none of them 0, spanning
// most of the 16-bit range.
Samples pattern(int frames, int channels, int seed) {
  Samples samples;
  for (int i = 0; i < frames * channels; ++i) {
    const int value = (i * 7919 + seed * 104729) % 60001 - 30000;
    samples.push_back(static_cast<std::int16_t>(value == 0 ? 1 : value));
  }
  return samples;
}

// A sound's frames and then silence: the frames that follow it in the output.
constexpr int trailingFrames = 4096;

Samples withSilence(Samples stereo) {
  stereo.resize(stereo.size() + 2 * trailingFrames, 0);
  return stereo;
}

using SoundOutput = DiskAudioTest;

TEST_F(SoundOutput, MonoSamplesComeOutSampleForSampleOnBothSides) {
  const Samples mono = pattern(3000, 1, 1);
  const int sound = makeSound(mono.data(), 3000, 1, 44100);
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound), 0) << audioError();
  EXPECT_EQ(soundOfFrames(3000 + trailingFrames), withSilence(bothSides(mono)));
}

TEST_F(SoundOutput, StereoSamplesKeepTheirSides) {
  const Samples stereo = pattern(2500, 2, 2);
  const int sound = makeSound(stereo.data(), 2500, 2, 44100);
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound, 1, 0), 0);
  EXPECT_EQ(soundOfFrames(2500 + trailingFrames), withSilence(stereo));
}

TEST_F(SoundOutput, ALoadedWavComesOutSampleForSample) {
  const Samples mono = pattern(2000, 1, 3);
  writeFile(folder() + "/pattern.wav", pcmWav(mono, 1, 44100));
  const int sound = loadSound((folder() + "/pattern.wav").c_str());
  ASSERT_GE(sound, 1) << audioError();
  EXPECT_STREQ(audioError(), "");
  ASSERT_GE(playSound(sound), 0);
  // Within 1, as SDL's own conversions may round differently; the mono-to-stereo copy here is exact.
  const Samples out = soundOfFrames(2000 + trailingFrames);
  const Samples expected = withSilence(bothSides(mono));
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_NEAR(out[i], expected[i], 1) << "sample " << i;
}

TEST_F(SoundOutput, HalfVolumeScalesAsSdlMixerDoes) {
  const Samples mono = pattern(2000, 1, 4);
  const int sound = makeSound(mono.data(), 2000, 1, 44100);
  ASSERT_GE(playSound(sound, 0.5), 0);
  Samples expected;
  for (const std::int16_t sample : mono) expected.push_back(static_cast<std::int16_t>(sample * 64 / 128));
  EXPECT_EQ(soundOfFrames(2000 + trailingFrames), withSilence(bothSides(expected)));
}

// Pan 1 is the right side only, pan -1 the left only.
TEST_F(SoundOutput, PanningSilencesTheOtherSide) {
  const Samples mono = pattern(2000, 1, 5);
  const int sound = makeSound(mono.data(), 2000, 1, 44100);
  ASSERT_GE(playSound(sound, 1, 1), 0);
  const Samples right = soundOfFrames(2000 + trailingFrames);
  EXPECT_EQ(peak(side(right, 0)), 0);
  Samples expected = mono;
  expected.resize(2000 + trailingFrames, 0);
  EXPECT_EQ(side(right, 1), expected);
}

TEST_F(SoundOutput, PanningLeftLeavesTheRightSilent) {
  const Samples mono = pattern(2000, 1, 6);
  const int sound = makeSound(mono.data(), 2000, 1, 44100);
  ASSERT_GE(playSound(sound, 1, -3), 0);  // Clamped to -1
  const Samples left = soundOfFrames(2000);
  EXPECT_EQ(side(left, 0), mono);
  EXPECT_EQ(peak(side(left, 1)), 0);
}

TEST_F(SoundOutput, TwoSoundsAddClampedToTheSixteenBitRange) {
  Samples loud, other;
  for (int i = 0; i < 2000; ++i) {
    const int sign = i < 1000 ? 1 : -1;
    loud.push_back(static_cast<std::int16_t>(sign * (20000 + (i % 100) * 100)));
    other.push_back(static_cast<std::int16_t>(i % 2 == 0 ? 15000 : -15000));
  }
  const int a = makeSound(loud.data(), 2000, 1, 44100);
  const int b = makeSound(other.data(), 2000, 1, 44100);
  // Both start in the same mixed buffer.
  SDL_LockAudio();
  const int first = playSound(a);
  const int second = playSound(b);
  SDL_UnlockAudio();
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_NE(first, second);
  Samples sum;
  for (int i = 0; i < 2000; ++i) sum.push_back(static_cast<std::int16_t>(std::clamp(loud[i] + other[i], -32768, 32767)));
  EXPECT_EQ(soundOfFrames(2000 + trailingFrames), withSilence(bothSides(sum)));
}

TEST_F(SoundOutput, LoopsRepeatTheSamplesExactly) {
  const Samples mono = pattern(1500, 1, 7);
  const int sound = makeSound(mono.data(), 1500, 1, 44100);
  ASSERT_GE(playSound(sound, 1, 0, 2), 0);
  Samples three;
  for (int k = 0; k < 3; ++k) three.insert(three.end(), mono.begin(), mono.end());
  EXPECT_EQ(soundOfFrames(4500 + trailingFrames), withSilence(bothSides(three)));
}

TEST_F(SoundOutput, EndlessLoopsPlayUntilStopped) {
  const Samples mono = pattern(500, 1, 8);
  const int sound = makeSound(mono.data(), 500, 1, 44100);
  const int channel = playSound(sound, 1, 0, -1);
  ASSERT_GE(channel, 0);
  Samples many;
  for (int k = 0; k < 20; ++k) many.insert(many.end(), mono.begin(), mono.end());
  EXPECT_EQ(soundOfFrames(10000), bothSides(many));
  EXPECT_TRUE(soundPlaying(channel));
  stopSound(channel);
  EXPECT_FALSE(soundPlaying(channel));
  const Samples after = afterMoreFrames(4096);
  EXPECT_EQ(peak(Samples(after.end() - 2048, after.end())), 0);
}

// Freeing a sound that plays stops it, so its samples can go while the mixer runs.
TEST_F(SoundOutput, FreeingAPlayingSoundStopsIt) {
  const Samples mono = pattern(500, 1, 9);
  const int sound = makeSound(mono.data(), 500, 1, 44100);
  const int channel = playSound(sound, 1, 0, -1);
  soundOfFrames(1000);
  freeSound(sound);
  EXPECT_FALSE(soundPlaying(channel));
  EXPECT_EQ(playSound(sound), -1);
  const Samples after = afterMoreFrames(4096);
  EXPECT_EQ(peak(Samples(after.end() - 2048, after.end())), 0);
}

}  // namespace
