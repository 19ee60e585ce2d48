// Sound: effects held in memory, tones made in code and streamed music, mixed by SDL_mixer 1.2.
//
//   if (openAudio()) {                                    // 44100 Hz, 16-bit stereo, 16 channels
//     const int beep = makeTone(Waveform::square, 440, 880, 0.2, 0.5);
//     const int shot = loadSound("shot.wav");             // 0 and audioError() when it fails
//     playSound(beep);                                    // Once, centred, at full volume
//     playSound(shot, 0.5, -1);                           // Half as loud, left only
//     playMusic("title.ogg");                             // Streams it, repeating until stopped
//   }
//
// Without an audio device openAudio returns false and every routine below does nothing and
// returns its failure value, so a program goes on silently.
#ifndef FRAMEWORK_AUDIO_AUDIO_H
#define FRAMEWORK_AUDIO_AUDIO_H

#include <cstdint>

// Opening: the mixer and why the last call failed.

bool openAudio();           // Opens 44100 Hz signed 16-bit stereo, 16 channels; false and a reason without a device
void closeAudio();          // Stops everything and frees every sound and the music; safe to call twice
const char* audioError();   // Why the last failing call failed, naming any file; empty after a success

// Sounds: short, held in memory, each played on one of the 16 channels. Every sound plays at
// its own speed whatever its rate (resampled to the mixer's rate).

// A sound from a WAV, OGG Vorbis or FLAC file; a number >= 1, or 0 and a reason.
int loadSound(const char* fileName);
// A sound from frames of the program's own samples (1 or 2 interleaved channels, 8000-192000 Hz),
// copied; a number >= 1, or 0 and a reason.
int makeSound(const std::int16_t* samples, int frames, int channels, int rate);

// The shapes of makeTone; noise is white noise from a fixed seed (the same sound each time).
enum class Waveform { square, triangle, sawtooth, sine, noise };
// A tone gliding linearly from startHz to endHz (1-20000) over round(seconds x 44100) frames
// (at most 60 s), peak volume x 32767 (volume 0-1), faded in and out over 5 ms; a number or 0.
int makeTone(Waveform wave, double startHz, double endHz, double seconds, double volume);
void freeSound(int sound);  // Stops the sound where it plays and frees it; unknown numbers are ignored

// Plays a sound on a free channel, volume 0-1 (round(volume x 128) of SDL_mixer's 128), pan -1
// (left only) through 0 (both at full) to 1 (right only), loops extra repetitions (-1: until
// stopped); the channel 0-15, or -1 when nothing plays (an unknown sound, every channel busy).
int playSound(int sound, double volume = 1, double pan = 0, int loops = 0);
bool soundPlaying(int channel);     // True while the channel plays
void stopSound(int channel);        // Stops the channel; numbers outside 0-15 are ignored
void stopAllSounds();               // Stops every channel

// Music: one file streamed from disk at a time (OGG Vorbis, MP3, FLAC, WAV, MOD, XM, S3M, IT).

// Plays the file, replacing the music before, loops extra repetitions (0 once, -1 forever); false and a reason.
bool playMusic(const char* fileName, int loops = -1);
void stopMusic();                   // Stops the music
void pauseMusic();                  // Pauses the music where it is
void resumeMusic();                 // Resumes paused music
bool musicPlaying();                // True while music plays, paused or not
void setMusicVolume(double volume); // The music's volume, 0-1 (round(volume x 128) of SDL_mixer's 128)

#endif
