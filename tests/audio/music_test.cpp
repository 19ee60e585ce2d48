// Music streamed from files the tests write: a WAV comes out sample for sample, repeated as
// often as asked, at its volume; an OGG Vorbis file comes out at its pitch; pausing silences it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "disk_output.h"
#include "framework/framework.h"
#include "wav_writer.h"

namespace {

// Gives 2 * frames interleaved samples from -25000 to 25000, each different from the one before,
// so a shifted or dropped sample shows. The first is 7 - 25000 = -24993, not 0, which matters
// because soundOfFrames starts at the first frame that sounds.
Samples pattern(int frames) {
  Samples samples;
  for (int i = 0; i < 2 * frames; ++i) samples.push_back(static_cast<std::int16_t>((i * 3001 + 7) % 50001 - 25000));
  return samples;
}

Samples repeated(const Samples& samples, int times) {
  Samples all;
  for (int k = 0; k < times; ++k) all.insert(all.end(), samples.begin(), samples.end());
  return all;
}

using MusicOutput = DiskAudioTest;

struct LoopCase {
  int loops;
  int plays;
};

class MusicLoops : public DiskAudioTest, public ::testing::WithParamInterface<LoopCase> {};

// Extra repetitions as for sounds, back to back: 0 once, 1 twice (which SDL_mixer 1.2 alone plays
// once), 2 three times.
TEST_P(MusicLoops, RepeatTheFileAsOftenAsAsked) {
  const Samples music = pattern(3000);
  const std::string file = folder() + "/music.wav";
  writeFile(file, pcmWav(music, 2, 44100));
  ASSERT_TRUE(playMusic(file.c_str(), GetParam().loops)) << audioError();
  EXPECT_STREQ(audioError(), "");
  Samples expected = repeated(music, GetParam().plays);
  // Adds 8192 frames of silence, longer than the 3000 frames of one play, so a play too many would
  // show. With loops 1 that is 6000 + 8192 = 14192 frames.
  expected.resize(expected.size() + 2 * 8192, 0);
  EXPECT_EQ(soundOfFrames(static_cast<std::int64_t>(expected.size()) / 2), expected);
  EXPECT_FALSE(musicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Counts, MusicLoops, ::testing::Values(LoopCase{0, 1}, LoopCase{1, 2}, LoopCase{2, 3}, LoopCase{3, 4}));

TEST_F(MusicOutput, PlaysUntilStoppedByDefaultAtItsVolume) {
  const Samples music = pattern(2000);
  const std::string file = folder() + "/music.wav";
  writeFile(file, pcmWav(music, 2, 44100));
  setMusicVolume(0.5);
  ASSERT_TRUE(playMusic(file.c_str())) << audioError();
  Samples half;
  // Volume 0.5 is 64 of the mixer's 128 steps, and the division drops the fraction towards zero:
  // -24993 becomes -12496.
  for (const std::int16_t sample : music) half.push_back(static_cast<std::int16_t>(sample * 64 / 128));
  // Five plays in a row stand for endless repetition, since playMusic was given no loop count.
  EXPECT_EQ(soundOfFrames(5 * 2000), repeated(half, 5));
  EXPECT_TRUE(musicPlaying());
  stopMusic();
  EXPECT_FALSE(musicPlaying());
}

class MusicPausing : public DiskAudioTest, public ::testing::WithParamInterface<std::uint32_t> {};

// At the mixer's rate SDL_mixer streams the file; at another the file is resampled here.
TEST_P(MusicPausing, SilencesItUntilResumed) {
  const Samples music = pattern(2000);
  const std::string file = folder() + "/music.wav";
  writeFile(file, pcmWav(music, 2, GetParam()));
  ASSERT_TRUE(playMusic(file.c_str(), -1));
  // Waits until the music is heard, so the pause meets a running stream; the samples themselves do
  // not matter.
  soundOfFrames(4000);
  pauseMusic();
  EXPECT_TRUE(musicPlaying());
  // Buffers mixed before the pause may still reach the file, so the first part of the new output
  // is ignored and the last 4096 frames must be silent.
  const Samples paused = afterMoreFrames(8192);
  EXPECT_EQ(peak(Samples(paused.end() - 2 * 4096, paused.end())), 0);
  resumeMusic();
  const Samples resumed = afterMoreFrames(8192);
  // 4096 frames span a whole 2000-frame repetition, whose peak is near 25000; asking for 20000
  // leaves room for resampling.
  EXPECT_GT(peak(Samples(resumed.end() - 2 * 4096, resumed.end())), 20000);
  EXPECT_TRUE(musicPlaying());
  stopMusic();
  EXPECT_FALSE(musicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Rates, MusicPausing, ::testing::Values(44100u, 48000u));

// Every channel gets the same value, so one side is enough to measure the pitch. Frame 0 is sin(0)
// = 0, so soundOfFrames starts slightly after the true beginning.
Samples sineAt(int frames, int channels, std::uint32_t rate) {
  Samples samples;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<std::int16_t>(std::lround(20000 * std::sin(2 * 3.14159265358979 * 440 * i / rate))));
  return samples;
}

// A cycle has two sign changes, so half their number over the seconds is the pitch: 439 changes in
// 22000 frames, 0.4989 s, give 440 Hz. stereo must hold at least the given frames.
double frequencyOf(const Samples& stereo, std::size_t frames) {
  return signChanges(side(Samples(stereo.begin(), stereo.begin() + static_cast<long>(2 * frames)), 0)) / 2.0 /
         (static_cast<double>(frames) / 44100);
}

struct RateCase {
  // Also the test's name and the encoded file's suffix, so it must be unique and valid in a test
  // name.
  const char* name;
  std::uint32_t rate;
  int channels;
  const char* encoder;  // Turns in.wav into the file played; null: the WAV itself
};

class MusicRates : public DiskAudioTest, public ::testing::WithParamInterface<RateCase> {};

// 0.25 s of a 440 Hz sine (110 whole cycles), played twice (loops 1): 0.5 s at 440 Hz, the
// second play joining the first without a jump.
TEST_P(MusicRates, PlayAtTheirOwnSpeedAndRepeat) {
  const RateCase& c = GetParam();
  // A quarter of a second at the file's rate: 12000 frames at 48000 Hz, which come out as 11025 at
  // the mixer's 44100.
  const int frames = static_cast<int>(c.rate / 4);
  const std::string wav = folder() + "/in.wav";
  writeFile(wav, pcmWav(sineAt(frames, c.channels, c.rate), c.channels, c.rate));
  std::string file = wav;
  if (c.encoder != nullptr) {
    file = folder() + "/music." + c.name;
    if (std::system((std::string(c.encoder) + " -o " + file + " " + wav + " >/dev/null 2>&1").c_str()) != 0)
      GTEST_SKIP() << c.encoder << " is missing";
  }
  ASSERT_TRUE(playMusic(file.c_str(), 1)) << audioError();
  // Two plays fill 22050 frames; the 8192 after them would catch a third.
  const Samples out = soundOfFrames(22050 + 8192);
  EXPECT_NEAR(lastSoundingFrame(out), 22050, 64);
  EXPECT_NEAR(frequencyOf(out, 22000), 440, 440 * 0.01);
  // Samples 2000 to 40000 are frames 1000 to 20000: both ends are left out, while the join near
  // frame 11025 is in.
  EXPECT_NEAR(peak(Samples(out.begin() + 2000, out.begin() + 40000)), 20000, 20000 * 0.05);
}

INSTANTIATE_TEST_SUITE_P(Files, MusicRates,
                         ::testing::Values(RateCase{"wav48000", 48000, 2, nullptr}, RateCase{"wav8000", 8000, 1, nullptr},
                                           RateCase{"wav32000", 32000, 1, nullptr},
                                           RateCase{"ogg", 48000, 2, "oggenc --quiet"},
                                           RateCase{"flac", 44100, 2, "flac --silent -f"},
                                           RateCase{"flac32000", 32000, 1, "flac --silent -f"}),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST_F(MusicOutput, OggVorbisComesOutAtItsPitch) {
  Samples mono;
  // 441 Hz at 44100 Hz takes exactly 100 frames a cycle, so the 13000 frames measured below hold
  // 130 cycles, about 260 sign changes.
  for (int i = 0; i < 13230; ++i) mono.push_back(static_cast<std::int16_t>(std::lround(20000 * std::sin(2 * 3.14159265358979 * 441 * i / 44100))));
  const std::string wav = folder() + "/music.wav", ogg = folder() + "/music.ogg";
  writeFile(wav, pcmWav(mono, 1, 44100));
  if (std::system(("oggenc --quiet -o " + ogg + " " + wav + " >/dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "oggenc is missing";
  ASSERT_TRUE(playMusic(ogg.c_str(), 0)) << audioError();
  const Samples out = soundOfFrames(13230 + 4096);
  EXPECT_NEAR(lastSoundingFrame(out), 13230, 64);
  EXPECT_NEAR(signChanges(side(Samples(out.begin(), out.begin() + 2 * 13000), 0)) / 2.0 / (13000 / 44100.0), 441, 441 * 0.01);
  EXPECT_NEAR(peak(Samples(out.begin() + 2000, out.begin() + 20000)), 20000, 20000 * 0.05);
}

TEST_F(MusicOutput, HostileAndMissingFilesAreRefusedWithAReason) {
  WavFields rateZero;
  rateZero.rate = 0;
  WavFields adpcm;
  adpcm.encoding = 2;
  adpcm.bits = 4;
  adpcm.blockAlign = 0;
  WavFields lying;
  // Claims far more data than the 400 bytes that follow.
  lying.dataSize = 0x7FFFFFF0;
  const struct {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* reason;
  } cases[] = {
      {"rate.wav", wavFile(rateZero, std::vector<std::uint8_t>(400, 1)), "rate of 0 Hz"},
      {"adpcm.wav", wavFile(adpcm, std::vector<std::uint8_t>(400, 1)), "cannot be streamed"},
      {"lying.wav", wavFile(lying, std::vector<std::uint8_t>(400, 1)), "runs past the end"},
      {"noise.ogg", std::vector<std::uint8_t>(300, 'x'), "SDL_mixer cannot stream it"},
  };
  for (const auto& c : cases) {
    const std::string file = folder() + "/" + c.name;
    writeFile(file, c.file);
    EXPECT_FALSE(playMusic(file.c_str()));
    // The message must hold the file's path followed by a colon, and the reason, so a user can
    // tell which file was refused and why.
    EXPECT_NE(std::string(audioError()).find(file + ": "), std::string::npos) << audioError();
    EXPECT_NE(std::string(audioError()).find(c.reason), std::string::npos) << audioError();
    EXPECT_FALSE(musicPlaying());
  }
  EXPECT_FALSE(playMusic((folder() + "/missing.ogg").c_str()));
  EXPECT_NE(std::string(audioError()).find("missing.ogg"), std::string::npos);
  EXPECT_FALSE(playMusic(nullptr));
}

}  // namespace
