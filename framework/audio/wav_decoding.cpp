/*
 * Decodes a WAV file held in memory into 16-bit samples at the file's own rate. One stream over
 * the bytes serves twice: checkWavHeader examines it and returns it to the start, then SDL loads
 * from it. The loaded bytes are converted to the machine's own 16-bit form; an empty string means
 * success.
 */
#include <SDL.h>

#include "framework/audio/detail/sound_decoding.h"
#include "framework/audio/detail/wav_header.h"

namespace framework::detail {

// The header is checked first (wav_header.cpp); SDL then decodes PCM and both ADPCM kinds.
std::string decodeWav(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (stream == nullptr) return "cannot be read";
  WavHeader header;
  std::string problem = checkWavHeader(stream, false, &header);
  // The length comes from the header, so an overlong file is refused before SDL decodes it.
  if (problem.empty() && static_cast<double>(wavFrames(header)) > longestSeconds * header.rate)
    problem = "longer than " + std::to_string(static_cast<int>(longestSeconds)) + " s";
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 0 tells SDL to leave the stream open, so the close below is the only one on every path.
  if (problem.empty() && SDL_LoadWAV_RW(stream, 0, &spec, &samples, &length) == nullptr)
    problem = std::string("SDL cannot decode it: ") + SDL_GetError();
  SDL_RWclose(stream);
  if (!problem.empty()) return problem;

  const bool eightBit = spec.format == AUDIO_U8 || spec.format == AUDIO_S8;
  if (!eightBit && spec.format != AUDIO_S16LSB && spec.format != AUDIO_S16MSB) problem = "SDL decoded it to an unknown format";
  if (spec.channels != header.channels) problem = "SDL decoded it to other channels than its header names";
  const std::size_t count = eightBit ? length : length / 2;
  if (problem.empty()) {
    sound->channels = header.channels;
    sound->rate = header.rate;
    // Dividing and multiplying again drops an incomplete last frame: 7 stereo samples become 6.
    sound->samples.resize(count / static_cast<std::size_t>(header.channels) * static_cast<std::size_t>(header.channels));
    for (std::size_t k = 0; k < sound->samples.size(); ++k) {
      int value = 0;
      // Unsigned samples have their middle at 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      if (spec.format == AUDIO_U8) value = (samples[k] - 128) * 256;
      else if (spec.format == AUDIO_S8) value = static_cast<Sint8>(samples[k]) * 256;
      else if (spec.format == AUDIO_S16LSB) value = static_cast<Sint16>(samples[2 * k] | samples[2 * k + 1] << 8);
      else value = static_cast<Sint16>(samples[2 * k] << 8 | samples[2 * k + 1]);
      sound->samples[k] = static_cast<std::int16_t>(value);
    }
    if (sound->samples.empty()) problem = "holds no samples";
  }
  // Also reached when the format or channels were refused, so the loaded samples are freed then
  // too.
  SDL_FreeWAV(samples);
  return problem;
}

}  // namespace framework::detail
