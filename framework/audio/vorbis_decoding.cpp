/*
 * Decodes an OGG Vorbis file held in memory into 16-bit samples. libvorbisfile reads the bytes
 * through callbacks that treat a VorbisReading as a file, and readSamples appends block after
 * block until the data ends, an error stops it or the sound grows too long. An empty string means
 * success; after a problem the sound may already hold part of the samples.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "framework/audio/detail/sound_decoding.h"
#include "framework/audio/detail/wav_header.h"

// SDL_mixer decodes OGG Vorbis through libvorbisfile too, but converts the rate only by powers
// of two, so the samples are taken here at the file's own rate.
namespace framework::detail {
namespace {

// The bytes are borrowed and must outlast the decoding. The position stays between 0 and size,
// which the subtraction in readBytes relies on.
struct VorbisReading {
  const std::uint8_t* bytes;
  std::size_t size;
  std::size_t at;
};

// Works like fread: it copies whole items only and returns their number, 0 at the end. With 10
// bytes left and items of 4, it takes 2.
size_t readBytes(void* buffer, size_t itemSize, size_t items, void* data) {
  auto* reading = static_cast<VorbisReading*>(data);
  if (itemSize == 0) return 0;
  const std::size_t taken = std::min(items, (reading->size - reading->at) / itemSize);
  std::memcpy(buffer, reading->bytes + reading->at, taken * itemSize);
  reading->at += taken * itemSize;
  return taken;
}

int seekBytes(void* data, ogg_int64_t offset, int whence) {
  auto* reading = static_cast<VorbisReading*>(data);
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reading->at)
                                                                        : static_cast<ogg_int64_t>(reading->size);
  // The offset is compared with the room on either side before it is added, so the sum cannot
  // overflow. At 40 of 100 bytes, SEEK_CUR takes offsets from -40 to 60.
  if (offset < -base || offset > static_cast<ogg_int64_t>(reading->size) - base) return -1;
  reading->at = static_cast<std::size_t>(base + offset);
  return 0;
}

long tellBytes(void* data) { return static_cast<long>(static_cast<VorbisReading*>(data)->at); }

// ov_read writes the samples in the byte order asked for: the machine's own.
bool bigEndianMachine() {
  const std::uint16_t one = 1;
  unsigned char first = 0;
  std::memcpy(&first, &one, 1);
  return first == 0;
}

// A run of damaged packets longer than this ends the decoding.
constexpr int mostHolesInARow = 64;

std::string readSamples(OggVorbis_File* file, DecodedSound* sound, double longestSeconds) {
  const vorbis_info* info = ov_info(file, -1);
  if (info == nullptr) return "no Vorbis stream";
  if (info->channels < 1 || info->channels > 2) return std::to_string(info->channels) + " channels; mono and stereo are read";
  if (info->rate < lowestFileRate || info->rate > highestFileRate) return "a rate of " + std::to_string(info->rate) + " Hz";
  sound->channels = info->channels;
  sound->rate = static_cast<int>(info->rate);
  char buffer[8192];
  int holes = 0;
  for (;;) {
    int section = 0;
    // Asks for signed samples of 2 bytes. The result counts bytes and may be far less than the
    // buffer holds, so the loop goes on until it is 0.
    const long read = ov_read(file, buffer, sizeof buffer, bigEndianMachine() ? 1 : 0, 2, 1, &section);
    if (read == 0) break;
    if (read < 0) {
      // OV_HOLE marks a gap in the data, after which decoding can go on. Any other error ends the
      // loop, and what was decoded before it is kept.
      if (read != OV_HOLE || ++holes > mostHolesInARow) break;
      continue;
    }
    holes = 0;
    // A chained file may change its format at each link, but a DecodedSound has one rate and one
    // channel count for all its samples.
    const vorbis_info* now = ov_info(file, section);
    if (now == nullptr || now->channels != sound->channels || now->rate != sound->rate)
      return "its channels or rate change from link to link";
    const std::size_t count = static_cast<std::size_t>(read) / 2;
    const std::size_t start = sound->samples.size();
    sound->samples.resize(start + count);
    std::memcpy(sound->samples.data() + start, buffer, count * 2);
    // Checked after each block, so an overlong file is given up at most one buffer past the limit.
    if (static_cast<double>(sound->frames()) > longestSeconds * sound->rate)
      return "longer than " + std::to_string(static_cast<int>(longestSeconds)) + " s";
  }
  sound->samples.resize(static_cast<std::size_t>(sound->frames() * sound->channels));
  return sound->samples.empty() ? "holds no Vorbis samples" : "";
}

}  // namespace

std::string decodeVorbis(const std::uint8_t* bytes, std::size_t size, DecodedSound* sound, double longestSeconds) {
  VorbisReading reading{bytes, size, 0};
  // There is no close callback, as the memory belongs to the caller.
  const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
  OggVorbis_File file;
  if (ov_open_callbacks(&reading, &file, nullptr, 0, callbacks) != 0) return "not an OGG Vorbis file";
  const std::string problem = readSamples(&file, sound, longestSeconds);
  // Needed once the open has succeeded, whatever readSamples returned, to release the decoder's
  // memory.
  ov_clear(&file);
  return problem;
}

}  // namespace framework::detail
