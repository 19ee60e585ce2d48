// Sounds: effects, tones made in code and music.
//
// openAudio opens the mixer; where a machine has no sound, it returns false and every sound
// routine after it does nothing, so the program runs on silently. Tones are made once, at the
// start, with makeTone: a waveform, a frequency that glides from a start to an end, a length
// and a volume. Each becomes a sound number that playSound plays on a free channel, as often
// as you like, even several at once.
//
//   1 2 3 4 5    a square, triangle, sawtooth, sine and noise tone
//   L            a laser: a sawtooth gliding down from 1800 to 200 Hz
//   left click   pop.wav (written by the build), panned to where you click
//   M            starts and stops music.wav (written by the build), looping
//   Escape or closing the window ends the program.
#include <string>

#include "framework/framework.h"

namespace {

const RgbColor background(20, 22, 34);
const RgbColor white(240, 240, 250);
const RgbColor dim(150, 155, 185);
const RgbColor warm(255, 200, 90);

struct Key {
  SDLKey key;
  const char* label;
  int sound;
};

}  // namespace

int main(int, char**) {
  openScreen(640, 400, false, "Sounds");
  const bool audio = openAudio();
  const std::string problem = audioError();  // Kept: the next call changes audioError

  // Each tone is 0.3 s at half volume; the laser is shorter and glides.
  Key keys[] = {
      {SDLK_1, "1  square 440 Hz", makeTone(Waveform::square, 440, 440, 0.3, 0.5)},
      {SDLK_2, "2  triangle 440 Hz", makeTone(Waveform::triangle, 440, 440, 0.3, 0.5)},
      {SDLK_3, "3  sawtooth 440 Hz", makeTone(Waveform::sawtooth, 440, 440, 0.3, 0.5)},
      {SDLK_4, "4  sine 440 Hz", makeTone(Waveform::sine, 440, 440, 0.3, 0.5)},
      {SDLK_5, "5  noise", makeTone(Waveform::noise, 440, 440, 0.3, 0.3)},
      {SDLK_l, "L  laser 1800 to 200 Hz", makeTone(Waveform::sawtooth, 1800, 200, 0.25, 0.4)},
  };
  // A file of the program's folder; loadSound converts it to the mixer's rate and format.
  const int pop = loadSound("pop.wav");
  bool musicOn = false;

  for (;;) {
    updateInput();
    if (closeRequested() || keyPressed(SDLK_ESCAPE)) break;
    for (const Key& k : keys)
      if (keyPressed(k.key)) playSound(k.sound);
    // Pan runs from -1 (left only) to 1 (right only): the click's place across the window.
    for (int n = mouseButtonPresses(SDL_BUTTON_LEFT); n > 0; --n)
      playSound(pop, 1, mouseX() / 320.0 - 1);
    if (keyPressed(SDLK_m)) {
      musicOn = !musicOn;
      if (musicOn) playMusic("music.wav");  // Loops until stopped
      else stopMusic();
    }

    clearScreen(background);
    printText("Sounds", 40, 30, white, false, background, 0);
    if (!audio) printText(("No sound: " + problem).substr(0, 70).c_str(), 40, 46, warm, false, background, 0);
    for (int i = 0; i < 6; ++i) printText(keys[i].label, 60, 80 + 16 * i, white, false, background, 0);
    printText("click  pop.wav, panned to the click", 60, 190, white, false, background, 0);
    printText(musicOn ? "M      music: playing" : "M      music: stopped", 60, 206, white, false, background, 0);
    // soundPlaying tells which of the 16 channels play right now.
    int busy = 0;
    for (int channel = 0; channel < 16; ++channel) busy += soundPlaying(channel) ? 1 : 0;
    printText(("channels playing: " + std::to_string(busy)).c_str(), 60, 240, dim, false, background, 0);
    presentScreen();
    waitForFrame(60);
  }
  closeAudio();
  return 0;
}
