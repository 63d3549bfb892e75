// The notes and times each phrase schedules.
#include "MidiFixture.h"
#include "midi/TMusiker.h"

namespace {

struct Note {
  int offset, ton, kanal, volume, lang;
  friend bool operator==(const Note&, const Note&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Note& n) {
    return o << "{+" << n.offset << " note " << n.ton << " ch " << n.kanal << " vel " << n.volume
             << " len " << n.lang << "}";
  }
};

struct PhraseCase {
  const char* what;
  std::function<void()> play;
  std::vector<Note> notes;
};

class PhraseTest : public MidiTest, public ::testing::WithParamInterface<PhraseCase> {};

TEST_P(PhraseTest, NotesScheduled) {
  // Scheduled times are read as offsets from this fake clock value, and channel 3 marks the notes
  // sent on MidiOutKanal.
  const int start = 5000;
  now = start;
  TMusiker::MidiOutKanal = 3;
  // A nonzero StartZeit lets the Scale case see PlayTonleiter reset it to 0.
  SoundTyp::StartZeit = 7;
  GetParam().play();
  std::vector<Note> got;
  // Zeit minus start turns each scheduled sound into an offset.
  for (const auto& e : SoundTyp::SoundListe) got.push_back({e->Zeit - start, e->Ton, e->Kanal, e->Volume, e->Lang});
  EXPECT_EQ(got, GetParam().notes);
  // Set back to 1 for the tests that follow.
  TMusiker::MidiOutKanal = 1;
}

// In the PlayAkkord cases, the first note plus 24 is the bass on MidiOutKanal, held 1000, and the
// arpeggio on channel 1 adds 36 to each note, 250 apart from the sixth argument on, its first note
// at velocity 50. So 24, 28, 31, 36 at 750 give bass 48 and then 60, 64, 67, 72 from 750 to 1500.
// A fourth note of 0 ends on the first note plus 48, so 5 gives 53.
INSTANTIATE_TEST_SUITE_P(
    Table, PhraseTest,
    ::testing::Values(
        PhraseCase{"Scale",
                   [] {
                     TMusiker::PlayTonleiter();
                     EXPECT_EQ(SoundTyp::StartZeit, 0);
                   },
                   {{100, 48, 3, 80, 250},
                    {400, 50, 3, 80, 250},
                    {700, 52, 3, 80, 250},
                    {1000, 55, 3, 80, 250},
                    {1300, 57, 3, 80, 250},
                    {1600, 60, 3, 80, 250}}},
        PhraseCase{"Countdown",
                   [] { TMusiker::PlayCountdown(); },
                   {{100, 48, 3, 80, 1250},
                    {1100, 48, 3, 80, 1250},
                    {2100, 48, 3, 80, 1250},
                    {3100, 48, 3, 80, 1250},
                    {4100, 48, 3, 80, 1250},
                    {5100, 60, 3, 80, 1250}}},
        PhraseCase{"MajorChord",
                   [] { TMusiker::PlayAkkord(24, 28, 31, 36, 0, 750, 0); },
                   {{750, 48, 3, 80, 1000},
                    {750, 60, 1, 50, 250},
                    {1000, 64, 1, 80, 250},
                    {1250, 67, 1, 80, 250},
                    {1500, 72, 1, 80, 250}}},
        PhraseCase{"FallingArpeggio",
                   [] { TMusiker::PlayAkkord(24, 11, 10, 9, 0, 750, 0); },
                   {{750, 48, 3, 80, 1000},
                    {750, 60, 1, 50, 250},
                    {1000, 47, 1, 80, 250},
                    {1250, 46, 1, 80, 250},
                    {1500, 45, 1, 80, 250}}},
        PhraseCase{"NoFourthNoteEndsOnTheOctave",
                   [] { TMusiker::PlayAkkord(5, 9, 12, 0, 0, 0, 0); },
                   {{0, 29, 3, 80, 1000},
                    {0, 41, 1, 50, 250},
                    {250, 45, 1, 80, 250},
                    {500, 48, 1, 80, 250},
                    {750, 53, 1, 80, 250}}}),
    [](const ::testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.what); });

}  // namespace
