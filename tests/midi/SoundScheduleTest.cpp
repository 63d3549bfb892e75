// The schedule's walk, note-offs and fade steps, under a fake clock.
#include <climits>
#include <cmath>

#include "MidiFixture.h"

namespace {

// Drives the static schedule of SoundTyp under a fake clock: At sets the time the tests read as
// now, then walks the list once, and Echo queues an answer on channel 1 at velocity 80.
class ScheduleTest : public MidiTest {
 protected:
  void SetUp() override {
    MidiTest::SetUp();
    // The table as the sample loader sets it up.
    SoundTyp::SoundNrOffset = 24;
    // With 65 sample slots from 0 and drums at 65, note 60 maps to 60 - 24 = 36, notes below 24
    // clamp to slot 0, notes above 88 clamp to 64, and channel 10 always takes slot 65, as
    // SampleSlots checks.
    SoundTyp::AnzahlSounds = 65;
    SoundTyp::SoundRamStart = 0;
    SoundTyp::DrumRamStart = 65;
    SoundTyp::DrumNrOffset = 99;
  }

  // One call is one walk, so a test that needs a second walk at the same time calls At twice.
  void At(int ms) {
    now = ms;
    SoundTyp::CheckListe();
  }

  static void Echo(int zeit, int ton, int lang = 500) {
    SoundTyp::AddSound(zeit, ton, 1, 80, lang, 0, nullptr, 1.0f);
  }
};

// With no MIDI output set, a 500 ms sample note becomes 21 volume steps from about two thirds of
// its length (332 ms) up to 498 ms, each at 0.9 times the previous step's volume, starting from
// 80/127.
TEST_F(ScheduleTest, SampleNoteFadesIn21StepsFromTwoThirdsOfItsLength) {
  Echo(1000, 60);
  At(1001);
  ASSERT_EQ(SoundTyp::SoundListe.size(), 21u);
  const int expectedFirst[] = {332, 340, 348, 357};
  int i = 0;
  for (const auto& step : SoundTyp::SoundListe) {
    if (i < 4) EXPECT_EQ(step->Zeit - 1000, expectedFirst[i]) << "step " << i;
    EXPECT_EQ(step->Volume, 0);
    EXPECT_EQ(step->Lang, 0);
    EXPECT_NEAR(step->Vol2, std::pow(0.9, i) * 80 / 127, 1e-6) << "step " << i;
    ++i;
  }
  EXPECT_EQ(SoundTyp::SoundListe.back()->Zeit - 1000, 498);
  At(1499);
  EXPECT_TRUE(SoundTyp::SoundListe.empty());
  EXPECT_TRUE(out->sent.empty()) << "samples never reach the MIDI output";
}

TEST_F(ScheduleTest, SampleSlots) {
  struct Case {
    int ton, kanal, slot;
  } cases[] = {{20, 1, 0}, {24, 1, 0}, {60, 3, 36}, {88, 1, 64}, {89, 1, 64},
               {100, 1, 64}, {60, 10, 65}, {1, 10, 65}, {127, 10, 65}};
  for (const Case& c : cases) {
    SoundTyp e;
    e.Ton = c.ton;
    e.Kanal = c.kanal;
    EXPECT_EQ(e.KlangSlot(), c.slot) << "note " << c.ton << " channel " << c.kanal;
  }
}

// 0x92 is a note-on for channel 3, and velocity 0 serves as its note-off. The note-on goes out at
// 1001 ms; the note-off, due at 1500 ms, waits until a walk later than that time.
TEST_F(ScheduleTest, MidiNoteGetsItsNoteOffAfterItsLength) {
  OpenFakeOutput();
  SoundTyp::AudioViaMidi = 1;
  SoundTyp::AddSound(1000, 64, 3, 80, 500, 0, nullptr, 1.0f);
  At(1000);
  EXPECT_TRUE(out->sent.empty()) << "an entry due exactly now waits";
  At(1001);
  At(1500);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x92, 64, 80}}));
  At(1501);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x92, 64, 80}, {0x92, 64, 0}}));
  EXPECT_TRUE(SoundTyp::SoundListe.empty());
}

TEST_F(ScheduleTest, WalkTable) {
  OpenFakeOutput();
  SoundTyp::AudioViaMidi = 1;

  // Length 0: a note-on and nothing after it.
  Echo(100, 60, 0);
  // No note: consumed without a sound.
  Echo(100, 0);
  At(200);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x90, 60, 80}}));
  EXPECT_TRUE(SoundTyp::SoundListe.empty());

  // A note-off appended by the last entry waits for the next walk, even
  // when it is already due ...
  out->sent.clear();
  Echo(100, 62, 10);
  // The first walk sends the note-on and appends a note-off that is already due at 110 ms; only
  // the second walk sends it.
  At(1000);
  EXPECT_EQ(out->sent.size(), 1u);
  At(1000);
  EXPECT_EQ(out->sent.size(), 2u);

  // ... while one appended by an entry with others after it is reached.
  out->sent.clear();
  Echo(100, 62, 10);
  Echo(5000, 64);
  At(1000);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x90, 62, 80}, {0x90, 62, 0}}));
}

// ResetListe(0, 0) drops note 67, which has not started, but keeps the pending note-off of note
// 60, which still goes out by 1600 ms.
TEST_F(ScheduleTest, ResetDropsWaitingStartsAndKeepsNoteOffs) {
  OpenFakeOutput();
  SoundTyp::AudioViaMidi = 1;
  Echo(1000, 60);
  At(1001);
  Echo(1200, 67);  // a phrase note not yet started
  SoundTyp::ResetListe(0, 0);
  ASSERT_EQ(SoundTyp::SoundListe.size(), 1u);
  At(1600);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x90, 60, 80}, {0x90, 60, 0}}));
}

// ResetListe(0, 1) empties the list, sends velocity-0 note-offs only for the two notes already
// sounding, and sends nothing for note 67, which never started.
TEST_F(ScheduleTest, ResetOfAllEntriesSilencesSoundingMidiNotes) {
  OpenFakeOutput();
  SoundTyp::AudioViaMidi = 1;
  Echo(1000, 60);
  Echo(1000, 64);
  At(1001);
  Echo(2000, 67);
  out->sent.clear();
  SoundTyp::ResetListe(0, 1);
  EXPECT_TRUE(SoundTyp::SoundListe.empty());
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x90, 60, 0}, {0x90, 64, 0}}));
}

// Each entry keeps the output it was scheduled for.
TEST_F(ScheduleTest, SwitchingTheOutputLeavesNoNoteHanging) {
  OpenFakeOutput();
  SoundTyp::AudioViaMidi = 1;
  Echo(1000, 60);
  At(1001);
  SoundTyp::AudioViaMidi = 0;
  At(1501);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0x90, 60, 80}, {0x90, 60, 0}}));
}

// The entry was queued for sample output, so its fade steps still send no MIDI after the switch.
TEST_F(ScheduleTest, SwitchingTheOutputTurnsNoFadeStepIntoANoteOff) {
  OpenFakeOutput();
  Echo(1000, 60);
  At(1001);
  SoundTyp::AudioViaMidi = 1;
  At(1200);
  At(1600);
  EXPECT_TRUE(SoundTyp::SoundListe.empty());
  EXPECT_TRUE(out->sent.empty());
}

// The note-off falls due at INT_MAX - 100 + 500, which wraps to INT_MIN + 399. It is not sent at
// INT_MIN + 398 and is sent at INT_MIN + 400.
TEST_F(ScheduleTest, DueTimesAcrossTheClockWrap) {
  OpenFakeOutput();
  SoundTyp::AudioViaMidi = 1;
  Echo(INT_MAX - 100, 60);
  At(INT_MAX - 100);
  EXPECT_TRUE(out->sent.empty());
  At(INT_MAX - 99);
  EXPECT_EQ(out->sent.size(), 1u);
  At(INT_MAX);
  EXPECT_EQ(out->sent.size(), 1u) << "the note-off lies beyond the wrap";
  At(INT_MIN + 398);
  EXPECT_EQ(out->sent.size(), 1u);
  At(INT_MIN + 400);
  EXPECT_EQ(out->sent.size(), 2u);
}

// SignalOut 1 selects MIDI and sends program change 5 on channel 3 (0xC2). After SignalOut 0,
// StartUp sends nothing further.
TEST_F(ScheduleTest, StartUpTakesTheOutputFromTheSettings) {
  out->names = {"Synth"};
  Setting("SignalOut", "1");
  Setting("MidiKanal", "3");
  Setting("MidiInstrument", "5");
  SoundTyp::StartUp();
  EXPECT_EQ(SoundTyp::AudioViaMidi, 1);
  EXPECT_EQ(out->sent, (std::vector<Bytes>{{0xC2, 5}}));

  Setting("SignalOut", "0");
  SoundTyp::StartUp();
  EXPECT_EQ(SoundTyp::AudioViaMidi, 0);
  EXPECT_EQ(out->sent.size(), 1u);
}

}  // namespace
