// Writes the sounds example's files, our own sounds: pop.wav, a short drop in pitch at
// 22050 Hz mono (the framework plays it at its own speed on the 44100 Hz mixer), and
// music.wav, a four-second loop of a bass line and an arpeggio at 44100 Hz stereo. Both are
// 16-bit PCM WAV files, written field by field.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979;

void putLittleEndian(std::FILE* file, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) std::fputc(static_cast<int>((value >> (8 * k)) & 0xFF), file);
}

bool writeWav(const char* fileName, const std::vector<std::int16_t>& samples, int channels, int rate) {
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto frameBytes = static_cast<std::uint32_t>(channels * 2);
  std::fputs("RIFF", file);
  putLittleEndian(file, 36 + dataBytes, 4);
  std::fputs("WAVEfmt ", file);
  putLittleEndian(file, 16, 4);                      // Format chunk size
  putLittleEndian(file, 1, 2);                       // PCM
  putLittleEndian(file, static_cast<std::uint32_t>(channels), 2);
  putLittleEndian(file, static_cast<std::uint32_t>(rate), 4);
  putLittleEndian(file, static_cast<std::uint32_t>(rate) * frameBytes, 4);
  putLittleEndian(file, frameBytes, 2);
  putLittleEndian(file, 16, 2);                      // Bits per sample
  std::fputs("data", file);
  putLittleEndian(file, dataBytes, 4);
  for (const std::int16_t sample : samples) putLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
  return std::fclose(file) == 0;
}

// A sine falling from 900 to 300 Hz over 0.15 s, dying away.
std::vector<std::int16_t> pop() {
  const int rate = 22050, frames = rate * 15 / 100;
  std::vector<std::int16_t> samples;
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / frames;
    phase += (900 - 600 * t) / rate;
    samples.push_back(static_cast<std::int16_t>(24000 * (1 - t) * (1 - t) * std::sin(2 * pi * phase)));
  }
  return samples;
}

double noteHz(int semitonesFromA) { return 440 * std::pow(2.0, semitonesFromA / 12.0); }

// Eight beats of half a second: a bass note per beat on the left, four arpeggio notes per beat
// leaning right, each note a triangle wave that fades over its length.
std::vector<std::int16_t> music() {
  const int rate = 44100, beat = rate / 2;
  const int bass[8] = {-24, -24, -20, -20, -17, -17, -19, -19};
  const int chord[4] = {0, 4, 7, 12};
  std::vector<std::int16_t> samples;
  for (int i = 0; i < 8 * beat; ++i) {
    const int b = i / beat, step = (i % beat) * 4 / beat;
    const double inBeat = static_cast<double>(i % beat) / beat, inStep = static_cast<double>((i % beat) * 4 % beat) / beat;
    auto triangle = [&](double hz) {
      const double phase = std::fmod(hz * i / rate, 1.0);
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    };
    const double low = 0.5 * (1 - inBeat) * triangle(noteHz(bass[b]));
    const double high = 0.35 * (1 - inStep) * triangle(noteHz(bass[b] + 24 + chord[step]));
    samples.push_back(static_cast<std::int16_t>(20000 * (low + 0.3 * high)));
    samples.push_back(static_cast<std::int16_t>(20000 * (0.4 * low + high)));
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  const char* popFile = argc > 2 ? argv[1] : "pop.wav";
  const char* musicFile = argc > 2 ? argv[2] : "music.wav";
  if (!writeWav(popFile, pop(), 1, 22050) || !writeWav(musicFile, music(), 2, 44100)) {
    std::fprintf(stderr, "Cannot write %s and %s\n", popFile, musicFile);
    return 1;
  }
  return 0;
}
