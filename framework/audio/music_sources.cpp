/*
 * Turns WAV, OGG Vorbis and FLAC files into interleaved float frames at the file's own rate, a
 * piece at a time. openMusicSource chooses the decoder by the file's first four bytes and returns
 * a source whose channels and rate are already set. The caller then repeats read until it comes up
 * short, and may rewind to play again. A null result with an empty problem means the file is left
 * to others; with a reason, it is refused.
 */
#include <FLAC/stream_decoder.h>
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "framework/audio/detail/music_source.h"
#include "framework/audio/detail/wav_header.h"

namespace framework::detail {
namespace {

// PCM samples read straight from the data chunk the header check found.
class WavSource : public MusicSource {
 public:
  // Takes over the file and closes it when destroyed. The rewind moves from the file's start,
  // where the header check leaves it, to the first sample.
  WavSource(SDL_RWops* file, const WavHeader& header) : file_(file), header_(header) {
    channels = header.channels;
    rate = header.rate;
    rewind();
  }
  ~WavSource() override { SDL_RWclose(file_); }

  long read(float* frames, long count) override {
    const int bytesPerSample = header_.bits / 8;
    const long frameBytes = channels * bytesPerSample;
    // Rounds down to whole frames and stops at the end of the data chunk, so chunks behind it are
    // not played as sound. With 10 bytes left of 16-bit stereo (4 per frame), 2 frames are read
    // and the last 2 bytes are left.
    const long wanted = std::min<long>(count, static_cast<long>((header_.dataBytes - at_) / frameBytes));
    bytes_.resize(static_cast<std::size_t>(wanted * frameBytes));
    const long got = wanted > 0 ? SDL_RWread(file_, bytes_.data(), static_cast<int>(frameBytes), static_cast<int>(wanted)) : 0;
    for (long i = 0; i < got * channels; ++i) {
      const Uint8* sample = bytes_.data() + i * bytesPerSample;
      // 8-bit WAV samples are unsigned around 128, so 0 becomes -1 and 255 about 0.992. 16-bit
      // ones are signed with the low byte first: bytes 00 80 make -32768, which becomes -1.
      frames[i] = bytesPerSample == 1 ? (sample[0] - 128) / 128.0f
                                      : static_cast<Sint16>(sample[0] | sample[1] << 8) / 32768.0f;
    }
    at_ += got * frameBytes;
    return got > 0 ? got : 0;
  }

  bool rewind() override {
    at_ = 0;
    return SDL_RWseek(file_, static_cast<int>(header_.dataOffset), RW_SEEK_SET) == header_.dataOffset;
  }

 private:
  SDL_RWops* file_;
  WavHeader header_;
  std::int64_t at_ = 0;  // Bytes of the data chunk read
  std::vector<Uint8> bytes_;
};

// The decoder's state points into itself, so it is opened where it stays.
class VorbisSource : public MusicSource {
 public:
  ~VorbisSource() override {
    // A failed ov_fopen leaves nothing to clear.
    if (open_) ov_clear(&file_);
  }

  // False for a file that is no OGG Vorbis stream of 1 or 2 channels.
  bool start(const char* fileName) {
    open_ = ov_fopen(fileName, &file_) == 0;
    const vorbis_info* info = open_ ? ov_info(&file_, -1) : nullptr;
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < lowestFileRate ||
        info->rate > highestFileRate)
      return false;
    channels = info->channels;
    rate = static_cast<int>(info->rate);
    return true;
  }

  // Stops at a link of other channels or rate, which would play at the wrong speed.
  long read(float* frames, long count) override {
    long done = 0;
    while (done < count) {
      float** pcm = nullptr;
      int section = 0;
      // One call may give fewer frames than asked, hence the loop. pcm points to the decoder's own
      // buffers, one per channel, so the samples are interleaved into frames before the next call.
      const long got = ov_read_float(&file_, &pcm, static_cast<int>(count - done), &section);
      // A hole is a gap in the data; decoding goes on behind it. Other negative results, and 0 at
      // the end, leave info null and stop the loop.
      if (got == OV_HOLE) continue;
      const vorbis_info* info = got > 0 ? ov_info(&file_, section) : nullptr;
      if (info == nullptr || info->channels != channels || info->rate != rate) break;
      for (long i = 0; i < got; ++i)
        for (int c = 0; c < channels; ++c) frames[(done + i) * channels + c] = pcm[c][i];
      done += got;
    }
    return done;
  }

  bool rewind() override { return ov_pcm_seek(&file_, 0) == 0; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

// libFLAC hands over whole frames; the samples wait in a queue until read.
class FlacSource : public MusicSource {
 public:
  // Takes over the decoder. start registers this object's address with it, so the source must not
  // move afterwards.
  explicit FlacSource(FLAC__StreamDecoder* decoder) : decoder_(decoder) {}
  ~FlacSource() override { FLAC__stream_decoder_delete(decoder_); }

  // Reads the first frame to learn the layout; false when there is none of 1 or 2 channels.
  bool start(const char* fileName) {
    if (FLAC__stream_decoder_init_file(decoder_, fileName, writeFrame, nullptr, ignoreError, this) !=
        FLAC__STREAM_DECODER_INIT_STATUS_OK)
      return false;
    // A single step may process just a metadata block, which queues nothing, so it steps on until
    // a frame arrives.
    while (queue_.empty() && !failed_ && FLAC__stream_decoder_process_single(decoder_) &&
           FLAC__stream_decoder_get_state(decoder_) != FLAC__STREAM_DECODER_END_OF_STREAM) {
    }
    return !queue_.empty() && !failed_;
  }

  long read(float* frames, long count) override {
    // The queue counts samples, not frames: 1024 stereo frames need 2048. A block of 4096 frames
    // queues 8192, so after this read 6144 remain and the next three decode nothing.
    while (static_cast<long>(queue_.size()) < count * channels && !failed_ &&
           FLAC__stream_decoder_get_state(decoder_) != FLAC__STREAM_DECODER_END_OF_STREAM &&
           FLAC__stream_decoder_process_single(decoder_)) {
    }
    const long got = std::min<long>(count, static_cast<long>(queue_.size()) / channels);
    std::copy_n(queue_.begin(), got * channels, frames);
    queue_.erase(queue_.begin(), queue_.begin() + got * channels);
    return got;
  }

  bool rewind() override {
    // Emptied before the seek, since libFLAC can deliver samples of the target frame during it;
    // clearing afterwards would lose the start.
    queue_.clear();
    return FLAC__stream_decoder_seek_absolute(decoder_, 0) != 0;
  }

 private:
  static FLAC__StreamDecoderWriteStatus writeFrame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                   const FLAC__int32* const samples[], void* data) {
    auto* source = static_cast<FlacSource*>(data);
    const int count = static_cast<int>(frame->header.channels);
    const int rate = static_cast<int>(frame->header.sample_rate);
    // The first usable frame fixes the layout. One with 6 channels leaves channels at 0, so the
    // comparison below fails and start returns false.
    if (source->channels == 0 && count >= 1 && count <= 2 && rate >= lowestFileRate && rate <= highestFileRate) {
      source->channels = count;
      source->rate = rate;
    }
    if (count != source->channels || rate != source->rate) {
      source->failed_ = true;
      return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    // Full scale for the file's depth: 16 bits divide by 32768, 24 bits by 8388608, so the lowest
    // value becomes -1.
    const float scale = 1.0f / static_cast<float>(1u << (frame->header.bits_per_sample - 1));
    for (unsigned i = 0; i < frame->header.blocksize; ++i)
      for (int c = 0; c < count; ++c) source->queue_.push_back(static_cast<float>(samples[c][i]) * scale);
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
  }
  static void ignoreError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

  FLAC__StreamDecoder* decoder_;
  std::deque<float> queue_;
  bool failed_ = false;
};

bool startsWith(const Uint8* bytes, const char* signature) { return std::memcmp(bytes, signature, 4) == 0; }

}  // namespace

// WAV and OGG Vorbis files that this cannot open are left to SDL_mixer; FLAC never is (its
// stream reads only 16-bit stereo and trusts every frame's size).
std::unique_ptr<MusicSource> openMusicSource(const char* fileName, std::string* problem) {
  SDL_RWops* file = SDL_RWFromFile(fileName, "rb");
  if (file == nullptr) return nullptr;
  Uint8 signature[4] = {};
  const bool read = SDL_RWread(file, signature, 1, 4) == 4;
  if (read && looksLikeWav(file)) {
    WavHeader header;
    *problem = checkWavHeader(file, true, &header);
    // The source now owns the file, so this path skips the close below.
    if (problem->empty()) return std::make_unique<WavSource>(file, header);
  }
  // The Vorbis and FLAC decoders open the file again by name.
  SDL_RWclose(file);
  if (!read || !problem->empty()) return nullptr;
  if (startsWith(signature, "OggS")) {
    auto source = std::make_unique<VorbisSource>();
    if (source->start(fileName)) return source;
  } else if (startsWith(signature, "fLaC")) {
    FLAC__StreamDecoder* decoder = FLAC__stream_decoder_new();
    auto source = decoder != nullptr ? std::make_unique<FlacSource>(decoder) : nullptr;
    if (source != nullptr && source->start(fileName)) return source;
    *problem = "holds no FLAC frames of 1 or 2 channels";
  }
  return nullptr;
}

}  // namespace framework::detail
