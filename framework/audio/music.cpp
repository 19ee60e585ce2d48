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

}  // namespace

namespace framework::detail {

void freeMusic() {
  if (music == nullptr) return;
  haltMusic();
  Mix_FreeMusic(music);
  music = nullptr;
}

}  // namespace framework::detail

bool playMusic(const char* fileName, int loops) {
  if (refusedUnopened()) return false;
  if (fileName == nullptr) {
    setAudioError("playMusic: no file name (a null pointer)");
    return false;
  }
  const std::string problem = checkMusicFile(fileName);
  if (!problem.empty()) {
    setFileError(fileName, problem);
    return false;
  }
  freeMusic();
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
  if (mixerOpen()) haltMusic();
}

void pauseMusic() {
  if (mixerOpen()) Mix_PauseMusic();
}

void resumeMusic() {
  if (mixerOpen()) Mix_ResumeMusic();
}

bool musicPlaying() { return mixerOpen() && Mix_PlayingMusic() != 0; }

void setMusicVolume(double volume) {
  if (mixerOpen()) Mix_VolumeMusic(static_cast<int>(std::lround((volume >= 0 ? std::min(volume, 1.0) : 0.0) * MIX_MAX_VOLUME)));
}
