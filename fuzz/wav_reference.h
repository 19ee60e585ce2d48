// An independent reader of PCM WAV files for the sound decoding target, written from the RIFF
// layout: chunks of a four-byte name and a little-endian size, each padded to an even length.
#ifndef FUZZ_WAV_REFERENCE_H
#define FUZZ_WAV_REFERENCE_H

#include <cstddef>
#include <cstdint>
#include <vector>

struct WavReference {
  int encoding = 0;  // The format chunk's tag: 1 for PCM
  int channels = 0;
  std::int64_t rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;  // PCM of 8 or 16 bits as signed 16-bit, interleaved
  // True when only LIST and fact chunks come before the format chunk, no chunk before the
  // data chunk is empty or has a pad byte and the RIFF size does not read "WAVE": the layout
  // SDL's loader reads.
  bool plainLayout = true;
};

// Reads the first format chunk and the first data chunk after it; the samples only for PCM
// of 8 or 16 bits and 1 or more channels. False when the file is not laid out as RIFF WAVE.
bool readWavReference(const std::uint8_t* data, std::size_t size, WavReference* wav);

#endif
