// Answers played as piano samples, heard through OpenAL's wave-file output.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "MidiFixture.h"
#include "audio/WavReader.h"

namespace {

// OpenAL must meet its wave output before anything in this executable
// starts it.
class WaveOutput : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = std::make_unique<TempHome>();
    std::ofstream conf(dir_->File("alsoft.conf"));
    conf << "[wave]\nfile = " << WavPath() << "\n";
    conf.close();
    setenv("ALSOFT_CONF", dir_->File("alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  void TearDown() override { dir_.reset(); }
  static std::string WavPath() { return dir_->File("out.wav"); }

 private:
  static std::unique_ptr<TempHome> dir_;
};
std::unique_ptr<TempHome> WaveOutput::dir_;
const auto* const kWaveOutput = ::testing::AddGlobalTestEnvironment(new WaveOutput);

class SampleSoundTest : public MidiTest {
 protected:
  void SetUp() override {
    MidiTest::SetUp();
    SoundTyp::Clock = [] { return MilliSecs(); };
    // piano.zip holds "Piano/Acoustic Grand Piano57.ogg" (220 Hz) and
    // "...69.ogg" (440 Hz): 1.2 s sines at half of full scale.
    static std::string zip = *LoadBytes(Text(std::getenv("TV_SOURCE_DIR")) + "/tests/midi/piano.zip");
    RegisterArchive("DATEN.ZIP", zip.data(), zip.size());
  }

  static void LoadSamples() {
    LadeKlavierKlaenge(kArchivePrefix, "Piano/Acoustic Grand Piano", 24);
  }

  // Records what the timer ticks play for a second after the echo of one
  // answer is scheduled (a fresh recording holds the sounds loaded for it).
  static Wav Answer(int note) {
    CloseAudio();
    std::filesystem::remove(WaveOutput::WavPath());
    LoadSamples();
    SoundTyp::AddSound(MilliSecs(), note, 1, 80, 500, 0, nullptr, 1.0f);
    for (int end = MilliSecs() + 1000; MilliSecs() < end;) {
      SoundTyp::CheckListe();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CloseAudio();
    Wav wav;
    EXPECT_TRUE(ReadWav(WaveOutput::WavPath(), wav)) << "no WAV written";
    return wav;
  }
};

TEST_F(SampleSoundTest, LoaderFillsTheSlotsFromTheArchive) {
  LoadSamples();
  EXPECT_TRUE(SoundTyp::mmAudio[57 - 24]);
  EXPECT_TRUE(SoundTyp::mmAudio[69 - 24]);
  // Missing files leave their slots silent.
  EXPECT_FALSE(SoundTyp::mmAudio[58 - 24]);
  EXPECT_FALSE(SoundTyp::mmAudio[70 - 24]);
  EXPECT_EQ(SoundTyp::SoundNrOffset, 24);
  EXPECT_EQ(SoundTyp::DrumRamStart, 65);
}

TEST_F(SampleSoundTest, AnswerPlaysTheSampleOfItsPitchAndFadesIt) {
  for (auto [note, crossings] : {std::pair{69, 880.0}, std::pair{57, 440.0}}) {
    SCOPED_TRACE(note);
    Wav wav = Answer(note);
    const double onset = wav.Onset(0.05f);
    ASSERT_GE(onset, 0) << "nothing was played";
    EXPECT_NEAR(wav.Crossings(onset + 0.05, onset + 0.3), crossings, 30.0);
    const float early = wav.Peak(onset + 0.05, onset + 0.3);
    const float late = wav.Peak(onset + 0.55, onset + 0.9);
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(late, 0.25f * early) << "the fade steps did not reach the channel";
    EXPECT_GT(late, 0.02f) << "the sample sounds on at the last step's volume";
  }
}

}  // namespace
