/*
 * Walks the chunks of a RIFF file held in memory, takes the format fields from the first format
 * chunk and converts the first data chunk after it to 16-bit samples. The result is filled in
 * along the way, so fields already read stay set when a later chunk makes the walk fail. True
 * means a data chunk was reached, even if its encoding left the samples empty.
 */
#include "wav_reference.h"

#include <cstring>

namespace {

std::uint32_t littleEndian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | bytes[k];
  return value;
}

void readPcm(const std::uint8_t* data, std::size_t bytes, WavReference* wav) {
  if (wav->encoding != 1 || wav->channels < 1 || (wav->bits != 8 && wav->bits != 16)) return;
  const std::size_t frameBytes = static_cast<std::size_t>(wav->channels) * static_cast<std::size_t>(wav->bits / 8);
  // Rounds down to whole frames: 7 bytes of 16-bit stereo hold one frame, so 2 samples.
  const std::size_t count = bytes / frameBytes * static_cast<std::size_t>(wav->channels);
  wav->samples.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    // 8-bit samples are unsigned around 128, 16-bit ones signed.
    const int value = wav->bits == 8 ? (data[k] - 128) * 256 : static_cast<std::int16_t>(littleEndian(data + 2 * k, 2));
    wav->samples[k] = static_cast<std::int16_t>(value);
  }
}

}  // namespace

bool readWavReference(const std::uint8_t* data, std::size_t size, WavReference* wav) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
  bool formatSeen = false;
  if (std::memcmp(data + 4, "WAVE", 4) == 0) wav->plainLayout = false;
  // at never passes size here, so the unsigned size - at cannot wrap.
  for (std::size_t at = 12; size - at >= 8;) {
    const std::uint8_t* name = data + at;
    const std::size_t length = littleEndian(data + at + 4, 4);
    const std::uint8_t* body = data + at + 8;
    if (length > size - at - 8) return false;
    const bool listOrFact = std::memcmp(name, "LIST", 4) == 0 || std::memcmp(name, "fact", 4) == 0;
    if (!formatSeen && std::memcmp(name, "fmt ", 4) != 0 && !listOrFact) wav->plainLayout = false;
    if (!formatSeen && std::memcmp(name, "fmt ", 4) == 0) {
      if (length < 16) return false;
      wav->encoding = static_cast<int>(littleEndian(body, 2));
      wav->channels = static_cast<int>(littleEndian(body + 2, 2));
      wav->rate = littleEndian(body + 4, 4);
      wav->bits = static_cast<int>(littleEndian(body + 14, 2));
      formatSeen = true;
    } else if (formatSeen && std::memcmp(name, "data", 4) == 0) {
      readPcm(body, length, wav);
      return true;
    }
    if (length == 0 || length % 2 != 0) wav->plainLayout = false;
    // An odd chunk has a pad byte that its length leaves out: length 5 moves on by 14.
    at += 8 + length + (length & 1);
    if (at > size) return false;
  }
  return false;
}
