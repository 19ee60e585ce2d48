/*
 * Builds WAV files in memory and writes them to disk. The wavFile function assembles the format
 * fields first, because the sizes ahead of them depend on their length, and then lays out header,
 * format chunk and data chunk. Sizes and block align are taken from the fields when these are not
 * negative, and worked out from the real bytes otherwise. The PCM and ADPCM helpers only prepare
 * input for it.
 */
#include "wav_writer.h"

#include <fstream>

// Bytes above the count are dropped, so 44100 (0xAC44) in 4 bytes gives 44 AC 00 00, and a value
// too large for its field wraps. The count must not pass 8, as a shift by 64 bits is undefined.
void appendLittleEndian(std::vector<std::uint8_t>* bytes, std::uint64_t value, int count) {
  for (int k = 0; k < count; ++k) bytes->push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

namespace {

// Takes exactly four characters and no terminator, so the text must be at least that long.
void appendText(std::vector<std::uint8_t>* bytes, const char* text) {
  for (int k = 0; k < 4; ++k) bytes->push_back(static_cast<std::uint8_t>(text[k]));
}

}  // namespace

std::vector<std::uint8_t> wavFile(const WavFields& fields, const std::vector<std::uint8_t>& data) {
  // Zero counts as given, which lets a test write a block align of 0. Left at -1, 2 channels of 16
  // bits give 4.
  const int blockAlign = fields.blockAlign >= 0 ? fields.blockAlign : fields.channels * fields.bits / 8;
  std::vector<std::uint8_t> format;
  appendLittleEndian(&format, static_cast<std::uint64_t>(fields.encoding), 2);
  appendLittleEndian(&format, static_cast<std::uint64_t>(fields.channels), 2);
  appendLittleEndian(&format, fields.rate, 4);
  appendLittleEndian(&format, static_cast<std::uint64_t>(fields.rate) * static_cast<std::uint64_t>(blockAlign), 4);
  appendLittleEndian(&format, static_cast<std::uint64_t>(blockAlign), 2);
  appendLittleEndian(&format, static_cast<std::uint64_t>(fields.bits), 2);
  format.insert(format.end(), fields.formatExtra.begin(), fields.formatExtra.end());

  std::vector<std::uint8_t> bytes;
  appendText(&bytes, "RIFF");
  // The RIFF size leaves out its own 8 bytes: 200 data bytes after a plain format chunk give 4 +
  // 24 + 8 + 200 = 236 in a file of 244. It uses the true lengths even when the chunk sizes lie.
  appendLittleEndian(&bytes, 4 + 8 + format.size() + 8 + data.size(), 4);
  appendText(&bytes, "WAVE");
  appendText(&bytes, "fmt ");
  // A given size changes this field alone, not the bytes that follow. The fields are 64 bits wide
  // so that 0xFFFFFFF0 stays positive and is not taken for "use the true size".
  appendLittleEndian(&bytes, static_cast<std::uint64_t>(fields.formatSize >= 0 ? fields.formatSize
                                                                               : static_cast<std::int64_t>(format.size())), 4);
  bytes.insert(bytes.end(), format.begin(), format.end());
  appendText(&bytes, "data");
  appendLittleEndian(&bytes, static_cast<std::uint64_t>(fields.dataSize >= 0 ? fields.dataSize
                                                                           : static_cast<std::int64_t>(data.size())), 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

std::vector<std::uint8_t> sampleBytes(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> bytes;
  for (const std::int16_t sample : samples) appendLittleEndian(&bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

void writeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  // Binary mode writes the bytes unchanged, and an older file of that name is replaced. The stream
  // closes on return, so the caller can load the file straight away.
  std::ofstream file(fileName, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> pcmWav(const std::vector<std::int16_t>& samples, int channels, std::uint32_t rate) {
  WavFields fields;
  fields.channels = channels;
  fields.rate = rate;
  return wavFile(fields, sampleBytes(samples));
}

std::vector<std::uint8_t> msAdpcmExtra(int blockFrames) {
  // A block's predictor byte is an index into this table, so 0 to 6 are valid.
  static const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
  std::vector<std::uint8_t> extra;
  appendLittleEndian(&extra, 32, 2);  // The extension's own size
  appendLittleEndian(&extra, static_cast<std::uint64_t>(blockFrames), 2);
  appendLittleEndian(&extra, 7, 2);
  for (const auto& pair : coefficients) {
    // Negative coefficients are stored in two's complement: -256 becomes 0xFF00, bytes 00 FF.
    appendLittleEndian(&extra, static_cast<std::uint16_t>(pair[0]), 2);
    appendLittleEndian(&extra, static_cast<std::uint16_t>(pair[1]), 2);
  }
  return extra;
}

std::vector<std::uint8_t> imaAdpcmExtra(int blockFrames) {
  std::vector<std::uint8_t> extra;
  // The extension's size counts only the 2 bytes after it; with the 16 plain ones the format chunk
  // comes to 20.
  appendLittleEndian(&extra, 2, 2);
  appendLittleEndian(&extra, static_cast<std::uint64_t>(blockFrames), 2);
  return extra;
}
