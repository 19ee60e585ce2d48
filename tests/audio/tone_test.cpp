// Tones made in code and sounds of other rates, as they come out of the mixer: their length,
// peak and frequency (counted from sign changes).
#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "disk_output.h"
#include "framework/framework.h"
#include "wav_writer.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The frequency of mono samples at 44100 Hz from their sign changes, two per cycle.
double frequencyOf(const Samples& mono) { return signChanges(mono) / 2.0 / (static_cast<double>(mono.size()) / 44100); }

Samples slice(const Samples& mono, std::size_t from, std::size_t to) { return Samples(mono.begin() + from, mono.begin() + to); }

struct ToneCase {
  Waveform wave;
  const char* name;
};

class ToneOutput : public DiskAudioTest, public ::testing::WithParamInterface<ToneCase> {};

// 440 Hz at volume 0.5 for 0.5 s: round(0.5 x 44100) frames whose first and last the fades
// bring to 0, a peak of round(0.5 x 32767) (the square reaches it; the others' samples fall
// within one step of it), 440 cycles a second.
TEST_P(ToneOutput, HasItsLengthPeakAndFrequency) {
  const int tone = makeTone(GetParam().wave, 440, 440, 0.5, 0.5);
  ASSERT_GE(tone, 1) << audioError();
  ASSERT_GE(playSound(tone), 0);
  const Samples out = soundOfFrames(22050 + 4096);
  const Samples left = side(out, 0);
  EXPECT_EQ(side(out, 1), left);
  if (GetParam().wave == Waveform::square) {
    EXPECT_EQ(lastSoundingFrame(out) + 3, 22050);
    EXPECT_EQ(peak(left), 16384);
  } else {
    EXPECT_NEAR(lastSoundingFrame(out) + 3, 22050, 3);
    EXPECT_LE(peak(left), 16384);
    EXPECT_GE(peak(left), 16384 * 0.97);
  }
  EXPECT_NEAR(frequencyOf(slice(left, 0, 22050)), 440, 440 * 0.01);
}

INSTANTIATE_TEST_SUITE_P(EveryPeriodicWave, ToneOutput,
                         ::testing::Values(ToneCase{Waveform::square, "square"}, ToneCase{Waveform::triangle, "triangle"},
                                           ToneCase{Waveform::sawtooth, "sawtooth"}, ToneCase{Waveform::sine, "sine"}),
                         [](const ::testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.name); });

using GlideOutput = DiskAudioTest;

// From 200 to 800 Hz over 0.5 s: the first quarter averages 275 Hz, the last 725 Hz.
TEST_F(GlideOutput, FrequencyGlidesLinearly) {
  const int tone = makeTone(Waveform::sine, 200, 800, 0.5, 1);
  ASSERT_GE(playSound(tone), 0);
  const Samples left = side(soundOfFrames(22050), 0);
  EXPECT_NEAR(frequencyOf(slice(left, 0, 5512)), 275, 275 * 0.03);
  EXPECT_NEAR(frequencyOf(slice(left, 22050 - 5512, 22050)), 725, 725 * 0.03);
  EXPECT_GE(peak(left), 32767 * 0.99);
}

// Two noise tones played at once, one on each side, are the same samples.
TEST_F(GlideOutput, NoiseIsTheSameEachTime) {
  const int first = makeTone(Waveform::noise, 1000, 1000, 0.1, 0.8);
  const int second = makeTone(Waveform::noise, 1000, 1000, 0.1, 0.8);
  ASSERT_NE(first, second);
  SDL_LockAudio();
  ASSERT_GE(playSound(first, 1, -1), 0);
  ASSERT_GE(playSound(second, 1, 1), 0);
  SDL_UnlockAudio();
  const Samples out = soundOfFrames(4410);
  EXPECT_EQ(side(out, 0), side(out, 1));
  EXPECT_LE(peak(out), std::lround(0.8 * 32767));
  EXPECT_GE(peak(out), 0.8 * 32767 * 0.9);
  EXPECT_GT(signChanges(side(out, 0)), 4410 / 4);
}

class RateOutput : public DiskAudioTest, public ::testing::WithParamInterface<int> {};

// A 441 Hz sine of 0.2 s at any rate lasts 0.2 s and keeps its pitch at the mixer's 44100 Hz.
TEST_P(RateOutput, ASoundPlaysAtItsOwnSpeed) {
  const int rate = GetParam();
  const int frames = rate / 5;
  Samples mono;
  for (int i = 0; i < frames; ++i) mono.push_back(static_cast<std::int16_t>(std::lround(20000 * std::cos(2 * pi * 441 * i / rate))));
  const int sound = makeSound(mono.data(), frames, 1, rate);
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound), 0);
  const Samples out = soundOfFrames(8820 + 4096);
  // The resampling filter rings for a few frames past either end.
  EXPECT_NEAR(lastSoundingFrame(out), 8820, 64);
  EXPECT_NEAR(frequencyOf(slice(side(out, 0), 0, 8800)), 441, 441 * 0.01);
  // Away from the abrupt start and end, where the filter overshoots.
  EXPECT_NEAR(peak(slice(out, 2000, 16000)), 20000, 20000 * 0.03);
}

INSTANTIATE_TEST_SUITE_P(Rates, RateOutput, ::testing::Values(8000, 11025, 22050, 32000, 48000, 96000, 192000));

TEST_F(GlideOutput, ALoadedWavOfAnotherRatePlaysAtItsOwnSpeed) {
  Samples stereo;
  for (int i = 0; i < 9600; ++i) {
    const auto value = static_cast<std::int16_t>(std::lround(20000 * std::cos(2 * pi * 441 * i / 48000)));
    stereo.insert(stereo.end(), {value, value});
  }
  const std::string file = folder() + "/fast.wav";
  writeFile(file, pcmWav(stereo, 2, 48000));
  const int sound = loadSound(file.c_str());
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound), 0);
  const Samples out = soundOfFrames(8820 + 4096);
  EXPECT_NEAR(lastSoundingFrame(out), 8820, 64);
  EXPECT_NEAR(frequencyOf(slice(side(out, 1), 0, 8800)), 441, 441 * 0.01);
}

}  // namespace
