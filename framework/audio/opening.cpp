#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "framework/audio/audio.h"
#include "framework/audio/detail/audio_error.h"
#include "framework/audio/detail/mixer.h"
#include "framework/audio/detail/resampled_music.h"

namespace framework::detail {
namespace {

bool open = false;
int rate = 0;

// The mixer fills this many frames per call: about 23 ms at 44100 Hz, short enough that a sound
// starts with its event.
constexpr int bufferFrames = 1024;

}  // namespace

bool mixerOpen() { return open; }
int mixerRate() { return rate; }

}  // namespace framework::detail

using namespace framework::detail;

bool openAudio() {
  if (open) {
    clearAudioError();
    return true;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    setAudioError(std::string("no audio device: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(requestedRate, AUDIO_S16SYS, 2, bufferFrames) != 0) {
    setAudioError(std::string("the audio device cannot be opened: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sounds are converted to what the device granted: any rate, but the samples they hold are
  // signed 16-bit stereo words, so another format or layout is refused.
  int grantedRate = 0, grantedChannels = 0;
  Uint16 grantedFormat = 0;
  if (Mix_QuerySpec(&grantedRate, &grantedFormat, &grantedChannels) == 0 ||
      grantedFormat != AUDIO_S16SYS || grantedChannels != 2 || grantedRate <= 0) {
    setAudioError("the audio device does not take signed 16-bit stereo");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(mixingChannels);
  // SDL_mixer starts its music at full volume on every opening; so does the resampled music.
  setResampledMusicVolume(MIX_MAX_VOLUME);
  rate = grantedRate;
  open = true;
  clearAudioError();
  return true;
}

void closeAudio() {
  if (!open) return;
  Mix_HaltChannel(-1);
  freeMusic();
  freeAllSounds();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open = false;
  rate = 0;
}
