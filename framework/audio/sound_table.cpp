/*
 * Holds the sounds that are ready to play, each under a number, as samples in the mixer's format
 * and an SDL_mixer chunk that points into them. keepSound measures, converts and stores a sound
 * and returns its number, or 0 with the audio error set. Lookup and freeing take that number and
 * accept an unknown one quietly.
 */
#include "framework/audio/detail/sound_table.h"

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "framework/audio/detail/audio_error.h"
#include "framework/audio/detail/mixer.h"
#include "framework/audio/detail/resampling.h"
#include "framework/audio/detail/sound_decoding.h"

namespace framework::detail {
namespace {

// Has no destructor for the chunk, so Mix_FreeChunk must run before an entry with a chunk is
// erased.
struct Sound {
  std::vector<std::int16_t> samples;  // What the chunk plays; the chunk does not own it
  Mix_Chunk* chunk = nullptr;
};

std::map<int, Sound> sounds;
// Numbers are never reused, so a freed sound's number cannot play another sound.
int nextNumber = 1;

void fail(const char* fileName, const std::string& reason) {
  if (fileName != nullptr) setFileError(fileName, reason);
  else setAudioError(reason);
}

}  // namespace

int keepSound(const std::int16_t* samples, std::int64_t frames, int channels, int rate, const char* fileName) {
  // Measured at the mixer's rate before the conversion, so an overlong sound costs no memory for
  // its converted samples.
  if (static_cast<double>(resampledFrames(frames, rate, mixerRate())) > longestSoundSeconds * mixerRate()) {
    fail(fileName, "longer than " + std::to_string(static_cast<int>(longestSoundSeconds)) + " s");
    return 0;
  }
  std::string problem;
  Sound sound;
  sound.samples = toMixerSamples(samples, frames, channels, rate, mixerRate(), &problem);
  // An empty result has two causes: a failed conversion, which fills in the problem, or no frames,
  // which does not.
  if (sound.samples.empty()) {
    fail(fileName, problem.empty() ? "holds no samples" : problem);
    return 0;
  }
  const int number = nextNumber;
  // Stored first and given its chunk after, as the chunk points at the stored samples. Map entries
  // stay in place while others come and go.
  Sound& kept = sounds[number] = std::move(sound);
  kept.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept.samples.data()),
                                 static_cast<Uint32>(kept.samples.size() * sizeof(std::int16_t)));
  if (kept.chunk == nullptr) {
    fail(fileName, std::string("SDL_mixer cannot hold it: ") + Mix_GetError());
    sounds.erase(number);
    return 0;
  }
  // Reached only on success; a number whose chunk failed was not handed out and goes to the next
  // sound.
  ++nextNumber;
  clearAudioError();
  return number;
}

Mix_Chunk* soundChunk(int sound) {
  const auto found = sounds.find(sound);
  return found != sounds.end() ? found->second.chunk : nullptr;
}

// Mix_FreeChunk first halts every channel that plays the chunk, so its samples can go.
void freeKeptSound(int sound) {
  const auto found = sounds.find(sound);
  if (found == sounds.end()) return;
  Mix_FreeChunk(found->second.chunk);
  sounds.erase(found);
}

void freeAllSounds() {
  while (!sounds.empty()) freeKeptSound(sounds.begin()->first);
}

}  // namespace framework::detail
