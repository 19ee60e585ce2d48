// The sound room in the browser build: libFLAC, libvorbisfile and libsamplerate have no
// browser build here, so the page has no audio device. openAudio says so, and every routine
// does what it does without a device: nothing, returning its failure value.
#include "framework/audio/audio.h"

namespace {

const char* const noDevice = "no audio in the browser build (its sound libraries have no browser build here)";
const char* lastError = "";

}  // namespace

bool openAudio() {
  lastError = noDevice;
  return false;
}
void closeAudio() {}
const char* audioError() { return lastError; }

int loadSound(const char*) {
  lastError = noDevice;
  return 0;
}
int makeSound(const std::int16_t*, int, int, int) {
  lastError = noDevice;
  return 0;
}
int makeTone(Waveform, double, double, double, double) {
  lastError = noDevice;
  return 0;
}
void freeSound(int) {}
int playSound(int, double, double, int) {
  lastError = noDevice;
  return -1;
}
bool soundPlaying(int) { return false; }
void stopSound(int) {}
void stopAllSounds() {}

bool playMusic(const char*, int) {
  lastError = noDevice;
  return false;
}
void stopMusic() {}
void pauseMusic() {}
void resumeMusic() {}
bool musicPlaying() { return false; }
void setMusicVolume(double) {}
