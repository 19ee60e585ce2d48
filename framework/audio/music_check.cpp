#include "framework/audio/detail/music_check.h"

#include <cstring>

#include "framework/audio/detail/wav_header.h"

namespace framework::detail {
namespace {

bool startsWith(const Uint8* bytes, const char* signature) { return std::memcmp(bytes, signature, 4) == 0; }

// SDL_mixer's FLAC stream copies every frame as 16-bit stereo, so other streams are refused by
// the stream information block, which libFLAC requires first and whose depth and channels
// every frame must share.
std::string checkFlacInfo(SDL_RWops* stream) {
  Uint8 bytes[4 + 4 + 18] = {};
  if (SDL_RWread(stream, bytes, 1, sizeof bytes) != sizeof bytes || (bytes[4] & 0x7F) != 0)
    return "no FLAC stream information block";
  const int channels = ((bytes[20] >> 1) & 7) + 1;
  const int bits = ((bytes[20] & 1) << 4 | bytes[21] >> 4) + 1;
  if (channels != 2 || bits != 16)
    return "FLAC of " + std::to_string(channels) + " channels at " + std::to_string(bits) +
           " bits; SDL_mixer streams 16-bit stereo";
  return "";
}

}  // namespace

// Only the header checks that are cheap: WAV (as for sounds, PCM only) and FLAC; AIFF, whose
// stream SDL_mixer reads as unchecked as WAV, is refused. Other formats go to SDL_mixer as
// they are.
std::string checkMusicStream(SDL_RWops* stream) {
  Uint8 signature[4] = {};
  const bool read = SDL_RWread(stream, signature, 1, 4) == 4;
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  if (!read) return "";
  std::string problem;
  if (looksLikeWav(stream)) {
    WavHeader header;
    problem = checkWavHeader(stream, true, &header);
  } else if (startsWith(signature, "fLaC")) {
    problem = checkFlacInfo(stream);
  } else if (startsWith(signature, "FORM")) {
    problem = "AIFF music is not streamed";
  }
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  return problem;
}

std::string checkMusicFile(const char* fileName) {
  SDL_RWops* stream = SDL_RWFromFile(fileName, "rb");
  if (stream == nullptr) return "cannot be opened";
  const std::string problem = checkMusicStream(stream);
  SDL_RWclose(stream);
  return problem;
}

}  // namespace framework::detail
