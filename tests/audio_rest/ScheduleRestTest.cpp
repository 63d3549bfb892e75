// The output rests and wakes through the paths the program takes: a note
// of the sound schedule starts a sample, the ticks that follow settle the
// output once the sample has played out, and the next note wakes it. On a
// real sound card a note that does not wake a resting output is never
// heard again, and an output that never rests mixes silence for as long
// as the program is open.
#include <gtest/gtest.h>

#include <AL/alc.h>
#include <AL/alext.h>

#include <filesystem>

#include "WaitUntil.h"
#include "midi/SoundTyp.h"
#include "platform/audio/Audio.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Clock.h"

namespace {

// tests/audio/tone.zip holds Piano/tone.ogg: 1.2 s of a 440 Hz sine.
constexpr double kToneSeconds = 1.2;

// The threads of this process: the library mixes on a thread of its own,
// which it ends while the output rests.
int Threads() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// How much the output has mixed since it opened, in seconds.
double MixedSeconds() {
  ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
  auto clock = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
  ALCint64SOFT ns = 0;
  clock(device, ALC_DEVICE_CLOCK_SOFT, 1, &ns);
  return static_cast<double>(ns) / 1e9;
}

class ScheduleRest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::string zip = *LoadBytes(Text(TV_SOURCE_ROOT "/tests/audio/tone.zip"));
    RegisterArchive("DATEN.ZIP", zip.data(), zip.size());
    SoundTyp::AudioViaMidi = 0;
    SoundTyp::Clock = [this] { return now_; };
    // Opens the output, as the start-up's sample loading does: it mixes
    // from the start.
    SoundTyp::mmAudio[0] = LoadSound("ZIP::Incbin::DATEN.ZIP//Piano/tone.ogg");
    ASSERT_TRUE(SoundTyp::mmAudio[0]);
    ASSERT_TRUE(alcIsExtensionPresent(alcGetContextsDevice(alcGetCurrentContext()), "ALC_SOFT_device_clock"));
    whileMixing_ = Threads();
  }
  void TearDown() override {
    SoundTyp::ResetListe(0, 1);
    SoundTyp::mmAudio[0] = nullptr;
    SoundTyp::Clock = [] { return MilliSecs(); };
    CloseAudio();
  }

  // One timer tick, 17 ms after the last.
  void Tick() {
    now_ += 17;
    SoundTyp::CheckListe();
  }

  bool Resting() const { return Threads() < whileMixing_; }

  int now_ = 1000;
  int whileMixing_ = 0;
};

TEST_F(ScheduleRest, EachNoteWakesTheOutputWhichRestsOnceTheNoteHasPlayedOut) {
  for (const char* note : {"the first note", "a note after a rest", "the note after that"}) {
    SCOPED_TRACE(note);
    // A piano key's echo: now, 500 ms, velocity 80.
    SoundTyp::AddSound(now_, 60, 1, 80, 500, 0, nullptr, 1.0f);
    const double startedAt = MixedSeconds();
    ASSERT_TRUE(tests::WaitUntil([&] {
      Tick();
      return Resting();
    })) << "the output never rests after the note";
    EXPECT_GE(MixedSeconds() - startedAt, kToneSeconds - 0.05)
        << "the note was not mixed to its end: it did not wake the output, or the rest cut it short";
  }
}

}  // namespace
