// Internal to the sound room: sound files decoded from memory into 16-bit samples at the
// file's own rate, so that loadSound and the fuzz target take the same path.
#ifndef FRAMEWORK_AUDIO_DETAIL_SOUND_DECODING_H
#define FRAMEWORK_AUDIO_DETAIL_SOUND_DECODING_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace framework::detail {

// The longest sound held in memory.
constexpr double longestSoundSeconds = 600;

struct DecodedSound {
  std::vector<std::int16_t> samples;  // Interleaved
  int channels = 0;                   // 1 or 2
  int rate = 0;
  std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

// Decodes a WAV, OGG Vorbis or FLAC file held in memory: empty when decoded, else the reason it
// was not. Sounds longer than longestSeconds are refused.
std::string decodeSound(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound,
                        double longestSeconds = longestSoundSeconds);

// The decoders of decodeSound, each on a file of its format.
std::string decodeWav(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds);
std::string decodeFlac(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds);
std::string decodeVorbis(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds);

}  // namespace framework::detail

#endif
