#include "framework/audio/detail/sound_decoding.h"

#include <cstring>

namespace framework::detail {

// Each format by its signature: SDL_mixer would also take VOC and AIFF files, but converts
// their rates only by powers of two, so only the formats decoded here are read.
std::string decodeSound(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds) {
  *sound = DecodedSound();
  auto startsWith = [&](const char* signature) {
    return bytes != nullptr && size >= 4 && std::memcmp(bytes, signature, 4) == 0;
  };
  if (startsWith("RIFF")) return decodeWav(bytes, size, sound, longestSeconds);
  if (startsWith("fLaC")) return decodeFlac(bytes, size, sound, longestSeconds);
  if (startsWith("OggS")) return decodeVorbis(bytes, size, sound, longestSeconds);
  return "not a WAV, OGG Vorbis or FLAC file";
}

}  // namespace framework::detail
