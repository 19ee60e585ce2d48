/*
 * Computes a mono tone sample by sample and hands it to the sound table, which converts it for the
 * mixer. A running phase, counted in cycles, is turned by waveAt into a value from -1 to 1, then
 * scaled by the volume and by a short fade at both ends. Noise takes its values from a generator
 * instead of the phase.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/audio/audio.h"
#include "framework/audio/detail/audio_error.h"
#include "framework/audio/detail/sound_table.h"

using namespace framework::detail;

namespace {

constexpr int toneRate = 44100;
constexpr double longestTone = 60;
constexpr double fadeSeconds = 0.005;
constexpr double pi = 3.14159265358979323846;

// One cycle of the wave at phase 0 <= phase < 1, from -1 to 1.
double waveAt(Waveform wave, double phase) {
  switch (wave) {
    case Waveform::square:
      return phase < 0.5 ? 1 : -1;
    case Waveform::triangle:
      // Rises from -1 at phase 0 to 1 at 0.5 and falls back: 0.25 and 0.75 both give 0.
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::sawtooth:
      return 2 * phase - 1;
    case Waveform::sine:
      return std::sin(2 * pi * phase);
    case Waveform::noise:
      break;
  }
  return 0;
}

// White noise from a fixed seed (xorshift32), the same for every tone.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state starts above 0 and xorshift never brings it to 0, so it runs from 1 to 4294967295,
    // which this maps to just above -1 up to 1.
    return static_cast<double>(state_) / 2147483647.5 - 1;
  }

 private:
  std::uint32_t state_ = 2463534242u;
};

bool audibleFrequency(double hz) { return hz >= 1 && hz <= 20000; }

}  // namespace

// The phase advances by the frequency of each frame, which glides linearly, so the pitch
// moves smoothly without jumps in the wave.
int makeTone(Waveform wave, double startHz, double endHz, double seconds, double volume) {
  if (refusedUnopened()) return 0;
  // Written as a negation so that NaN is refused too. The last test refuses lengths that round to
  // no frames: 0.00001 s is 0.441 of a frame.
  if (!(seconds > 0) || seconds > longestTone || std::lround(seconds * toneRate) <= 0) {
    setAudioError("makeTone: a length of " + std::to_string(seconds) + " s, outside 0-60 s");
    return 0;
  }
  if (!audibleFrequency(startHz) || !audibleFrequency(endHz)) {
    setAudioError("makeTone: a frequency outside 1-20000 Hz");
    return 0;
  }
  // A negative or NaN volume gives silence.
  const double peak = (volume >= 0 ? std::min(volume, 1.0) : 0.0) * 32767;
  const long frames = std::lround(seconds * toneRate);
  const double fadeFrames = std::round(fadeSeconds * toneRate);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
  Noise noise;
  double phase = 0;
  for (long i = 0; i < frames; ++i) {
    // The first and last frames are 0, which avoids a click at either end. A tone shorter than
    // both fades does not reach its full volume.
    const double fade = std::min({1.0, i / fadeFrames, (frames - 1 - i) / fadeFrames});
    const double value = wave == Waveform::noise ? noise.next() : waveAt(wave, phase);
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(peak * fade * value));
    // Gliding from 440 to 880 Hz, the middle frame has 660 Hz; the last stops just short of endHz.
    const double hz = startHz + (endHz - startHz) * static_cast<double>(i) / static_cast<double>(frames);
    phase += hz / toneRate;
    // Keeps the phase below 1, as waveAt requires.
    phase -= std::floor(phase);
  }
  return keepSound(samples.data(), frames, 1, toneRate, nullptr);
}
