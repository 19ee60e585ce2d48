/*
 * Loads, makes, plays and stops sounds. Loading reads a whole file into memory, decodes it and
 * passes the samples to the sound table, which returns a number; playSound turns that number into
 * a channel, which soundPlaying and stopSound then take. Loading, making and playing report an
 * unopened mixer as a failure, while the other calls quietly do nothing or return false.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/audio/audio.h"
#include "framework/audio/detail/audio_error.h"
#include "framework/audio/detail/mixer.h"
#include "framework/audio/detail/sound_decoding.h"
#include "framework/audio/detail/sound_table.h"

using namespace framework::detail;

namespace {

constexpr int lowestRate = 8000, highestRate = 192000;
// Files beyond this are refused before they are read.
constexpr long largestFile = 1L << 30;

// NaN counts as the low end.
double clamped(double value, double low, double high) { return value >= low ? std::min(value, high) : low; }

Uint8 panGain(double gain) { return static_cast<Uint8>(std::lround(255 * std::min(1.0, gain))); }

// Negative channels are refused because SDL_mixer takes -1 as all channels; stopSound(-1) must not
// silence everything.
bool validChannel(int channel) { return mixerOpen() && channel >= 0 && channel < mixingChannels; }

bool readWholeFile(const char* fileName, std::vector<std::uint8_t>* bytes) {
  SDL_RWops* file = fileName != nullptr ? SDL_RWFromFile(fileName, "rb") : nullptr;
  if (file == nullptr) {
    setAudioError(std::string("cannot open ") + (fileName != nullptr ? fileName : "(no file name)"));
    return false;
  }
  const long size = SDL_RWseek(file, 0, RW_SEEK_END);
  // The size is checked before the buffer is allocated; a negative one means the stream could not
  // seek.
  bool read = size >= 0 && size <= largestFile && SDL_RWseek(file, 0, RW_SEEK_SET) == 0;
  if (read) {
    bytes->resize(static_cast<std::size_t>(size));
    // An empty file counts as read, without asking SDL for 0 bytes; decodeSound then refuses it
    // for having no signature.
    read = size == 0 || SDL_RWread(file, bytes->data(), 1, static_cast<int>(size)) == size;
  }
  SDL_RWclose(file);
  if (!read) setFileError(fileName, size > largestFile ? "larger than 1 GB" : "cannot be read");
  return read;
}

}  // namespace

int loadSound(const char* fileName) {
  if (refusedUnopened()) return 0;
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(fileName, &bytes)) return 0;
  DecodedSound sound;
  const std::string problem = decodeSound(bytes.data(), bytes.size(), &sound);
  if (!problem.empty()) {
    setFileError(fileName, problem);
    return 0;
  }
  return keepSound(sound.samples.data(), sound.frames(), sound.channels, sound.rate, fileName);
}

// The arguments are checked here because the conversion divides by the rate and reads frames *
// channels samples from the pointer. The null file name makes keepSound report its errors without
// one.
int makeSound(const std::int16_t* samples, int frames, int channels, int rate) {
  if (refusedUnopened()) return 0;
  if (samples == nullptr) setAudioError("makeSound: no samples (a null pointer)");
  else if (frames <= 0) setAudioError("makeSound: " + std::to_string(frames) + " frames; a sound needs 1 or more");
  else if (channels != 1 && channels != 2) setAudioError("makeSound: " + std::to_string(channels) + " channels; 1 or 2 are taken");
  else if (rate < lowestRate || rate > highestRate)
    setAudioError("makeSound: a rate of " + std::to_string(rate) + " Hz, outside 8000-192000");
  else return keepSound(samples, frames, channels, rate, nullptr);
  return 0;
}

void freeSound(int sound) {
  if (mixerOpen()) freeKeptSound(sound);
}

// The channel is chosen, and its volume and panning set, before the sound starts on it, so the
// first samples mixed already have them.
int playSound(int sound, double volume, double pan, int loops) {
  if (refusedUnopened()) return -1;
  Mix_Chunk* chunk = soundChunk(sound);
  if (chunk == nullptr) {
    setAudioError("playSound: no sound numbered " + std::to_string(sound));
    return -1;
  }
  // Takes the lowest channel that is not busy. When all are busy the new sound is refused, so a
  // playing one is not cut off.
  int channel = 0;
  while (channel < mixingChannels && Mix_Playing(channel) != 0) ++channel;
  if (channel == mixingChannels) {
    setAudioError("playSound: every channel is busy");
    return -1;
  }
  // NaN is tested apart, since clamped would make it -1, which is fully left, instead of the
  // centre.
  const double side = std::isnan(pan) ? 0 : clamped(pan, -1, 1);
  Mix_Volume(channel, static_cast<int>(std::lround(clamped(volume, 0, 1) * MIX_MAX_VOLUME)));
  Mix_SetPanning(channel, panGain(1 - side), panGain(1 + side));
  // A loop count of -1 repeats without end, and lower values are raised to it; 0 plays the sound
  // once.
  if (Mix_PlayChannel(channel, chunk, std::max(loops, -1)) != channel) {
    setAudioError(std::string("playSound: ") + Mix_GetError());
    return -1;
  }
  clearAudioError();
  return channel;
}

bool soundPlaying(int channel) { return validChannel(channel) && Mix_Playing(channel) != 0; }

void stopSound(int channel) {
  if (validChannel(channel)) Mix_HaltChannel(channel);
}

void stopAllSounds() {
  if (mixerOpen()) Mix_HaltChannel(-1);
}
