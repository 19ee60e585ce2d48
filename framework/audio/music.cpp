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

using namespace audio_detail;

namespace {

Mix_Music* music = nullptr;

// SDL_mixer 1.2 plays music `loops` times for loops >= 1 (both 0 and 1 play it once), so one
// extra repetition is asked for as 2 plays.
int mixerLoops(int loops) {
  if (loops < 0) return -1;
  return loops == 0 ? 0 : loops + 1;
}

}  // namespace

namespace audio_detail {

void freeMusic() {
  if (music == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music);
  music = nullptr;
}

}  // namespace audio_detail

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
  if (Mix_PlayMusic(music, mixerLoops(loops)) != 0) {
    setFileError(fileName, std::string("SDL_mixer cannot play it: ") + Mix_GetError());
    freeMusic();
    return false;
  }
  clearAudioError();
  return true;
}

void stopMusic() {
  if (mixerOpen()) Mix_HaltMusic();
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
