// Internal to the sound room: music from a MusicSource, resampled to the mixer's rate as it
// plays, in place of SDL_mixer's own music through its music hook.
#ifndef FRAMEWORK_AUDIO_DETAIL_RESAMPLED_MUSIC_H
#define FRAMEWORK_AUDIO_DETAIL_RESAMPLED_MUSIC_H

#include <memory>
#include <string>

#include "framework/audio/detail/music_source.h"

namespace framework::detail {

// Starts the source (loops extra plays, -1 forever); false, with the reason, when the
// resampler cannot start.
bool playResampledMusic(std::unique_ptr<MusicSource> source, int loops, std::string* problem);
void stopResampledMusic();                  // Stops it and frees the source; nothing when none plays
bool resampledMusicOn();                    // True from playResampledMusic until stopped or ended
void pauseResampledMusic(bool paused);      // Silences it where it is, or goes on
void setResampledMusicVolume(int volume);   // 0-128, as SDL_mixer's music volume

}  // namespace framework::detail

#endif
