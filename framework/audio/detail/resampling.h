// Internal to the sound room: samples of any rate and of 1 or 2 channels converted to the
// mixer's interleaved stereo at its rate.
#ifndef FRAMEWORK_AUDIO_DETAIL_RESAMPLING_H
#define FRAMEWORK_AUDIO_DETAIL_RESAMPLING_H

#include <cstdint>
#include <string>
#include <vector>

namespace framework::detail {

// The frames a sound of frames at rate lasts at outRate.
std::int64_t resampledFrames(std::int64_t frames, int rate, int outRate);
// Stereo samples at outRate: copied sample for sample (mono to both sides) when the rates
// agree, else resampled; empty when the conversion failed, with the reason in problem.
std::vector<std::int16_t> toMixerSamples(const std::int16_t* samples, std::int64_t frames, int channels, int rate,
                                         int outRate, std::string* problem);

}  // namespace framework::detail

#endif
