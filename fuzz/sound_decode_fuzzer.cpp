// Arbitrary bytes as a sound file, decoded from memory through loadSound's own path (the WAV
// header check and SDL for WAV, libFLAC, libvorbisfile) and as a music file through playMusic's
// header check: never a crash, a reason exactly when nothing was decoded, and a decoded sound
// of 1 or 2 channels at a rate the files may have, no longer than allowed, that converts to
// the mixer's stereo at about its length. A PCM WAV file decodes, within the limits, to the
// samples an independent reader of its chunks finds.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/audio/detail/music_check.h"
#include "framework/audio/detail/resampling.h"
#include "framework/audio/detail/sound_decoding.h"
#include "framework/audio/detail/wav_header.h"
#include "fuzz_support.h"
#include "wav_reference.h"

namespace {

using namespace framework::detail;

// Longer sounds are refused, which keeps every input fast; a few bytes of FLAC or Vorbis can
// stand for seconds of silence.
constexpr double longestSeconds = 0.05;

void checkDecoded(const DecodedSound& sound) {
  require(sound.channels == 1 || sound.channels == 2, "a decoded sound has 1 or 2 channels");
  require(sound.rate >= lowestFileRate && sound.rate <= highestFileRate, "a decoded sound has a rate files may have");
  require(sound.frames() >= 1, "a decoded sound holds samples");
  require(sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0, "a decoded sound holds whole frames");
  require(static_cast<double>(sound.frames()) <= longestSeconds * sound.rate + 1, "a decoded sound is no longer than allowed");
  std::string problem;
  const std::vector<std::int16_t> stereo =
      toMixerSamples(sound.samples.data(), sound.frames(), sound.channels, sound.rate, 44100, &problem);
  const std::int64_t frames = static_cast<std::int64_t>(stereo.size()) / 2;
  const std::int64_t expected = resampledFrames(sound.frames(), sound.rate, 44100);
  require(stereo.size() % 2 == 0, "the mixer's samples are stereo");
  require(frames >= expected - 2 && frames <= expected + 2, "the mixer's samples last as long as the sound");
}

// Held against the reader of the RIFF layout: the samples of a decoded PCM file, and that a
// PCM file within the limits, in the layout SDL reads, is decoded.
void checkWav(const std::uint8_t* data, std::size_t size, const std::string& problem, const DecodedSound& sound) {
  WavReference wav;
  const bool laidOut = readWavReference(data, size, &wav);
  if (problem.empty()) require(laidOut, "a decoded WAV file is laid out in RIFF chunks");
  if (!laidOut || wav.samples.empty()) return;
  const std::int64_t frames = static_cast<std::int64_t>(wav.samples.size()) / wav.channels;
  const bool withinLimits = wav.plainLayout && wav.channels <= 2 && wav.rate >= lowestFileRate && wav.rate <= highestFileRate &&
                            static_cast<double>(frames) <= longestSeconds * static_cast<double>(wav.rate);
  require(problem.empty() == withinLimits, "a PCM WAV file decodes exactly when it is within the limits");
  if (!problem.empty()) return;
  require(sound.channels == wav.channels && sound.rate == wav.rate, "a PCM WAV file keeps its channels and rate");
  require(sound.samples == wav.samples, "a PCM WAV file decodes to its samples");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodedSound sound;
  const std::string problem = decodeSound(data, size, &sound, longestSeconds);
  if (problem.empty()) checkDecoded(sound);
  if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) checkWav(data, size, problem, sound);

  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  require(stream != nullptr, "the memory stream opens");
  checkMusicStream(stream);
  require(SDL_RWtell(stream) == 0, "the music check leaves the stream at its start");
  SDL_RWclose(stream);
  return 0;
}
