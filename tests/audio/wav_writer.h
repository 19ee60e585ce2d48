// WAV files for the sound tests, written byte by byte: a RIFF header, a format chunk and a data
// chunk, each field as the format defines it, so that a test can make any field lie.
#ifndef TESTS_AUDIO_WAV_WRITER_H
#define TESTS_AUDIO_WAV_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

struct WavFields {
  int encoding = 1;           // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM
  int channels = 1;
  std::uint32_t rate = 44100;
  int bits = 16;
  int blockAlign = -1;        // -1: channels x bits / 8
  std::vector<std::uint8_t> formatExtra;  // Bytes after the 16 of a plain format chunk
  std::int64_t formatSize = -1;            // -1: the true size
  std::int64_t dataSize = -1;              // -1: the true size
};

// The little-endian bytes of a value.
void appendLittleEndian(std::vector<std::uint8_t>* bytes, std::uint64_t value, int count);
// A whole WAV file around the data bytes given.
std::vector<std::uint8_t> wavFile(const WavFields& fields, const std::vector<std::uint8_t>& data);
// 16-bit samples as WAV data bytes.
std::vector<std::uint8_t> sampleBytes(const std::vector<std::int16_t>& samples);
void writeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

// A 16-bit PCM file of the interleaved samples.
std::vector<std::uint8_t> pcmWav(const std::vector<std::int16_t>& samples, int channels, std::uint32_t rate);
// The format extension of MS ADPCM (frames per block and the 7 standard coefficient pairs) and
// of IMA ADPCM (frames per block).
std::vector<std::uint8_t> msAdpcmExtra(int blockFrames);
std::vector<std::uint8_t> imaAdpcmExtra(int blockFrames);

#endif
