// Internal to the sound room: the sounds held for the mixer, by number.
#ifndef FRAMEWORK_AUDIO_DETAIL_SOUND_TABLE_H
#define FRAMEWORK_AUDIO_DETAIL_SOUND_TABLE_H

#include <SDL_mixer.h>

#include <cstdint>

namespace framework::detail {

// Keeps frames of samples (1 or 2 interleaved channels at rate) as a sound in the mixer's
// format: its number, or 0 with the reason set (naming fileName when it is not null).
int keepSound(const std::int16_t* samples, std::int64_t frames, int channels, int rate, const char* fileName);
Mix_Chunk* soundChunk(int sound);   // The sound's chunk, or null for an unknown number
void freeKeptSound(int sound);      // Stops the sound where it plays and frees it

}  // namespace framework::detail

#endif
