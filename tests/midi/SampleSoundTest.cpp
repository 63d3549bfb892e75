// Answers played as piano samples, heard through OpenAL's wave-file output.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "MidiFixture.h"
#include "WaitUntil.h"
#include "audio/WavReader.h"

namespace {

// The fundamental frequency between two times: the shortest lag whose
// autocorrelation comes near the best one (so not an octave below).
double Pitch(const Wav& wav, double from, double to) {
  const size_t a = wav.Index(from), n = wav.Index(to) - a;
  const int minLag = wav.rate / 1000, maxLag = wav.rate / 40;
  if (a + n + maxLag >= wav.left.size()) return 0;
  std::vector<double> r(maxLag + 1, 0.0);
  double best = 0;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    double sum = 0, e1 = 0, e2 = 0;
    for (size_t i = 0; i < n; ++i) {
      const double x = wav.left[a + i], y = wav.left[a + i + lag];
      sum += x * y;
      e1 += x * x;
      e2 += y * y;
    }
    r[lag] = sum / std::sqrt(e1 * e2 + 1e-12);
    best = std::max(best, r[lag]);
  }
  for (int lag = minLag + 1; lag < maxLag; ++lag)
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return double(wav.rate) / lag;
  return 0;
}

class SampleSoundTest : public MidiTest {
 protected:
  // OpenAL must meet its wave output before it starts, which is at the
  // first sound loaded; no test before these loads one.
  static void SetUpTestSuite() {
    dir_ = new TempHome;
    std::ofstream conf(dir_->File("alsoft.conf"));
    conf << "[wave]\nfile = " << WavPath() << "\n";
    conf.close();
    setenv("ALSOFT_CONF", dir_->File("alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  static void TearDownTestSuite() {
    CloseAudio();
    delete dir_;
  }
  static std::string WavPath() { return dir_->File("out.wav"); }
  static TempHome* dir_;

  void SetUp() override {
    MidiTest::SetUp();
    SoundTyp::Clock = [] { return MilliSecs(); };
    // piano.zip holds "Piano/Acoustic Grand Piano57.ogg" (220 Hz) and
    // "...69.ogg" (440 Hz): 1.2 s sines at half of full scale.
    static std::string zip = *LoadBytes(Text(TV_SOURCE_ROOT "/tests/midi/piano.zip"));
    RegisterArchive("PIANO.ZIP", zip.data(), zip.size());
    RegisterEmbeddedArchive();
  }

  static inline Text archive = "ZIP::Incbin::PIANO.ZIP//";

  static void LoadSamples() { LadeKlavierKlaenge(archive, "Piano/Acoustic Grand Piano", 24); }

  // Seconds of sound the wave output has written so far: its file grows as
  // the mixer runs (the header's byte rate says how fast).
  static double Written() {
    std::ifstream in(WavPath(), std::ios::binary);
    unsigned char header[32] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    const uint32_t byteRate = header[28] | header[29] << 8 | header[30] << 16 | uint32_t(header[31]) << 24;
    return byteRate ? double(std::filesystem::file_size(WavPath())) / byteRate : 0;
  }

  // Records the echo of one answer (a fresh recording holds the sounds
  // loaded for it): the timer ticks play its schedule out, fade and all,
  // as fast as the machine lets them; then `after` seconds more of sound
  // are recorded. `stepsDone` is where in the recording the last step had
  // been taken.
  static Wav Answer(int note, double after = 0.5, double* stepsDone = nullptr) {
    CloseAudio();
    std::filesystem::remove(WavPath());
    LoadSamples();
    SoundTyp::AddSound(MilliSecs(), note, 1, 80, 500, 0, nullptr, 1.0f);
    EXPECT_TRUE(tests::WaitUntil([] {
      SoundTyp::CheckListe();
      return SoundTyp::SoundListe.empty();
    })) << "the schedule never emptied";
    const double done = Written();
    if (stepsDone) *stepsDone = done;
    EXPECT_TRUE(tests::WaitUntil([&] { return Written() >= done + after; })) << "the output stopped writing";
    CloseAudio();
    Wav wav;
    EXPECT_TRUE(ReadWav(WavPath(), wav)) << "no WAV written";
    return wav;
  }
};

TempHome* SampleSoundTest::dir_ = nullptr;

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

// The program's own samples: every slot filled, and each answer heard at
// the pitch of its note.
TEST_F(SampleSoundTest, TheProgramsOwnArchiveFillsEverySlot) {
  archive = kArchivePrefix;
  LoadSamples();
  for (int j = 0; j <= 65; ++j) EXPECT_TRUE(SoundTyp::mmAudio[j]) << "note " << 24 + j;
  for (int note : {36, 60, 72}) {
    SCOPED_TRACE(note);
    Wav wav = Answer(note);
    const double onset = wav.Onset(0.02f);
    ASSERT_GE(onset, 0) << "nothing was played";
    const double expected = 440 * std::pow(2.0, (note - 69) / 12.0);
    EXPECT_NEAR(Pitch(wav, onset + 0.05, onset + 0.25), expected, 0.04 * expected);
  }
  archive = "ZIP::Incbin::PIANO.ZIP//";
}

TEST_F(SampleSoundTest, AnswerPlaysTheSampleOfItsPitchAndFadesIt) {
  for (auto [note, crossings] : {std::pair{69, 880.0}, std::pair{57, 440.0}}) {
    SCOPED_TRACE(note);
    double stepsDone = 0;
    Wav wav = Answer(note, 0.5, &stepsDone);
    const double onset = wav.Onset(0.05f);
    ASSERT_GE(onset, 0) << "nothing was played";
    EXPECT_NEAR(wav.Crossings(onset + 0.05, onset + 0.3), crossings, 30.0);
    const float early = wav.Peak(onset + 0.05, onset + 0.3);
    // The last step falls at +0.498 s, or later when the machine is busy:
    // the sound after the step was taken (and the output's buffer of it)
    // has the last step's volume.
    const float late = wav.Peak(stepsDone + 0.1, stepsDone + 0.35);
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(late, 0.25f * early) << "the fade steps did not reach the channel";
    EXPECT_GT(late, 0.02f) << "the sample sounds on at the last step's volume";
  }
}

}  // namespace
