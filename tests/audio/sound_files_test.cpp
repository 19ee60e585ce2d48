// Sound files: FLAC and OGG Vorbis through their own decoders, hostile WAV files refused with a
// reason before SDL sees them, and the arguments every routine refuses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "disk_output.h"
#include "framework/framework.h"
#include "wav_writer.h"

namespace {

// Checks that a sound loaded from disk reaches the mixer's output intact, or is refused with 0 and
// an error text that names the file and the cause. The playing tests build samples, wrap them with
// the WAV writer, pass them through an outside encoder where one is needed, then load, play and
// compare the captured output. The hostile table feeds one parameterised test, which looks for
// each case's reason in audioError. The argument tests share the open audio device of their
// fixture, so the channel numbers they expect depend on the order of their calls.
constexpr double pi = 3.14159265358979323846;

// The channel number is added to the phase in radians, so the two sides of a stereo tone differ
// and a swapped or copied side would show. The cosine starts at its peak, which makes the first
// frame sound instead of being 0. Samples are interleaved, frame by frame.
Samples sine(int frames, int channels, double hz, int rate, double amplitude) {
  Samples samples;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<std::int16_t>(std::lround(amplitude * std::cos(2 * pi * hz * i / rate + c))));
  return samples;
}

// Runs an encoder of the set-up (flac, oggenc); false when it is missing or fails.
bool encode(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

using SoundFiles = DiskAudioTest;

// FLAC is lossless: our own WAV, encoded by the flac tool, comes out sample for sample.
TEST_F(SoundFiles, FlacComesOutSampleForSample) {
  const Samples stereo = sine(3000, 2, 441, 44100, 25000);
  const std::string wav = folder() + "/tone.wav", flac = folder() + "/tone.flac";
  writeFile(wav, pcmWav(stereo, 2, 44100));
  if (!encode("flac --silent -f -o " + flac + " " + wav)) GTEST_SKIP() << "the flac encoder is missing";
  const int sound = loadSound(flac.c_str());
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound), 0);
  Samples expected = stereo;
  // The 2048 extra frames must be silent, so a decoder that adds frames or repeats its last buffer
  // fails as well as one that drops some.
  expected.resize(2 * (3000 + 2048), 0);
  EXPECT_EQ(soundOfFrames(3000 + 2048), expected);
}

// 24-bit FLAC keeps its top 16 bits; the samples here have their low byte 0.
TEST_F(SoundFiles, DeeperFlacIsCutToSixteenBits) {
  const Samples mono = sine(2000, 1, 300, 44100, 30000);
  std::vector<std::uint8_t> data;
  // The cast comes before the shift, so negative samples are shifted as unsigned values. For -2,
  // 0xFFFFFFFE becomes 0xFFFFFE00 and the three low bytes are 00 FE FF, which read as 24 bits are
  // -512, or -2 x 256.
  for (const std::int16_t sample : mono) appendLittleEndian(&data, static_cast<std::uint32_t>(sample) << 8, 3);
  WavFields fields;
  fields.bits = 24;
  const std::string wav = folder() + "/deep.wav", flac = folder() + "/deep.flac";
  writeFile(wav, wavFile(fields, data));
  if (!encode("flac --silent -f -o " + flac + " " + wav)) GTEST_SKIP() << "the flac encoder is missing";
  const int sound = loadSound(flac.c_str());
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound), 0);
  EXPECT_EQ(soundOfFrames(2000), bothSides(mono));
}

// Vorbis is lossy: a 48 kHz sine comes out as long and as high as it went in.
TEST_F(SoundFiles, OggVorbisPlaysAtItsOwnSpeed) {
  const Samples mono = sine(9600, 1, 441, 48000, 20000);
  const std::string wav = folder() + "/tone.wav", ogg = folder() + "/tone.ogg";
  writeFile(wav, pcmWav(mono, 1, 48000));
  if (!encode("oggenc --quiet -o " + ogg + " " + wav)) GTEST_SKIP() << "oggenc is missing";
  const int sound = loadSound(ogg.c_str());
  ASSERT_GE(sound, 1) << audioError();
  ASSERT_GE(playSound(sound), 0);
  // 9600 frames at 48000 Hz last 0.2 s, which is 8820 frames at the output's 44100 Hz; the rest
  // leaves room to see where the sound ends.
  const Samples out = soundOfFrames(8820 + 4096);
  EXPECT_NEAR(lastSoundingFrame(out), 8820, 64);
  // Only the first 8800 frames are counted, to stay clear of the end. They hold 88 cycles, so 176
  // sign changes are expected. One change more or less moves the result by about 2.5 Hz, within
  // the 4.41 Hz allowed; two would fail.
  EXPECT_NEAR(signChanges(side(Samples(out.begin(), out.begin() + 2 * 8800), 0)) / 2.0 / (8800 / 44100.0), 441, 441 * 0.01);
}

// ADPCM files of a sound layout load (SDL decodes them).
TEST_F(SoundFiles, AdpcmFilesWithSoundBlocksLoad) {
  WavFields ms;
  ms.encoding = 2;
  ms.bits = 4;
  ms.blockAlign = 256;
  // A mono block of 256 bytes has a 7-byte header that carries 2 frames, and 249 bytes of two
  // frames each: 2 + 498 = 500.
  ms.formatExtra = msAdpcmExtra(500);
  std::vector<std::uint8_t> blocks(4 * 256, 0x12);
  // The first byte of a block picks the coefficient pair. The fill value 0x12 would be 18, beyond
  // the 7 pairs of the table, so it is overwritten at the start of each block.
  for (int b = 0; b < 4; ++b) blocks[b * 256] = 1;  // Predictor 1 of 7
  writeFile(folder() + "/ms.wav", wavFile(ms, blocks));
  EXPECT_GE(loadSound((folder() + "/ms.wav").c_str()), 1) << audioError();

  WavFields ima;
  ima.encoding = 0x11;
  ima.bits = 4;
  ima.channels = 2;
  // Each channel has a 4-byte header holding one frame, then 8 groups of 4 bytes with 8 frames
  // each. That gives 72 bytes and 1 + 8 x 8 = 65 frames a block.
  ima.blockAlign = 2 * 4 * (1 + 8);
  ima.formatExtra = imaAdpcmExtra(65);
  writeFile(folder() + "/ima.wav", wavFile(ima, std::vector<std::uint8_t>(3 * 72, 0x34)));
  EXPECT_GE(loadSound((folder() + "/ima.wav").c_str()), 1) << audioError();
}

// The name becomes both the file's name and the test's name, so it must be unique and made of
// letters, digits or underscores, as GoogleTest demands.
struct HostileCase {
  const char* name;
  std::vector<std::uint8_t> file;
  const char* reason;  // A part of audioError after the file's name
};

// The change is applied to the default fields before the file is built, so a case breaks just what
// it sets. It is a plain function pointer, which accepts only lambdas without captures.
std::vector<std::uint8_t> withFields(void (*change)(WavFields*), std::size_t dataBytes = 400) {
  WavFields fields;
  change(&fields);
  return wavFile(fields, std::vector<std::uint8_t>(dataBytes, 0x40));
}

std::vector<HostileCase> hostileCases() {
  std::vector<std::uint8_t> truncated = pcmWav(Samples(100, 5), 1, 44100);
  const std::vector<std::uint8_t> whole = truncated;
  // 30 bytes are the 12 of the RIFF header, the 8 of the chunk header and 10 of the 16 format
  // bytes, so the format chunk's own size overruns the file. The uncut copy is taken first because
  // later cases cut it elsewhere.
  truncated.resize(30);
  std::vector<std::uint8_t> listLies = pcmWav(Samples(100, 5), 1, 44100);
  const std::uint8_t list[8] = {'L', 'I', 'S', 'T', 0xF0, 0xFF, 0xFF, 0x7F};
  // Offset 12 lies just after WAVE, so the extra chunk is met before the format chunk. Its size
  // bytes read 0x7FFFFFF0, which is still positive as a signed 32-bit number.
  listLies.insert(listLies.begin() + 12, list, list + 8);
  std::vector<std::uint8_t> emptyList = pcmWav(Samples(100, 5), 1, 44100);
  // Only the 8-byte chunk header, with a size of 0: nothing runs past the end here, yet the file
  // must be refused.
  const std::uint8_t emptyChunk[8] = {'L', 'I', 'S', 'T', 0, 0, 0, 0};
  emptyList.insert(emptyList.begin() + 12, emptyChunk, emptyChunk + 8);
  // A LIST chunk of 3 bytes and its pad byte, as RIFF lays out a chunk of odd size.
  std::vector<std::uint8_t> oddList = pcmWav(Samples(100, 5), 1, 44100);
  const std::uint8_t oddChunk[12] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  oddList.insert(oddList.begin() + 12, oddChunk, oddChunk + 12);
  std::vector<std::uint8_t> riffSizeWave = pcmWav(Samples(100, 5), 1, 44100);
  // Bytes 4 to 7 hold the RIFF size; the real WAVE mark at 8 to 11 stays, so the word stands there
  // twice.
  std::copy_n("WAVE", 4, riffSizeWave.begin() + 4);
  // The cuts of the whole file follow its layout: 16 bytes end inside the first chunk's header,
  // while 36 end exactly after the format chunk (12 + 8 + 16).
  return {
      {"RateZero", withFields([](WavFields* f) { f->rate = 0; }), "rate of 0 Hz"},
      {"NoChannels", withFields([](WavFields* f) { f->channels = 0; }), "0 channels"},
      {"SixChannels", withFields([](WavFields* f) { f->channels = 6; }), "6 channels"},
      {"TwentyFourBits", withFields([](WavFields* f) { f->bits = 24; }), "PCM of 24 bits"},
      {"DataSizeLies", withFields([](WavFields* f) { f->dataSize = 0x7FFFFFF0; }), "runs past the end"},
      {"FormatSizeLies", withFields([](WavFields* f) { f->formatSize = 0xFFFFFFF0; }), "runs past the end"},
      {"ShortFormat", withFields([](WavFields* f) { f->formatSize = 10; }), "shorter than 16"},
      {"ListSizeLies", listLies, "runs past the end"},
      {"EmptyList", emptyList, "an empty chunk"},
      {"OddList", oddList, "a chunk of odd size"},
      {"RiffSizeReadsWave", riffSizeWave, "a RIFF size that reads WAVE"},
      {"CutInTheFormat", truncated, "runs past the end"},
      {"CutBeforeTheFormat", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 16), "ends before its format chunk"},
      {"NoDataChunk", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 36), "ends before its data chunk"},
      {"NoSamples", withFields([](WavFields*) {}, 0), "holds no samples"},
      {"UnknownEncoding", withFields([](WavFields* f) { f->encoding = 0x55; }), "encoding 85"},
      {"MsAdpcmBlockAlignZero", withFields([](WavFields* f) {
         f->encoding = 2; f->bits = 4; f->blockAlign = 0; f->formatExtra = msAdpcmExtra(500);
       }), "block align 0"},
      {"MsAdpcmBadPredictor", withFields([](WavFields* f) {
         // (200 - 7) x 2 + 2 = 388 frames fit the block exactly, so the layout passes and only the
         // predictor is wrong: the data fill 0x40 reads as 64.
         f->encoding = 2; f->bits = 4; f->blockAlign = 200; f->formatExtra = msAdpcmExtra(388);
       }), "predictor 64"},
      {"MsAdpcmTooManyFrames", withFields([](WavFields* f) {
         // A block of 256 bytes holds 500 frames, so a claim of 5000 would need bytes beyond the
         // block.
         f->encoding = 2; f->bits = 4; f->blockAlign = 256; f->formatExtra = msAdpcmExtra(5000);
       }), "does not hold 5000 frames"},
      {"ImaAdpcmBlockAlignZero", withFields([](WavFields* f) {
         f->encoding = 0x11; f->bits = 4; f->blockAlign = 0; f->formatExtra = imaAdpcmExtra(65);
       }), "block align 0"},
      {"ImaAdpcmShortFormat", withFields([](WavFields* f) { f->encoding = 0x11; f->bits = 4; f->blockAlign = 36; }),
       "shorter than 20"},
      {"NotASoundFile", std::vector<std::uint8_t>(64, 'x'), "not a WAV, OGG Vorbis or FLAC file"},
      {"Empty", {}, "not a WAV"},
  };
}

class HostileWav : public DiskAudioTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileWav, IsRefusedWithAReason) {
  const std::string file = folder() + "/" + GetParam().name + ".wav";
  writeFile(file, GetParam().file);
  EXPECT_EQ(loadSound(file.c_str()), 0);
  // The path followed by a colon must be in the message, so an error left over from another file
  // does not pass.
  EXPECT_NE(std::string(audioError()).find(file + ": "), std::string::npos) << audioError();
  EXPECT_NE(std::string(audioError()).find(GetParam().reason), std::string::npos) << audioError();
}

INSTANTIATE_TEST_SUITE_P(Files, HostileWav, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

using SoundArguments = DiskAudioTest;

TEST_F(SoundArguments, OutsideTheirRangesGiveZeroAndAReason) {
  const Samples samples(200, 100);
  struct Case { const std::int16_t* samples; int frames, channels, rate; };
  // Each case breaks one argument. The three-channel one asks for 50 frames, 150 of the 200
  // samples, so it is refused for its channels and not for a lack of data.
  for (const Case& c : {Case{nullptr, 100, 1, 44100}, Case{samples.data(), 0, 1, 44100}, Case{samples.data(), -5, 1, 44100},
                        Case{samples.data(), 100, 0, 44100}, Case{samples.data(), 50, 3, 44100},
                        Case{samples.data(), 100, 1, 7999}, Case{samples.data(), 100, 1, 192001}}) {
    EXPECT_EQ(makeSound(c.samples, c.frames, c.channels, c.rate), 0) << c.frames << " " << c.channels << " " << c.rate;
    EXPECT_NE(std::string(audioError()), "");
  }
  // Both ends of the rate range are allowed, and 100 stereo frames use exactly the 200 samples.
  for (const int rate : {8000, 192000}) EXPECT_GE(makeSound(samples.data(), 100, 2, rate), 1) << rate;
  // A success clears the message that the refused calls left behind.
  EXPECT_STREQ(audioError(), "");

  struct ToneCase { double start, end, seconds; };
  // NaN compares false with everything, so a check for "below or above the limits" would let it
  // through. The 0.00001 s tone lies inside the limits but is 0.441 of a frame at 44100 Hz, which
  // rounds to none.
  for (const ToneCase& c : {ToneCase{440, 440, 0}, ToneCase{440, 440, -1}, ToneCase{440, 440, 60.001},
                            ToneCase{440, 440, NAN}, ToneCase{440, 440, INFINITY}, ToneCase{440, 440, 0.00001},
                            ToneCase{0.5, 440, 1}, ToneCase{440, 20001, 1}, ToneCase{NAN, 440, 1}}) {
    EXPECT_EQ(makeTone(Waveform::sine, c.start, c.end, c.seconds, 1), 0) << c.start << " " << c.end << " " << c.seconds;
    EXPECT_NE(std::string(audioError()), "");
  }
  // The outer limits themselves are accepted: 1 Hz, 20000 Hz and 60 s. A volume of 2 is no reason
  // to refuse.
  EXPECT_GE(makeTone(Waveform::sawtooth, 1, 20000, 60, 2), 1) << audioError();
  EXPECT_EQ(loadSound("no such file.wav"), 0);
  EXPECT_NE(std::string(audioError()).find("no such file.wav"), std::string::npos);
}

TEST_F(SoundArguments, ChannelsAndNumbersOutsideTheMixerAreIgnored) {
  const Samples samples(200, 100);
  const int sound = makeSound(samples.data(), 100, 2, 44100);
  EXPECT_EQ(playSound(sound + 1), -1);
  EXPECT_EQ(playSound(0), -1);
  // Endless loops keep every channel taken, and channels are handed out from the lowest free one,
  // 0 to 15.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(playSound(sound, 1, 0, -1), k);
  EXPECT_EQ(playSound(sound), -1);  // Every channel busy
  EXPECT_NE(std::string(audioError()), "");
  stopSound(-1);  // Not SDL_mixer's "every channel"
  stopSound(16);
  EXPECT_TRUE(soundPlaying(0));
  EXPECT_TRUE(soundPlaying(15));
  EXPECT_FALSE(soundPlaying(16));
  EXPECT_FALSE(soundPlaying(-1));
  // Freeing a number that names no sound must leave the playing ones alone.
  freeSound(sound + 1);
  freeSound(-3);
  EXPECT_TRUE(soundPlaying(3));
  stopAllSounds();
  for (int k = 0; k < 16; ++k) EXPECT_FALSE(soundPlaying(k));
  // Channel 0 is given out again once everything has stopped.
  EXPECT_EQ(playSound(sound, 0.5, 0.5), 0);
  freeSound(sound);
  freeSound(sound);
  EXPECT_EQ(playSound(sound), -1);
}

TEST_F(SoundArguments, ClosingFreesEverythingAndOpeningAgainWorks) {
  const Samples samples(200, 100);
  const int sound = makeSound(samples.data(), 100, 2, 44100);
  EXPECT_TRUE(openAudio());  // Already open
  // Getting channel 0 for the old sound shows that the second open neither dropped the sounds nor
  // started anything.
  EXPECT_EQ(playSound(sound, 1, 0, -1), 0);
  closeAudio();
  closeAudio();
  EXPECT_FALSE(soundPlaying(0));
  EXPECT_EQ(playSound(sound), -1);
  ASSERT_TRUE(openAudio()) << audioError();
  EXPECT_EQ(playSound(sound), -1);
  // Numbers go on rising across a close, so a number kept from before cannot come to mean a new
  // sound.
  EXPECT_GT(makeSound(samples.data(), 100, 2, 44100), sound);
}

}  // namespace
