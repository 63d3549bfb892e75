#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempHome.h"
#include "audio/WavReader.h"
#include "platform/audio/Audio.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Clock.h"

namespace {
// tone.zip holds Piano/tone.ogg: 1.2 s of a 440 Hz sine at half of full
// scale, mono, 22050 Hz.
const char* const kTone = "ZIP::Incbin::DATEN.ZIP//Piano/tone.ogg";

// OpenAL's wave-file output, set up before the library first starts.
class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (dir_) return;  // OpenAL reads its configuration once per process
    dir_ = std::make_unique<TempHome>();
    std::ofstream conf(dir_->File("alsoft.conf"));
    conf << "[wave]\nfile = " << WavPath() << "\n";
    conf.close();
    setenv("ALSOFT_CONF", dir_->File("alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    static std::string zip = *LoadBytes(Text(TV_SOURCE_ROOT "/tests/audio/tone.zip"));
    RegisterArchive("DATEN.ZIP", zip.data(), zip.size());
  }
  static std::string WavPath() { return dir_->File("out.wav"); }

  // Starts a fresh recording; what the body plays is returned once the
  // recording has run for the given seconds.
  template <typename Body>
  Wav Record(double seconds, Body body) {
    CloseAudio();
    std::filesystem::remove(WavPath());
    body();
    Delay(static_cast<int>(seconds * 1000));
    CloseAudio();
    Wav wav;
    EXPECT_TRUE(ReadWav(WavPath(), wav)) << "no WAV written";
    return wav;
  }

  static std::unique_ptr<TempHome> dir_;  // removed at exit
};
std::unique_ptr<TempHome> AudioTest::dir_;

Channel Play(const Sound& sound, float volume) {
  Channel c = CueSound(sound);
  SetChannelVolume(c, volume);
  ResumeChannel(c);
  return c;
}
}  // namespace

TEST_F(AudioTest, ToneFromTheArchiveIsWrittenAtTheVolumeSet) {
  float full = 0, quarter = 0;
  Wav a = Record(1.0, [&] { Play(LoadSound(kTone), 1.0f); });
  Wav b = Record(1.0, [&] { Play(LoadSound(kTone), 0.25f); });
  double onset = a.Onset(0.05f);
  ASSERT_GE(onset, 0) << "nothing was played";
  full = a.Peak(onset + 0.1, onset + 0.6);
  quarter = b.Peak(onset + 0.1, onset + 0.6);
  EXPECT_GT(full, 0.2f);
  EXPECT_NEAR(quarter / full, 0.25f, 0.04f);
  // 440 Hz: 880 zero crossings a second.
  EXPECT_NEAR(a.Crossings(onset + 0.1, onset + 0.6), 880.0, 30.0);
}

TEST_F(AudioTest, ManyChannelsMixAtOnce) {
  Sound tone;
  Wav one = Record(0.8, [&] { Play(LoadSound(kTone), 0.01f); });
  std::vector<Channel> channels;
  Wav many = Record(0.8, [&] {
    tone = LoadSound(kTone);
    for (int i = 0; i < 50; ++i) channels.push_back(Play(tone, 0.01f));
  });
  for (const Channel& c : channels) EXPECT_TRUE(c);
  double onset = many.Onset(0.05f);
  ASSERT_GE(onset, 0);
  float single = one.Peak(0.1, 0.7), mixed = many.Peak(onset + 0.05, onset + 0.5);
  EXPECT_GT(mixed, single * 25) << "fifty channels must sound together";
}

TEST_F(AudioTest, VolumeChangedWhilePlaying) {
  Channel c;
  Wav wav = Record(1.3, [&] {
    c = Play(LoadSound(kTone), 1.0f);
    Delay(500);
    SetChannelVolume(c, 0.2f);
  });
  double onset = wav.Onset(0.05f);
  ASSERT_GE(onset, 0);
  float before = wav.Peak(onset + 0.05, onset + 0.3);
  float after = wav.Peak(onset + 0.75, onset + 1.1);
  EXPECT_NEAR(after / before, 0.2f, 0.04f);
}

TEST_F(AudioTest, SoundPlaysOnAfterTheProgramDropsItsReferences) {
  Wav wav = Record(1.5, [&] {
    Sound s = LoadSound(kTone);
    Play(s, 1.0f);
    s = LoadSound(kTone);  // the slot gets a new sound; the channel is dropped too
  });
  double onset = wav.Onset(0.05f);
  ASSERT_GE(onset, 0);
  EXPECT_GT(wav.Peak(onset + 1.0, onset + 1.15), 0.2f) << "the tone was cut short";
  EXPECT_LT(wav.Peak(onset + 1.3, 1.5), 0.01f);
}

TEST_F(AudioTest, FinishedNullAndPausedChannelsStaySilent) {
  Wav wav = Record(2.0, [&] {
    Channel paused = CueSound(LoadSound(kTone));  // cued, never resumed
    ASSERT_TRUE(paused);
    Channel done = Play(LoadSound(kTone), 1.0f);
    Delay(1500);
    ResumeChannel(done);  // finished: must not start again
    SetChannelVolume(done, 1.0f);
    ResumeChannel(nullptr);
    SetChannelVolume(nullptr, 0.5f);
    EXPECT_FALSE(CueSound(nullptr));
  });
  double onset = wav.Onset(0.05f);
  ASSERT_GE(onset, 0);
  EXPECT_LT(onset, 0.5);
  EXPECT_LT(wav.Peak(onset + 1.25, 2.0), 0.01f) << "a finished or paused channel sounded";
}

TEST_F(AudioTest, SourcesAreRecycledBeyondTheDeviceLimit) {
  Sound tone = LoadSound(kTone);
  ASSERT_TRUE(tone);
  for (int i = 0; i < 3000; ++i) {
    Channel c = CueSound(tone);  // dropped at once: its source goes back
    ASSERT_TRUE(c) << "channel " << i;
  }
}

TEST_F(AudioTest, BadFilesGiveNullAndTheBatchKeepsItsOrder) {
  TempHome home;
  std::ofstream(home.File("noise.ogg")) << "OggS but not really";
  EXPECT_FALSE(LoadSound(home.File("missing.ogg")));
  EXPECT_FALSE(LoadSound(home.File("noise.ogg")));
  std::string bytes = *LoadBytes(kTone);
  std::ofstream(home.File("cut.ogg")) << bytes.substr(0, 200);
  EXPECT_FALSE(LoadSound(home.File("cut.ogg")));
  // A plain file decodes as well as the archive entry.
  ASSERT_TRUE(SaveBytes(bytes, Text(home.File("Tone.ogg"))));
  EXPECT_TRUE(LoadSound(home.File("Tone.ogg")));

  std::vector<Text> urls;
  for (int i = 0; i < 66; ++i) urls.push_back(i == 30 ? Text(home.File("noise.ogg")) : Text(kTone));
  std::vector<Sound> sounds = LoadSounds(urls);
  ASSERT_EQ(sounds.size(), 66u);
  for (int i = 0; i < 66; ++i) EXPECT_EQ(static_cast<bool>(sounds[i]), i != 30) << i;
}

TEST_F(AudioTest, DriversListTheOutputDevice) {
  std::vector<Text> drivers = AudioDrivers();
  ASSERT_FALSE(drivers.empty());
  EXPECT_FALSE(drivers[0].Empty());
}

TEST(AudioWithoutDevice, FallsBackToTheNullOutputAndCarriesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fresh process, so that OpenAL starts with no usable driver at all.
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        static std::string zip = *LoadBytes(Text(TV_SOURCE_ROOT "/tests/audio/tone.zip"));
        RegisterArchive("DATEN.ZIP", zip.data(), zip.size());
        Sound s = LoadSound(kTone);
        Channel c = CueSound(s);
        SetChannelVolume(c, 0.5f);
        ResumeChannel(c);
        bool ok = s && c;
        Delay(1400);  // the tone runs out on the null output
        for (int i = 0; i < 2000 && ok; ++i) ok = static_cast<bool>(CueSound(s));
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "no output device");
}
