// Internal to the sound room: the reason audioError (audio.h) reports.
#ifndef FRAMEWORK_AUDIO_DETAIL_AUDIO_ERROR_H
#define FRAMEWORK_AUDIO_DETAIL_AUDIO_ERROR_H

#include <string>

namespace framework::detail {

void clearAudioError();                                            // After a success
void setAudioError(const std::string& reason);                     // The reason as given
void setFileError(const char* fileName, const std::string& reason);  // "<file>: <reason>"
// True, with the reason set, while the mixer is not open: the caller then does nothing.
bool refusedUnopened();

}  // namespace framework::detail

#endif
