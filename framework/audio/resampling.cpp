/*
 * Turns 16-bit samples of one or two channels into interleaved stereo at the mixer's rate. Samples
 * already at that rate only have their channels widened. Others pass as floats through one
 * libsamplerate conversion in their own channel count and become stereo last, so mono is resampled
 * once, not twice.
 */
#include "framework/audio/detail/resampling.h"

#include <samplerate.h>

#include <cmath>

// SDL 1.2 converts rates only by powers of two, so other rates are resampled with libsamplerate's
// windowed-sinc converter.
namespace framework::detail {
namespace {

std::vector<std::int16_t> toStereo(const std::int16_t* samples, std::int64_t frames, int channels) {
  if (channels == 2) return std::vector<std::int16_t>(samples, samples + 2 * frames);
  std::vector<std::int16_t> stereo(static_cast<std::size_t>(2 * frames));
  for (std::int64_t i = 0; i < frames; ++i) stereo[2 * i] = stereo[2 * i + 1] = samples[i];
  return stereo;
}

}  // namespace

// Rounds to the nearest frame: 1000 frames at 22050 Hz are 2000 at 44100 Hz. keepSound also uses
// it to measure a sound before converting it.
std::int64_t resampledFrames(std::int64_t frames, int rate, int outRate) {
  return static_cast<std::int64_t>(std::llround(static_cast<double>(frames) * outRate / rate));
}

std::vector<std::int16_t> toMixerSamples(const std::int16_t* samples, std::int64_t frames, int channels, int rate,
                                         int outRate, std::string* problem) {
  if (rate == outRate) return toStereo(samples, frames, channels);
  std::vector<float> in(static_cast<std::size_t>(frames * channels));
  src_short_to_float_array(samples, in.data(), static_cast<int>(in.size()));
  // One frame of room beyond the rounded length: 100 frames from 48000 to 44100 Hz come to 91.875,
  // so 92, and 93 are allocated.
  const std::int64_t outFrames = resampledFrames(frames, rate, outRate) + 1;
  std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
  SRC_DATA data{};
  data.data_in = in.data();
  data.data_out = out.data();
  data.input_frames = static_cast<long>(frames);
  data.output_frames = static_cast<long>(outFrames);
  data.src_ratio = static_cast<double>(outRate) / rate;
  const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, channels);
  if (error != 0) {
    *problem = std::string("cannot be resampled: ") + src_strerror(error);
    return {};
  }
  // The converter reports how many frames it wrote; the unused end of the buffer is left out, as
  // it would play as silence.
  std::vector<std::int16_t> converted(static_cast<std::size_t>(data.output_frames_gen * channels));
  src_float_to_short_array(out.data(), converted.data(), static_cast<int>(converted.size()));
  return toStereo(converted.data(), data.output_frames_gen, channels);
}

}  // namespace framework::detail
