#include "framework/audio/detail/wav_header.h"

#include <cstring>

namespace framework::detail {
namespace {

constexpr int pcm = 1, msAdpcm = 2, imaAdpcm = 0x11;

std::uint32_t littleEndian(const Uint8* bytes, int count) {
  std::uint32_t value = 0;
  for (int k = 0; k < count; ++k) value |= static_cast<std::uint32_t>(bytes[k]) << (8 * k);
  return value;
}

bool readAt(SDL_RWops* stream, std::int64_t at, Uint8* bytes, int count) {
  return SDL_RWseek(stream, static_cast<int>(at), RW_SEEK_SET) == at &&
         SDL_RWread(stream, bytes, 1, count) == count;
}

bool named(const Uint8* bytes, const char* name) { return std::memcmp(bytes, name, 4) == 0; }

// SDL decodes an MS ADPCM block as 7 header bytes per channel, then two samples per byte, and
// takes each channel's first byte as an index into the 7 coefficient pairs without checking it;
// it sizes its output by the block align, so a block whose samples need other than blockAlign
// bytes (or an align of 0, which it divides by) writes or reads outside its buffers.
std::string checkMsAdpcm(const Uint8* format, std::uint32_t formatBytes, WavHeader* header) {
  if (formatBytes < 50) return "MS ADPCM format chunk of " + std::to_string(formatBytes) + " bytes, shorter than 50";
  header->blockFrames = static_cast<int>(littleEndian(format + 18, 2));
  const int coefficients = static_cast<int>(littleEndian(format + 20, 2));
  if (coefficients != 7) return "MS ADPCM with " + std::to_string(coefficients) + " coefficient pairs, not 7";
  const std::int64_t nibbles = (header->blockFrames - 2LL) * header->channels;
  if (header->blockFrames < 2 || nibbles % 2 != 0 ||
      header->blockAlign != 7 * header->channels + nibbles / 2) {
    return "MS ADPCM block align " + std::to_string(header->blockAlign) + " does not hold " +
           std::to_string(header->blockFrames) + " frames per block";
  }
  return "";
}

std::string checkMsAdpcmPredictors(SDL_RWops* stream, const WavHeader& header) {
  for (std::int64_t at = 0; at + header.blockAlign <= header.dataBytes; at += header.blockAlign) {
    Uint8 predictors[2] = {};
    if (!readAt(stream, header.dataOffset + at, predictors, header.channels)) return "cannot be read";
    for (int c = 0; c < header.channels; ++c)
      if (predictors[c] >= 7) return "MS ADPCM block with predictor " + std::to_string(predictors[c]) + " of 7";
  }
  return "";
}

// SDL decodes an IMA ADPCM block as 4 header bytes per channel, then runs of 8 frames of 4 bytes
// per channel, writing whole runs into an output sized by the frames per block.
std::string checkImaAdpcm(const Uint8* format, std::uint32_t formatBytes, WavHeader* header) {
  if (formatBytes < 20) return "IMA ADPCM format chunk of " + std::to_string(formatBytes) + " bytes, shorter than 20";
  header->blockFrames = static_cast<int>(littleEndian(format + 18, 2));
  const int runs = (header->blockFrames - 1) / 8;
  if (header->blockFrames < 1 || (header->blockFrames - 1) % 8 != 0 ||
      header->blockAlign != 4 * header->channels * (1 + runs)) {
    return "IMA ADPCM block align " + std::to_string(header->blockAlign) + " does not hold " +
           std::to_string(header->blockFrames) + " frames per block";
  }
  return "";
}

std::string checkFormat(bool forStreaming, const Uint8* format, std::uint32_t formatBytes,
                        WavHeader* header) {
  if (formatBytes < 16) return "format chunk of " + std::to_string(formatBytes) + " bytes, shorter than 16";
  header->encoding = static_cast<int>(littleEndian(format, 2));
  header->channels = static_cast<int>(littleEndian(format + 2, 2));
  const std::uint32_t rate = littleEndian(format + 4, 4);
  header->blockAlign = static_cast<int>(littleEndian(format + 12, 2));
  header->bits = static_cast<int>(littleEndian(format + 14, 2));
  if (header->channels < 1 || header->channels > 2)
    return std::to_string(header->channels) + " channels; mono and stereo are read";
  if (rate < lowestFileRate || rate > highestFileRate)
    return "a rate of " + std::to_string(rate) + " Hz, outside " + std::to_string(lowestFileRate) + "-" +
           std::to_string(highestFileRate);
  header->rate = static_cast<int>(rate);
  if (header->encoding == pcm) {
    if (header->bits != 8 && header->bits != 16)
      return "PCM of " + std::to_string(header->bits) + " bits; 8 and 16 are read";
    return "";
  }
  if (forStreaming) return "WAV encoding " + std::to_string(header->encoding) + " cannot be streamed; PCM can";
  if (header->encoding != msAdpcm && header->encoding != imaAdpcm)
    return "WAV encoding " + std::to_string(header->encoding) + ", which is not read (PCM, MS and IMA ADPCM are)";
  if (header->bits != 4) return "ADPCM of " + std::to_string(header->bits) + " bits; 4 are read";
  return header->encoding == msAdpcm ? checkMsAdpcm(format, formatBytes, header)
                                     : checkImaAdpcm(format, formatBytes, header);
}

}  // namespace

bool looksLikeWav(SDL_RWops* stream) {
  Uint8 bytes[12] = {};
  const bool read = readAt(stream, 0, bytes, 12);
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  return read && named(bytes, "RIFF") && named(bytes + 8, "WAVE");
}

// SDL's loaders read chunks as they come, without pad bytes: any LIST and fact chunks, which
// must be followed by the format chunk, then chunks up to the data chunk. Each is allocated at
// the size it declares before it is read, and a rate or channel count of 0 reaches a division,
// so every size is held against the file first and the format against what the decoders take.
std::string checkWavHeader(SDL_RWops* stream, bool forStreaming, WavHeader* header) {
  const std::int64_t length = SDL_RWseek(stream, 0, RW_SEEK_END);
  if (length < 0) return "cannot be read";
  std::string problem;
  if (!looksLikeWav(stream)) problem = "not a WAV file";
  // SDL's loader takes a file whose RIFF size reads "WAVE" for one without the RIFF header.
  Uint8 riffSize[4] = {};
  if (problem.empty() && readAt(stream, 4, riffSize, 4) && named(riffSize, "WAVE"))
    problem = "a RIFF size that reads WAVE, which SDL cannot read";
  std::int64_t at = 12;
  Uint8 chunk[8] = {};
  bool formatSeen = false;
  while (problem.empty()) {
    if (!readAt(stream, at, chunk, 8)) {
      problem = formatSeen ? "the file ends before its data chunk" : "the file ends before its format chunk";
      break;
    }
    const std::uint32_t size = littleEndian(chunk + 4, 4);
    if (size > length - at - 8) {
      problem = "a chunk of " + std::to_string(size) + " bytes runs past the end of the file";
      break;
    }
    // SDL's loader fails on reading a chunk of no bytes, and reads on after a chunk of odd
    // size without the pad byte that follows it.
    if (size == 0 && !named(chunk, "data")) {
      problem = "an empty chunk before the samples, which SDL cannot read";
      break;
    }
    if (size % 2 != 0 && !named(chunk, "data")) {
      problem = "a chunk of odd size before the samples, whose pad byte SDL does not skip";
      break;
    }
    if (!formatSeen && !named(chunk, "LIST") && !named(chunk, "fact")) {
      if (!named(chunk, "fmt ")) {
        problem = "no format chunk at the start";
        break;
      }
      Uint8 format[50] = {};
      const int formatBytes = size < sizeof format ? static_cast<int>(size) : static_cast<int>(sizeof format);
      if (!readAt(stream, at + 8, format, formatBytes)) {
        problem = "cannot be read";
        break;
      }
      formatSeen = true;
      problem = checkFormat(forStreaming, format, size, header);
    } else if (formatSeen && named(chunk, "data")) {
      header->dataOffset = at + 8;
      header->dataBytes = size;
      if (header->encoding == msAdpcm) problem = checkMsAdpcmPredictors(stream, *header);
      break;
    }
    at += 8 + static_cast<std::int64_t>(size);
  }
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  if (problem.empty() && wavFrames(*header) == 0) problem = "holds no samples";
  return problem;
}

std::int64_t wavFrames(const WavHeader& header) {
  if (header.encoding == pcm) return header.dataBytes / (header.channels * header.bits / 8);
  if (header.blockAlign <= 0) return 0;
  return header.dataBytes / header.blockAlign * header.blockFrames;
}

}  // namespace framework::detail
