// Internal to the sound room: whether the mixer is open and the format it mixes, which every
// sound is converted to.
#ifndef FRAMEWORK_AUDIO_DETAIL_MIXER_H
#define FRAMEWORK_AUDIO_DETAIL_MIXER_H

namespace framework::detail {

constexpr int mixingChannels = 16;
constexpr int requestedRate = 44100;

bool mixerOpen();   // Between a successful openAudio and closeAudio
int mixerRate();    // The device's rate while open (what it granted for requestedRate)
// Called by closeAudio before the mixer closes: frees every sound and the music.
void freeAllSounds();
void freeMusic();

}  // namespace framework::detail

#endif
