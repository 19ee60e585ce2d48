#include "framework/audio/detail/music_check.h"

#include <cstring>

#include "framework/audio/detail/wav_header.h"

namespace framework::detail {
namespace {

bool startsWith(const Uint8* bytes, const char* signature) { return std::memcmp(bytes, signature, 4) == 0; }

}  // namespace

// Only the header checks that are cheap: WAV (as for sounds, PCM only); AIFF, whose stream
// SDL_mixer reads as unchecked as WAV, is refused. FLAC never reaches SDL_mixer
// (music_sources.cpp); other formats go to it as they are.
std::string checkMusicStream(SDL_RWops* stream) {
  Uint8 signature[4] = {};
  const bool read = SDL_RWread(stream, signature, 1, 4) == 4;
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  if (!read) return "";
  std::string problem;
  if (looksLikeWav(stream)) {
    WavHeader header;
    problem = checkWavHeader(stream, true, &header);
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
