#include "framework/audio/detail/resampled_music.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <samplerate.h>

#include <vector>

#include "framework/audio/detail/mixer.h"

// Runs on the mixer's thread, as SDL_mixer's own music does; the program's thread changes the
// state below only with the audio locked.
namespace framework::detail {
namespace {

struct Playing {
  ~Playing() {
    if (resampler != nullptr) src_delete(resampler);
  }
  std::unique_ptr<MusicSource> source;
  SRC_STATE* resampler = nullptr;
  int loopsLeft = 0;
  bool paused = false;
  bool ended = false;
  std::vector<float> input;    // What the source read for the resampler
  std::vector<float> output;   // One buffer at the mixer's rate, in the source's channels
  std::vector<Sint16> mixed;   // The same as the mixer's stereo
};

std::unique_ptr<Playing> playing;
int volume = MIX_MAX_VOLUME;

constexpr long inputFrames = 1024;

// The resampler asks for frames; at the end of the file it gets the start again while loops
// are left, so a loop goes on without a gap.
long readSource(void* data, float** frames) {
  auto* music = static_cast<Playing*>(data);
  const int channels = music->source->channels;
  music->input.resize(static_cast<std::size_t>(inputFrames * channels));
  long got = music->source->read(music->input.data(), inputFrames);
  if (got == 0 && music->loopsLeft != 0 && music->source->rewind()) {
    if (music->loopsLeft > 0) --music->loopsLeft;
    got = music->source->read(music->input.data(), inputFrames);
  }
  *frames = music->input.data();
  return got;
}

void fillMusic(void*, Uint8* stream, int bytes) {
  if (playing == nullptr || playing->paused || playing->ended) return;
  const int channels = playing->source->channels;
  const long frames = bytes / 4;
  playing->output.resize(static_cast<std::size_t>(frames * channels));
  const double ratio = static_cast<double>(mixerRate()) / playing->source->rate;
  const long got = src_callback_read(playing->resampler, ratio, frames, playing->output.data());
  if (got < frames) playing->ended = true;
  playing->mixed.assign(static_cast<std::size_t>(2 * frames), 0);
  for (long i = 0; i < got; ++i) {
    for (int side = 0; side < 2; ++side) {
      const float value = playing->output[static_cast<std::size_t>(i * channels + (channels == 2 ? side : 0))];
      const float clamped = value > 1 ? 1 : value < -1 ? -1 : value;
      playing->mixed[static_cast<std::size_t>(2 * i + side)] = static_cast<Sint16>(clamped * 32767);
    }
  }
  SDL_MixAudio(stream, reinterpret_cast<Uint8*>(playing->mixed.data()), static_cast<Uint32>(bytes), volume);
}

}  // namespace

bool playResampledMusic(std::unique_ptr<MusicSource> source, int loops, std::string* problem) {
  stopResampledMusic();
  auto music = std::make_unique<Playing>();
  int error = 0;
  music->source = std::move(source);
  music->resampler = src_callback_new(readSource, SRC_SINC_MEDIUM_QUALITY, music->source->channels, &error, music.get());
  if (music->resampler == nullptr) {
    *problem = std::string("cannot be resampled: ") + src_strerror(error);
    return false;
  }
  music->loopsLeft = loops;
  SDL_LockAudio();
  playing = std::move(music);
  Mix_HookMusic(fillMusic, nullptr);
  SDL_UnlockAudio();
  return true;
}

void stopResampledMusic() {
  if (playing == nullptr) return;
  SDL_LockAudio();
  Mix_HookMusic(nullptr, nullptr);
  const std::unique_ptr<Playing> stopped = std::move(playing);
  SDL_UnlockAudio();
}

bool resampledMusicOn() {
  SDL_LockAudio();
  const bool on = playing != nullptr && !playing->ended;
  SDL_UnlockAudio();
  return on;
}

void pauseResampledMusic(bool paused) {
  SDL_LockAudio();
  if (playing != nullptr) playing->paused = paused;
  SDL_UnlockAudio();
}

void setResampledMusicVolume(int newVolume) {
  SDL_LockAudio();
  volume = newVolume;
  SDL_UnlockAudio();
}

}  // namespace framework::detail
