#include "framework/audio/detail/audio_error.h"

#include <algorithm>

#include "framework/audio/audio.h"
#include "framework/audio/detail/mixer.h"

namespace framework::detail {
namespace {

// One buffer for the whole run, as for imageError: a pointer handed out stays readable after
// the next call; a longer text is cut short.
char lastError[4096];

void keep(const std::string& text) {
  const std::size_t length = std::min(text.size(), sizeof lastError - 1);
  text.copy(lastError, length);
  lastError[length] = '\0';
}

}  // namespace

void clearAudioError() { lastError[0] = '\0'; }

void setAudioError(const std::string& reason) { keep(reason); }

void setFileError(const char* fileName, const std::string& reason) {
  keep(std::string(fileName != nullptr ? fileName : "(no file name)") + ": " + reason);
}

bool refusedUnopened() {
  if (mixerOpen()) return false;
  keep("audio is not open (openAudio failed or was not called)");
  return true;
}

}  // namespace framework::detail

const char* audioError() { return framework::detail::lastError; }
