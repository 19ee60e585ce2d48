/*
 * Decodes a whole FLAC file from memory in one forward pass. decodeFlac gives libFLAC a
 * FlacReading as client data; during processing, readBytes feeds it bytes and writeFrame checks
 * each frame and appends its samples to the caller's sound. A refusal cannot be returned through
 * the callbacks, so it waits as text in problem until decoding ends.
 */
#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "framework/audio/detail/sound_decoding.h"
#include "framework/audio/detail/wav_header.h"

// SDL_mixer's own FLAC loader reads only 16-bit stereo and trusts every frame's size, so FLAC
// files are decoded here with libFLAC, which checks them, and handed on as samples.
namespace framework::detail {
namespace {

struct FlacReading {
  const std::uint8_t* bytes;
  std::size_t size;
  // Bytes already handed to libFLAC; stays at or below size, so size - at cannot wrap.
  std::size_t at = 0;
  double longestSeconds;
  DecodedSound* sound;
  std::string problem;
};

FLAC__StreamDecoderReadStatus readBytes(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* count, void* data) {
  auto* reading = static_cast<FlacReading*>(data);
  const std::size_t taken = std::min(*count, reading->size - reading->at);
  if (taken == 0) {
    *count = 0;
    return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
  }
  std::memcpy(buffer, reading->bytes + reading->at, taken);
  reading->at += taken;
  *count = taken;
  return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

// Every frame must keep the first frame's channels and rate; samples of any depth become 16-bit.
FLAC__StreamDecoderWriteStatus writeFrame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                          const FLAC__int32* const channels[], void* data) {
  auto* reading = static_cast<FlacReading*>(data);
  DecodedSound* sound = reading->sound;
  const int count = static_cast<int>(frame->header.channels);
  const int rate = static_cast<int>(frame->header.sample_rate);
  const int bits = static_cast<int>(frame->header.bits_per_sample);
  // Zero channels marks the first frame, so the sound must arrive empty.
  if (sound->channels == 0) {
    if (count < 1 || count > 2) reading->problem = std::to_string(count) + " channels; mono and stereo are read";
    else if (rate < lowestFileRate || rate > highestFileRate) reading->problem = "a rate of " + std::to_string(rate) + " Hz";
    sound->channels = count;
    sound->rate = rate;
  } else if (count != sound->channels || rate != sound->rate) {
    reading->problem = "its channels or rate change from frame to frame";
  }
  // Counted before the block is appended, so a sound that is too long stops before its samples
  // grow past the limit.
  const double seconds = static_cast<double>(sound->frames() + frame->header.blocksize) / rate;
  if (reading->problem.empty() && seconds > reading->longestSeconds)
    reading->problem = "longer than " + std::to_string(static_cast<int>(reading->longestSeconds)) + " s";
  if (!reading->problem.empty()) return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
  for (unsigned i = 0; i < frame->header.blocksize; ++i) {
    for (int c = 0; c < count; ++c) {
      const FLAC__int32 value = channels[c][i];
      // Deeper samples lose their low bits, shallower ones are scaled up: 24-bit 0x123456 >> 8
      // gives 0x1234, and 8-bit -128 * 256 gives -32768.
      sound->samples.push_back(static_cast<std::int16_t>(bits >= 16 ? value >> (bits - 16) : value * (1 << (16 - bits))));
    }
  }
  return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// A damaged frame is skipped: libFLAC finds the next one.
void noteError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

struct DecoderDeleter {
  void operator()(FLAC__StreamDecoder* decoder) const { FLAC__stream_decoder_delete(decoder); }
};

}  // namespace

std::string decodeFlac(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds) {
  std::unique_ptr<FLAC__StreamDecoder, DecoderDeleter> decoder(FLAC__stream_decoder_new());
  if (decoder == nullptr) return "out of memory";
  FlacReading reading{bytes, size, 0, longestSeconds, sound, ""};
  // The null callbacks are those for seeking, position, length, end and metadata, which a forward
  // pass does without.
  if (FLAC__stream_decoder_init_stream(decoder.get(), readBytes, nullptr, nullptr, nullptr, nullptr, writeFrame,
                                       nullptr, noteError, &reading) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
    return "libFLAC cannot start";
  FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
  FLAC__stream_decoder_finish(decoder.get());
  // Comes before the empty check: a first frame of 6 channels leaves no samples either, and its
  // own reason says more.
  if (!reading.problem.empty()) return reading.problem;
  if (sound->samples.empty()) return "holds no FLAC frames";
  return "";
}

}  // namespace framework::detail
