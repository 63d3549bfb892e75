#include "ExerciseFixture.h"

#include <numeric>

#include "exercise/Uebung.h"

using LektionTest = ExerciseTest;

namespace {

std::vector<int> Codes(const Lektion& l) { return std::vector<int>(l.Chroma.begin(), l.Chroma.begin() + l.Anzahl); }

}  // namespace

TEST_F(LektionTest, LoadsEveryKeyOfALesson) {
  WriteLessons(
      "[Lesen 1]\nName=Erste Noten\nNoten=22|25|28\nTonart=0\nTranspose=0\nSystem=1\nIntervall=5\n"
      "ZweiHand=0\nSpielZeit=60\nMaxRichtig=20\nMaxFalsch=3\nLevel=2\nspielzeit=99\n");
  LadeLektion(1, 0);
  ASSERT_TRUE(Lektion::AktLektion);
  const Lektion& l = *Lektion::AktLektion;
  EXPECT_EQ(l.Name, Text("Erste Noten"));
  EXPECT_EQ(Codes(l), (std::vector<int>{22, 25, 28}));
  EXPECT_EQ(std::vector<int>(l.Midi.begin(), l.Midi.end()), (std::vector<int>{60, 62, 64, 0}));
  EXPECT_EQ(l.Chroma.back(), 0);
  EXPECT_EQ(l.System, 1);
  EXPECT_EQ(l.MaxIntervall, 5);
  EXPECT_EQ(l.SpielZeit, 60);
  EXPECT_EQ(l.MaxRichtig, 20);
  EXPECT_EQ(l.MaxFalsch, 3);
  EXPECT_EQ(l.Level, 2);
  EXPECT_EQ(l.MinimumMidi, 60);
  EXPECT_EQ(l.MaximumMidi, 64);
  EXPECT_EQ(Lektion::AktLektionNr, 1);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 9);
}

TEST_F(LektionTest, MissingLessonIsEmpty) {
  WriteLessons("[Lesen 1]\nNoten=22\n");
  LadeLektion(7, 0);
  const Lektion& l = *Lektion::AktLektion;
  EXPECT_EQ(l.Anzahl, 0);
  EXPECT_EQ(l.System, 1) << "no clef system named: the treble staff";
  EXPECT_EQ(l.Name, Text(""));
  EXPECT_EQ(l.MinimumMidi, 999);
  EXPECT_EQ(l.MaximumMidi, 0);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 0);
}

TEST_F(LektionTest, KeyAndTranspositionResolution) {
  struct Case {
    const char* tonart;
    const char* transpose;
    int chosen, wantTonart, wantTranspose;
  };
  const Case cases[] = {
      {"?", "T", 7, 7, 7}, {"?", "?", 7, 7, 0}, {"0", "?", 5, 0, 5}, {"3", "T", 5, 3, 0},
      {"2", "4", 9, 2, 4}, {"", "", 9, 0, 0},
  };
  int n = 1;
  std::string file;
  for (const Case& c : cases)
    file += "[Lesen " + std::to_string(n++) + "]\nNoten=22\nTonart=" + c.tonart + "\nTranspose=" + c.transpose + "\n";
  WriteLessons(file);
  n = 1;
  for (const Case& c : cases) {
    Transposer::Transpose = c.chosen;
    LadeLektion(n, 0);
    EXPECT_EQ(Lektion::AktLektion->Tonart, c.wantTonart) << "lesson " << n;
    EXPECT_EQ(Lektion::AktLektion->Transpose, c.wantTranspose) << "lesson " << n;
    ++n;
  }
}

TEST_F(LektionTest, TranspositionOutsideTheKeysIsNone) {
  WriteLessons(
      "[Lesen 1]\nNoten=22|25\nTranspose=6\n[Lesen 2]\nNoten=22|25\nTranspose=12\n"
      "[Lesen 3]\nNoten=22|25\nTranspose=-4\n[Lesen 4]\nNoten=22|25\nTranspose=300\n");
  for (int n = 1; n <= 4; ++n) {
    LadeLektion(n, 0);
    EXPECT_EQ(Lektion::AktLektion->Transpose, 0) << n;
    EXPECT_EQ(Codes(*Lektion::AktLektion), (std::vector<int>{22, 25})) << n;
  }
}

TEST_F(LektionTest, NoteListTransposedAndFolded) {
  struct Case {
    const char* notes;
    int transpose;
    std::vector<int> codes, midi;
  };
  const Case cases[] = {
      {"22|25|28", 7, {34, 37, 40}, {67, 69, 71}},
      {"22|25|28", 9, {16, 19, 23}, {57, 59, 61}},
      {"22|25|28", 2, {25, 28, 32}, {62, 64, 66}},
      {"22|25|28", 0, {22, 25, 28}, {60, 62, 64}},
      // The bounds of the fold: a transposed note that lands on the slot of
      // the lowest note goes to the octave above it (B up to C5, not C4),
      // one that lands on the slot of the highest stays below it (C down to
      // B3, not B4).
      {"22|40", 1, {24, 43}, {61, 72}},
      {"22|40", 11, {19, 38}, {59, 70}},
  };
  for (const Case& c : cases) {
    Lektion l;
    l.Transpose = c.transpose;
    l.NotenFeldAusString(c.notes, 0);
    EXPECT_EQ(Codes(l), c.codes) << c.notes << " in key " << c.transpose;
    EXPECT_EQ(std::vector<int>(l.Midi.begin(), l.Midi.begin() + l.Anzahl), c.midi) << c.notes << " in key " << c.transpose;
  }
}

TEST_F(LektionTest, FoldKeepsTranspositionsInsideTheLessonsOctaves) {
  // A wide list: transposed notes above the highest and below the lowest
  // note are moved by whole octaves, keeping their slot.
  Lektion l;
  l.Transpose = 11;  // down a semitone
  l.NotenFeldAusString("1|22|43", 0);  // C of octaves 0, 1, 2
  // C of octave 0 has no octave below: it goes up to H, as the row says.
  EXPECT_EQ(Codes(l), (std::vector<int>{19, 19, 40}));
  for (int k = 0; k < l.Anzahl; ++k) EXPECT_EQ(ChromaPosition(l.Chroma[k]) % 21, 19);

  // Near the top of the treble clef an upward transposition would leave
  // the clef; the note stays a treble note.
  Lektion top;
  top.Transpose = 7;
  top.NotenFeldAusString("85|88|90", 0);
  for (int k = 0; k < top.Anzahl; ++k) {
    EXPECT_GE(top.Chroma[k], 0);
    EXPECT_LE(top.Chroma[k], 90);
    EXPECT_NE(top.Midi[k], 0);
  }
  Lektion bass;
  bass.Transpose = 10;
  bass.NotenFeldAusString("101|102|104", 0);
  for (int k = 0; k < bass.Anzahl; ++k) {
    EXPECT_GE(bass.Chroma[k], 101);
    EXPECT_LE(bass.Chroma[k], 190);
  }
}

TEST_F(LektionTest, ClefConversionBySystem) {
  struct Case {
    const char* notes;
    int system;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"22|25", 2, {122, 125}},
      {"7", 2, {107}},
      {"122|125", 1, {22, 25}},
      {"22|122", 3, {22, 122, 122, 22}},
      {"22|125", 0, {22, 125}},
      {"22|125", 9, {22, 125}},
      {"0|22", 2, {122}},  // treble C flat of octave 0 has no bass code
  };
  for (const Case& c : cases) {
    Lektion l;
    l.NotenFeldAusString(c.notes, c.system);
    EXPECT_EQ(Codes(l), c.codes) << c.notes << " system " << c.system;
  }
}

TEST_F(LektionTest, ImposedSystemWinsOverTheFile) {
  WriteLessons("[Lesen 1]\nNoten=22|25\nSystem=?\n[Lesen 2]\nNoten=22|25\nSystem=?\n");
  LadeLektion(1, 2);
  EXPECT_EQ(Lektion::AktLektion->System, 2);
  EXPECT_EQ(Codes(*Lektion::AktLektion), (std::vector<int>{122, 125}));
  LadeLektion(2, 0);
  EXPECT_EQ(Lektion::AktLektion->System, 1) << "\"?\" with none imposed: the treble staff";
}

TEST_F(LektionTest, CodesOutsideTheClefsAreDroppedAtLoad) {
  Lektion l;
  l.NotenFeldAusString("22|abc|-3|100|95|191|| |25|7x|1e2|99999999999|  28 |0|190", 0);
  EXPECT_EQ(Codes(l), (std::vector<int>{22, 25, 28, 0, 190}));
}

TEST_F(LektionTest, LongBothClefsLessonHasNoLimit) {
  // 137 codes (the longest shipped list) opened on both staves: 274 codes,
  // all of them in the part of the staves the grand staff shows.
  std::string notes;
  std::vector<int> codes;
  for (int c = 22; codes.size() < 137; c = c < 68 ? c + 1 : 22) {
    codes.push_back(c);
    notes += std::to_string(c) + "|";
  }
  WriteLessons("[Lesen 1]\nSystem=?\nNoten=" + notes + "\n");
  LadeLektion(1, 3);
  const Lektion& l = *Lektion::AktLektion;
  ASSERT_EQ(l.Anzahl, 274);
  EXPECT_EQ(l.Chroma[0], 22);
  EXPECT_EQ(l.Chroma[137], 122);
  EXPECT_EQ(l.Chroma[273], codes.back() + 100);
  EXPECT_EQ(l.Chroma[274], 0);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 3 * 274);
}

TEST_F(LektionTest, TwoHandLessonSwitchesOnlyAChosenMethod) {
  WriteLessons("[Lesen 1]\nNoten=22|122\nZweiHand=1\nSystem=3\n");
  // At start-up no method is chosen: the lesson is only prepared.
  LadeLektion(1, 0);
  EXPECT_EQ(Methode, 0);
  EXPECT_EQ(Eingabe, 0);
  EXPECT_EQ(Lektion::AktLektion->AlsZweiHand, 1);

  Methode = 4;
  ScrollEingabe = 1;
  LadeLektion(1, 0);
  EXPECT_EQ(Methode, 2);
  EXPECT_EQ(Eingabe, 1);  // scrolling notes answer on the piano
}

TEST_F(LektionTest, LoadingRestartsAChosenMethod) {
  WriteLessons("[Lesen 1]\nNoten=22|25|28\nSystem=1\n");
  Methode = 1;
  LadeLektion(1, 0);
  EXPECT_EQ(Methode, 1);
  EXPECT_EQ(Eingabe, 5);  // single notes answer on the name buttons

  Methode = 4;
  Arbeitsschritt = 1;
  Worte::GesamtListe = {"Dec"};
  LadeLektion(1, 0);
  EXPECT_EQ(Eingabe, 0);
  EXPECT_EQ(Arbeitsschritt, 2);
  ASSERT_EQ(Worte::LektionsListe.size(), 1u);  // the word list follows the new lesson
}

TEST_F(LektionTest, ExerciseStaffTakesTheLessonsClefsAndKey) {
  SpielFenster::Haupt = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 0);
  WriteLessons("[Lesen 1]\nNoten=22|25|28\nSystem=?\nTonart=7\n");
  LadeLektion(1, 3);
  EXPECT_EQ(SpielFenster::Haupt->Systeme, 3);
  EXPECT_EQ(SpielFenster::Haupt->Tonart, 7);
}

TEST_F(LektionTest, LearnAndSeeWritesEveryNoteAsAQuarter) {
  SpielFenster::Haupt = NotenFenster::CreateIt(10, 10, 950, 70, 1.0f, 1, 0);
  auto l = MakeLesson("22|25|28|31");
  TaktPosition = 5;
  l->SendeAlle();
  ASSERT_EQ(SpielFenster::Haupt->Liste.size(), 4u);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(SpielFenster::Haupt->Liste[k]->ChromaEcht, l->Chroma[k]);
  EXPECT_EQ(TaktPosition, 0);
}

TEST_F(LektionTest, MembershipTests) {
  auto l = MakeLesson("43|25");
  EXPECT_EQ(l->IstInLektion(0, 1, 1), 1);   // C of another octave, by slot
  EXPECT_EQ(l->IstInLektion(0, 1, 0), 0);
  EXPECT_EQ(l->IstInLektion(0, 25, 0), 1);
  EXPECT_EQ(l->IstInLektion(62, 0, 0), 1);
  EXPECT_EQ(l->IstInLektion(61, 25, 1), 0);  // a MIDI number decides alone
  EXPECT_EQ(MakeLesson("122")->IstInLektion(0, 1, 1), 1);
  EXPECT_EQ(MakeLesson("")->IstInLektion(0, 1, 1), 0);
}

TEST_F(LektionTest, AccidentalsAndExtremes) {
  EXPECT_EQ(MakeLesson("22|25|28")->EnthaeltVorZeichen(), 0);
  EXPECT_EQ(MakeLesson("22|23")->EnthaeltVorZeichen(), 1);
  EXPECT_EQ(MakeLesson("127")->EnthaeltVorZeichen(), 1);
  auto l = MakeLesson("122|22|64");
  EXPECT_EQ(l->MinimumMidi, 36);
  EXPECT_EQ(l->MaximumMidi, 84);
}

TEST_F(LektionTest, LettersOfTheLessonForGuessWords) {
  struct Case {
    const char* notes;
    const char* letters;
  };
  const Case cases[] = {
      // Every name the lesson holds, once, even when a longer name holds it.
      {"22|23|25|27|28|31|32|34|36|37|39|40|43", "C|CIS|D|ES|E|F|FIS|G|AS|A|B|H"},
      {"22|25|23|22", "C|D|CIS"},
      {"23|22|27|28", "CIS|C|ES|E"},
      {"122|125|39", "C|D|B"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeLesson(c.notes)->AlleBuchstaben(), Text(c.letters)) << c.notes;
}

// A hand-edited lesson's numbers are held to what a run can use; every
// value the shipped lessons and the lesson assistant write stays.
TEST_F(LektionTest, NumbersAreHeldToUsableRanges) {
  struct Case { const char* key; const char* stored; int Lektion::*field; int want; } cases[] = {
      {"Intervall", "4", &Lektion::MaxIntervall, 4},        {"Intervall", "7", &Lektion::MaxIntervall, 7},
      {"Intervall", "11", &Lektion::MaxIntervall, 11},      {"Intervall", "14", &Lektion::MaxIntervall, 14},
      {"Intervall", "22", &Lektion::MaxIntervall, 22},      {"Intervall", "999", &Lektion::MaxIntervall, 999},
      {"Intervall", "2147483647", &Lektion::MaxIntervall, 999},
      {"Intervall", "-3", &Lektion::MaxIntervall, 0},
      {"SpielZeit", "60", &Lektion::SpielZeit, 60},         {"SpielZeit", "90", &Lektion::SpielZeit, 90},
      {"SpielZeit", "3000000", &Lektion::SpielZeit, 675},   {"SpielZeit", "-60", &Lektion::SpielZeit, 0},
      // The longest time the teacher's hand code carries.
      {"SpielZeit", "675", &Lektion::SpielZeit, 675},       {"SpielZeit", "676", &Lektion::SpielZeit, 675},
      {"SpielZeit", "999", &Lektion::SpielZeit, 675},       {"SpielZeit", "180", &Lektion::SpielZeit, 180},
      {"MaxRichtig", "40", &Lektion::MaxRichtig, 40},       {"MaxRichtig", "100000", &Lektion::MaxRichtig, 99},
      {"MaxFalsch", "8", &Lektion::MaxFalsch, 8},           {"MaxFalsch", "-1", &Lektion::MaxFalsch, 0},
      {"Level", "1,2,3,4,5", &Lektion::Level, 1},           {"Level", "5", &Lektion::Level, 5},
      {"Level", "9", &Lektion::Level, 5},
  };
  for (const auto& c : cases) {
    IniClass::UpdateIniFile(BenutzerPfad + "Lektionen.ini");
    WriteLessons(std::string("[Lesen 1]\nNoten=22|25|28\n") + c.key + "=" + c.stored + "\n");
    LadeLektion(1, 0);
    EXPECT_EQ((*Lektion::AktLektion).*(c.field), c.want) << c.key << "=" << c.stored;
  }
}

// The largest "any jump" value a file can hold still lets a practice run
// jump an octave, however long it has run; and an examination of the
// longest time ends at its end, not at once.
TEST_F(LektionTest, HugeLessonNumbersKeepTheRunWorking) {
  WriteLessons("[Lesen 1]\nNoten=22|25|28|43\nIntervall=2147483647\nSpielZeit=3000000\nMaxRichtig=5\nMaxFalsch=5\n");
  LadeLektion(1, 0);
  Arbeitsschritt = 2;
  Lektion::History = {0, 0, 22};
  Zeitbasis = 0;
  now_ = 600000;
  EXPECT_EQ(Lektion::ZufallErlaubt(43, 0), 1) << "an octave above the last note";
  Methode = 1;
  Arbeitsschritt = 3;
  StarteUebung();
  EXPECT_GT(Elapsed(Zeitbasis, now_), (kMaxSpielZeit - 1) * 1000) << "the examination ends after the lesson's time";
}
