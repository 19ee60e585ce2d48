// Internal to the sound room: a WAV file's header read the way SDL's loaders walk it, checked
// against the file before any of them sees it.
#ifndef FRAMEWORK_AUDIO_DETAIL_WAV_HEADER_H
#define FRAMEWORK_AUDIO_DETAIL_WAV_HEADER_H

#include <SDL.h>

#include <cstdint>
#include <string>

namespace framework::detail {

struct WavHeader {
  int encoding = 0;      // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM
  int channels = 0;
  int rate = 0;
  int bits = 0;          // Per sample: 8 or 16 for PCM, 4 for ADPCM
  int blockAlign = 0;    // Bytes per ADPCM block
  int blockFrames = 0;   // Frames per ADPCM block
  std::int64_t dataOffset = 0;  // Where the samples start, from the file's start
  std::int64_t dataBytes = 0;
};

constexpr int lowestFileRate = 1000;
constexpr int highestFileRate = 384000;

// True when the stream starts as a RIFF WAVE file does; the stream is left at its start.
bool looksLikeWav(SDL_RWops* stream);
// Reads and checks the header: empty when SDL's sound loader can read the file safely, else the
// reason it cannot. A stream (music) must hold PCM, which is all SDL_mixer streams. The
// stream is left at its start.
std::string checkWavHeader(SDL_RWops* stream, bool forStreaming, WavHeader* header);
// The frames the samples decode to.
std::int64_t wavFrames(const WavHeader& header);

}  // namespace framework::detail

#endif
