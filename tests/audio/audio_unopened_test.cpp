// Without an open mixer every routine does nothing and returns its failure value: before
// openAudio, and after openAudio failed on a driver that cannot open.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framework/framework.h"

namespace {

void expectEveryRoutineFails() {
  const std::int16_t samples[4] = {1000, -1000, 2000, -2000};
  EXPECT_EQ(loadSound("anything.wav"), 0);
  EXPECT_NE(std::string(audioError()).find("not open"), std::string::npos) << audioError();
  EXPECT_EQ(makeSound(samples, 2, 2, 44100), 0);
  EXPECT_EQ(makeTone(Waveform::square, 440, 440, 0.1, 1), 0);
  EXPECT_EQ(playSound(1), -1);
  EXPECT_FALSE(soundPlaying(0));
  EXPECT_FALSE(playMusic("anything.ogg"));
  EXPECT_NE(std::string(audioError()).find("not open"), std::string::npos) << audioError();
  EXPECT_FALSE(musicPlaying());
  // These have no result; they must only do nothing.
  freeSound(1);
  stopSound(0);
  stopAllSounds();
  stopMusic();
  pauseMusic();
  resumeMusic();
  setMusicVolume(0.5);
  closeAudio();
  EXPECT_FALSE(musicPlaying());
}

TEST(AudioUnopened, EveryRoutineBeforeOpenAudioFails) { expectEveryRoutineFails(); }

TEST(AudioUnopened, AnAudioDriverThatCannotOpenFailsWithAReason) {
  setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  EXPECT_FALSE(openAudio());
  EXPECT_STRNE(audioError(), "");
  expectEveryRoutineFails();
  EXPECT_FALSE(openAudio());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
