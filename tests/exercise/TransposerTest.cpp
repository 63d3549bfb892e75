#include "ExerciseFixture.h"

using TransposerTest = ExerciseTest;

TEST_F(TransposerTest, WorkedExamples) {
  struct Case {
    int code, key, want;
  };
  const Case cases[] = {
      {22, 0, 22},  {122, 7, 134}, {40, 7, 53},  {28, 9, 23},  {22, 7, 34}, {25, 7, 37},
      {28, 7, 40},  {22, 2, 25},   {28, 2, 32},  {22, 9, 16},  {25, 9, 19}, {22, 11, 19},
      {25, 11, 23}, {28, 11, 26},  {22, 6, 22},  {22, 12, 22}, {22, -1, 22}, {95, 7, 95},
  };
  for (const Case& c : cases) EXPECT_EQ(Transposer::Umrechnen(c.code, c.key), c.want) << c.code << " in key " << c.key;
}

// Every authored row moves every note by the same interval: up by the key
// for keys 1-8, down by 12 - key for keys 9-11 (except the lowest notes of
// octave 0, which have no octave below and go up). This catches any slip
// in the rows of Listen.ini.
TEST_F(TransposerTest, EveryRowMovesEveryNoteByItsInterval) {
  for (int key = 1; key <= 11; ++key) {
    if (key == 6) continue;
    for (int code = 0; code <= 190; ++code) {
      if (!IstGueltigerCode(code)) continue;
      int t = Transposer::Umrechnen(code, key);
      bool bass = code > 100;
      int p = t - (bass ? 100 : 0);
      if (p > 90) continue;  // beyond the clef: the lesson's fold moves it back
      ASSERT_EQ(t > 100, bass) << code << " in key " << key;
      int moved = ChromaTyp::Midi(t) - ChromaTyp::Midi(code);
      int down = key - 12;
      if (key <= 8) EXPECT_EQ(moved, key) << code << " in key " << key;
      else if (moved != down) EXPECT_TRUE(ChromaPosition(code) <= 4 && moved == key) << code << " in key " << key << " moved " << moved;
    }
  }
}

TEST_F(TransposerTest, MissingOrShortRowsGiveCFlat) {
  WriteFile("data/Listen.ini", "[Transposer]\nEinfach1=24|25 \n");
  IniClass::UpdateIniFile(DatenPfad + "Listen.ini");
  Transposer::LoadDefinitions();
  EXPECT_EQ(Transposer::Tonart[1]->werte[0], 3);
  EXPECT_EQ(Transposer::Tonart[1]->werte[1], 4);
  EXPECT_EQ(Transposer::Tonart[1]->werte[2], 0);
  for (int s = 0; s < 21; ++s) EXPECT_EQ(Transposer::Tonart[2]->werte[s], 0);
  EXPECT_FALSE(Transposer::Tonart[6]);
  EXPECT_FALSE(Transposer::Tonart[0]);
}
