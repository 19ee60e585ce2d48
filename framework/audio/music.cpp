#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "framework/audio/audio.h"
#include "framework/audio/detail/audio_error.h"
#include "framework/audio/detail/mixer.h"
#include "framework/audio/detail/music_check.h"
#include "framework/audio/detail/resampled_music.h"

using namespace framework::detail;

namespace {

Mix_Music* music = nullptr;

// SDL_mixer 1.2 plays music loops + 1 times for loops >= 2 and for -1 forever, but turns 1 into
// 0 (one play). So one extra repetition is asked for as one play that restarts itself once: the
// finished hook runs on the mixer's thread where the stream ends, and a restart from there goes
// on in the same buffer without a gap. Halting the music runs the hook too, so every halt first
// clears the restart. Written with the audio locked.
int restartsLeft = 0;

void restartOnce() {
  if (restartsLeft == 0 || music == nullptr) return;
  --restartsLeft;
  Mix_PlayMusic(music, 0);
}

void haltMusic() {
  SDL_LockAudio();
  restartsLeft = 0;
  SDL_UnlockAudio();
  Mix_HaltMusic();
}

bool isFlac(const char* fileName) {
  SDL_RWops* file = SDL_RWFromFile(fileName, "rb");
  char signature[4] = {};
  const bool flac = file != nullptr && SDL_RWread(file, signature, 1, 4) == 4 && std::memcmp(signature, "fLaC", 4) == 0;
  if (file != nullptr) SDL_RWclose(file);
  return flac;
}

}  // namespace

namespace framework::detail {

void freeMusic() {
  stopResampledMusic();
  if (music == nullptr) return;
  haltMusic();
  Mix_FreeMusic(music);
  music = nullptr;
}

}  // namespace framework::detail

// Streams whose rate differs from the mixer's, and every FLAC stream, are decoded and
// resampled here (resampled_music.cpp); the rest go to SDL_mixer after its header check.
bool playMusic(const char* fileName, int loops) {
  if (refusedUnopened()) return false;
  if (fileName == nullptr) {
    setAudioError("playMusic: no file name (a null pointer)");
    return false;
  }
  freeMusic();
  std::string problem;
  std::unique_ptr<MusicSource> source = openMusicSource(fileName, &problem);
  if (source != nullptr && (source->rate != mixerRate() || isFlac(fileName))) {
    if (!playResampledMusic(std::move(source), std::max(loops, -1), &problem)) {
      setFileError(fileName, problem);
      return false;
    }
    clearAudioError();
    return true;
  }
  if (problem.empty()) problem = checkMusicFile(fileName);
  if (!problem.empty()) {
    setFileError(fileName, problem);
    return false;
  }
  music = Mix_LoadMUS(fileName);
  if (music == nullptr) {
    setFileError(fileName, std::string("SDL_mixer cannot stream it: ") + Mix_GetError());
    return false;
  }
  Mix_HookMusicFinished(restartOnce);
  SDL_LockAudio();
  restartsLeft = loops == 1 ? 1 : 0;
  const int played = Mix_PlayMusic(music, loops == 1 ? 0 : std::max(loops, -1));
  SDL_UnlockAudio();
  if (played != 0) {
    setFileError(fileName, std::string("SDL_mixer cannot play it: ") + Mix_GetError());
    freeMusic();
    return false;
  }
  clearAudioError();
  return true;
}

void stopMusic() {
  if (!mixerOpen()) return;
  stopResampledMusic();
  haltMusic();
}

void pauseMusic() {
  if (!mixerOpen()) return;
  pauseResampledMusic(true);
  Mix_PauseMusic();
}

void resumeMusic() {
  if (!mixerOpen()) return;
  pauseResampledMusic(false);
  Mix_ResumeMusic();
}

bool musicPlaying() { return mixerOpen() && (resampledMusicOn() || Mix_PlayingMusic() != 0); }

void setMusicVolume(double volume) {
  if (!mixerOpen()) return;
  const int level = static_cast<int>(std::lround((volume >= 0 ? std::min(volume, 1.0) : 0.0) * MIX_MAX_VOLUME));
  Mix_VolumeMusic(level);
  setResampledMusicVolume(level);
}
