/*
 * Checks how ChromaTyp turns a note code into a MIDI number, a staff step, an accidental and a
 * name, and that its slot table agrees with letters and accidentals. It also checks that the
 * NotenNamen setting picks the name row that fills the table, and how a major key is named with
 * and without a loaded language. Each test sets the global OktavNotation itself and calls
 * SwitchNotenNamen after changing the setting.
 */
#include "ExerciseFixture.h"
#include "platform/locale/Locale.h"

using ChromaTest = ExerciseTest;

TEST_F(ChromaTest, MidiAndStaffStepOfCodes) {
  struct Case {
    int code, midi, step;
  };
  // A code is an octave times 21 plus a slot, with 100 added on the bass staff. For example, 22 is
  // octave 1, slot 1: MIDI 60, step 7. The same note as 122 sounds 24 lower (36) and sits two
  // steps lower (5). Codes outside both staves, such as 95, 100, 200 or -3, give MIDI 0 and step
  // 30.
  const Case cases[] = {
      {22, 60, 7},  {122, 36, 5},  {0, 47, 0},   {101, 24, -2}, {100, 0, 30}, {95, 0, 30},  {195, 0, 30},
      {28, 64, 9},  {52, 77, 17},  {134, 43, 9}, {158, 57, 17}, {90, 99, 30}, {190, 75, 28}, {-3, 0, 30},
      {23, 61, 7},  {21, 59, 7},   {20, 60, 6},  {200, 0, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChromaTyp::Midi(c.code), c.midi) << "code " << c.code;
    EXPECT_EQ(ChromaTyp::Y(c.code), c.step) << "code " << c.code;
  }
  // Slot 2 of a letter gives 1, which raises the MIDI number by one; slot 0 gives 2, which lowers
  // it.
  EXPECT_EQ(ChromaTyp::Vorzeichen(23), 1);
  EXPECT_EQ(ChromaTyp::Vorzeichen(21), 2);
  EXPECT_EQ(ChromaTyp::Vorzeichen(22), 0);
  EXPECT_EQ(ChromaTyp::Vorzeichen(95), 0);
}

TEST_F(ChromaTest, AuthoredTableAgreesWithLettersAndAccidentals) {
  const int natural[7] = {0, 2, 4, 5, 7, 9, 11};
  // Slot s is letter s/3 with flat, natural or sharp by s%3. For example, slot 20 is letter 6
  // sharp: 11 + 1 = 12.
  for (int s = 0; s <= 20; ++s) {
    const ChromaTyp& c = ChromaTyp::Chroma[s];
    EXPECT_EQ(c._Y, s / 3) << "slot " << s;
    int shift = c._VorZeichen == 1 ? 1 : c._VorZeichen == 2 ? -1 : 0;
    EXPECT_EQ(c._VorZeichen, s % 3 == 0 ? 2 : s % 3 == 2 ? 1 : 0) << "slot " << s;
    EXPECT_EQ(c._Midi, natural[c._Y] + shift) << "slot " << s;
  }
  // Each name row holds one name per slot, 21 in all.
  for (const char* row : {"Typ0", "Typ1", "Typ2"})
    EXPECT_EQ(IniClass::Lesen(DatenPfad + "Listen.ini", "NotenNamen", row).Split("|").size(), 21u) << row;
}

TEST_F(ChromaTest, NamesInTheThreeOctaveNotations) {
  IniClass::Schreiben("", "Allgemein", "NotenNamen", "1");
  ChromaTyp::SwitchNotenNamen();
  struct Case {
    int code;
    const char* names[3];
  };
  const Case cases[] = {
      {22, {"c'", "c1", "C4"}},        {122, {"C", "C", "C2"}},       {101, {"C'", "C1", "C1"}},
      {64, {"c'''", "c3", "C6"}},      {23, {"cis'", "cis1", "Cis4"}}, {1, {"c", "c", "C3"}},
      {95, {"", "", ""}},
      // German writes B flat as B, and B as H.
      {39, {"b'", "b1", "B4"}},        {40, {"h'", "h1", "H4"}},      {123, {"Cis", "Cis", "Cis2"}},
  };
  // Notation 2 counts octaves so that code 22, MIDI 60, reads C4.
  for (int notation = 0; notation <= 2; ++notation) {
    OktavNotation = notation;
    for (const Case& c : cases) EXPECT_EQ(ChromaTyp::Name(c.code), Text(c.names[notation])) << c.code;
  }
  // A notation outside 0 to 2 leaves only the letter, with no octave mark.
  OktavNotation = 7;
  EXPECT_EQ(ChromaTyp::Name(64), Text("C"));
}

TEST_F(ChromaTest, NameRowsFromTableAndSettings) {
  ChromaTyp::SwitchNotenNamen();
  EXPECT_EQ(ChromaTyp::Chroma[18]._Name, Text("Bb"));
  IniClass::Schreiben("", "Allgemein", "NotenNamen", "2");
  ChromaTyp::SwitchNotenNamen();
  EXPECT_EQ(ChromaTyp::Chroma[13]._Name, Text("Sol"));

  // Setting 5 reads the user's row from Notennamen_X5, slot by slot.
  IniClass::Schreiben("", "Allgemein", "NotenNamen", "5");
  IniClass::Schreiben("", "Allgemein", "Notennamen_X5", "q0|q1|q2|q3|q4|q5|q6|q7|q8|q9|q10|q11|q12|q13|q14|q15|q16|q17|q18|q19|q20");
  ChromaTyp::SwitchNotenNamen();
  EXPECT_EQ(ChromaTyp::Chroma[0]._Name, Text("q0"));
  EXPECT_EQ(ChromaTyp::Chroma[20]._Name, Text("q20"));

  // A row of the user's own that was never written, or that is short,
  // takes the missing names from the letter names rather than leaving
  // every note unnamed.
  IniClass::Schreiben("", "Allgemein", "NotenNamen", "3");
  ChromaTyp::SwitchNotenNamen();
  EXPECT_EQ(ChromaTyp::Chroma[1]._Name, Text("C"));
  EXPECT_EQ(ChromaTyp::Chroma[20]._Name, Text("B#"));
  // A row of two names fills slots 0 and 1 only; slot 2 keeps its letter name.
  IniClass::Schreiben("", "Allgemein", "Notennamen_X3", "x|y");
  ChromaTyp::SwitchNotenNamen();
  EXPECT_EQ(ChromaTyp::Chroma[1]._Name, Text("y"));
  EXPECT_EQ(ChromaTyp::Chroma[2]._Name, Text("C#"));
}

TEST_F(ChromaTest, NameOfAMajorKey) {
  EXPECT_EQ(ChromaTyp::NameDerTonArt(7), Text("G-{{Major}}"));
  // Key 19 names the same as key 7, and without a language the {{Major}} placeholder stays in the
  // text.
  EXPECT_EQ(ChromaTyp::NameDerTonArt(19), ChromaTyp::NameDerTonArt(7));
  EXPECT_EQ(ChromaTyp::NameDerTonArt(1), Text("Db-{{Major}}"));
  OktavNotation = 2;
  EXPECT_EQ(ChromaTyp::NameDerTonArt(0), Text("C2-{{Major}}"));

  WriteFile("data/test.lng", "[LanguageDefinition]\nLanguageId=Test\nMajor=Dur\n");
  Language language = LoadLanguage(DatenPfad + "test.lng");
  ASSERT_TRUE(language);
  // The localization mode and language are global, so both are set back for the tests that follow.
  int mode = LocalizationMode();
  SetLocalizationMode(LOCALIZATION_ON);
  SetLocalizationLanguage(language);
  OktavNotation = 0;
  EXPECT_EQ(ChromaTyp::NameDerTonArt(7), Text("G-Dur"));
  SetLocalizationLanguage(nullptr);
  SetLocalizationMode(mode);
}
