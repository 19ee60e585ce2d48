// Internal to the sound room: music files decoded as they play, for the streams whose rate
// SDL_mixer would convert only by powers of two (resampled_music.h plays them).
#ifndef FRAMEWORK_AUDIO_DETAIL_MUSIC_SOURCE_H
#define FRAMEWORK_AUDIO_DETAIL_MUSIC_SOURCE_H

#include <memory>
#include <string>

namespace framework::detail {

class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Up to count frames of interleaved samples from -1 to 1; fewer only at the end (0 there).
  virtual long read(float* frames, long count) = 0;
  virtual bool rewind() = 0;  // Back to the first frame; false when the file cannot go there
  int channels = 0;           // 1 or 2
  int rate = 0;
};

// A source for a WAV (PCM, its header checked), OGG Vorbis or FLAC file of 1 or 2 channels;
// null for other files, and for these when they cannot be opened (with the reason in problem).
std::unique_ptr<MusicSource> openMusicSource(const char* fileName, std::string* problem);

}  // namespace framework::detail

#endif
