// Internal to the sound room: what is checked of a music file before SDL_mixer streams it.
#ifndef FRAMEWORK_AUDIO_DETAIL_MUSIC_CHECK_H
#define FRAMEWORK_AUDIO_DETAIL_MUSIC_CHECK_H

#include <SDL.h>

#include <string>

namespace framework::detail {

// Empty when SDL_mixer may stream the file (or when nothing here knows its format), else the reason.
std::string checkMusicFile(const char* fileName);
// The same for a stream, left at its start.
std::string checkMusicStream(SDL_RWops* stream);

}  // namespace framework::detail

#endif
