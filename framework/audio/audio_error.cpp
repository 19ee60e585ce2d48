/*
 * Holds the one reason text the sound room shares: both setters go through keep, which puts the
 * new reason there, and audioError hands out the text.
 */
#include "framework/audio/detail/audio_error.h"

#include "framework/color/detail/reason_text.h"

#include "framework/audio/audio.h"
#include "framework/audio/detail/mixer.h"

namespace framework::detail {
namespace {

ReasonText<4096> lastError;

void keep(const std::string& text) { lastError.keep(text); }

}  // namespace

void clearAudioError() { lastError.clear(); }

void setAudioError(const std::string& reason) { keep(reason); }

void setFileError(const char* fileName, const std::string& reason) {
  keep(shownFileName(fileName) + ": " + reason);
}

// While the mixer is open the stored reason stays untouched.
bool refusedUnopened() {
  if (mixerOpen()) return false;
  keep("audio is not open (openAudio failed or was not called)");
  return true;
}

}  // namespace framework::detail

const char* audioError() { return framework::detail::lastError.text(); }
