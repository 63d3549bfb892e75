#include "NotationFixture.h"

namespace {

// The treble code of the natural note on staff step y.
int TrebleNatural(int y) { return 21 * (y / 7) + 3 * (y % 7) + 1; }

}  // namespace

using NoteTest = NotationTest;

TEST_F(NoteTest, PlaceClefAndPitchFromTheCode) {
  struct Case {
    int code, y, midi, system, chromaPos, aktiv;
  };
  const Case cases[] = {
      {22, 7, 60, 0, 22, 1},    // C4, first ledger line below the treble staff
      {28, 9, 64, 0, 28, 1},    // E4, bottom treble line
      {122, 5, 36, 1, 22, 1},   // C2 in the bass staff
      {134, 9, 43, 1, 34, 1},   // G2, bottom bass line
      {101, -2, 24, 1, 1, 1},   // the lowest bass C
      {90, 30, 99, 0, 90, 1},   // the highest treble code, E flat
      {95, 30, 0, 0, 95, 0},    // a gap: a rest, already answered
      {195, 30, 0, 1, 95, 0},   // a gap in the bass staff
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto n = Make(c.code);
    EXPECT_EQ(n->Y, c.y);
    EXPECT_EQ(n->EchtMidi, c.midi);
    EXPECT_EQ(n->System, c.system);
    EXPECT_EQ(n->ChromaPos, c.chromaPos);
    EXPECT_EQ(n->ChromaEcht, c.code);
    EXPECT_EQ(n->Aktiv, c.aktiv);
    EXPECT_EQ(n->EchtMidi, Note::MidiAusChromaPos(c.code));
  }
}

TEST_F(NoteTest, FramePerLengthAndStem) {
  struct Case {
    int code, length, frame;
  };
  const Case cases[] = {
      {22, 8, 2}, {22, 4, 3}, {22, 2, 5}, {22, 1, 7},                  // step 7: stem up
      {TrebleNatural(13), 4, 4}, {TrebleNatural(13), 2, 6}, {TrebleNatural(13), 1, 8},  // stem down
      {95, 2, 12}, {95, 8, 13}, {95, 4, 14}, {95, 1, 15},              // rests
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " length " << c.length);
    Note::Vornote.reset();
    auto n = Make(c.code, c.length);
    EXPECT_EQ(n->BildNr, c.frame);
    EXPECT_EQ(n->VorZeichen, n->IstPause() ? 0 : 3);  // nothing in force: a natural is printed
  }
}

TEST_F(NoteTest, AccidentalsWithinABarInGMajor) {
  auto w = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 7);
  const int fSharp = 32, f = 31;  // treble octave 1
  AktTaktPosition = 0;
  w->AddChromaNote(fSharp, 2, 1, 0);
  AktTaktPosition = 2;
  w->AddChromaNote(f, 2, 1, 0);
  AktTaktPosition = 4;
  w->AddChromaNote(fSharp, 2, 1, 0);
  AktTaktPosition = 6;
  w->AddChromaNote(fSharp, 2, 1, 0);
  std::vector<int> signs;
  for (const auto& n : w->Liste) signs.push_back(n->VorZeichen);
  EXPECT_EQ(signs, (std::vector<int>{0, 3, 1, 0}));
  // The next bar starts from the key again.
  AktTaktPosition = 0;
  w->AddChromaNote(f, 2, 1, 0);
  EXPECT_EQ(w->Liste.back()->VorZeichen, 3);
}

TEST_F(NoteTest, AccidentalsAreJudgedAgainstTheOwningWindow) {
  SpielFenster::Haupt = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 7);  // G major
  const auto before = SpielFenster::Haupt->AktNotenlinieVersetzt;
  auto chooser = NotenFenster::CreateIt(1, 300, 750, 60, 0.4f, 1, 0);      // C major
  AktTaktPosition = 2;
  chooser->AddChromaNote(32, 2, 1, 0);  // F sharp needs its sign in C major
  EXPECT_EQ(chooser->Liste.back()->VorZeichen, 1);
  chooser->AddChromaNote(31, 2, 1, 0);  // and F then a natural
  EXPECT_EQ(chooser->Liste.back()->VorZeichen, 3);
  EXPECT_EQ(SpielFenster::Haupt->AktNotenlinieVersetzt, before);
}

TEST_F(NoteTest, FreshWindowStartsWithItsKeyInForce) {
  // Learn and see writes every note at bar position 2: no bar ever starts.
  auto w = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 7);
  AktTaktPosition = 2;
  w->AddChromaNote(32, 2, 1, 1);  // F sharp: the key gives it
  w->AddChromaNote(31, 2, 1, 1);  // F: needs a natural
  EXPECT_EQ(w->Liste[0]->VorZeichen, 0);
  EXPECT_EQ(w->Liste[1]->VorZeichen, 3);
  // ChangeWindow (a lesson load) resets to the new key too.
  w->ChangeWindow(0, 0, 0, 1, 5);  // F major: H flat
  EXPECT_EQ(w->FrageVersetzung(6, 0), 2);
  EXPECT_EQ(w->FrageVersetzung(10, 0), 0);
}

TEST_F(NoteTest, Beaming) {
  struct Case {
    int firstY, secondY, balken, frame, hals;
  };
  const Case cases[] = {
      {8, 12, 3, 5, 0},   // rises 4: frame 3, stems up (sum 20)
      {12, 8, 7, 5, 0},   // falls 4: frame 7
      {10, 10, 8, 5, 0},  // level
      {9, 10, 0, 5, 0},   // rises 1
      {11, 10, 4, 5, 0},  // falls 1
      {12, 13, 0, 5, 0},  // sum 25: stems up
      {13, 13, 8, 6, 1},  // sum 26: stems down
      {8, 13, 9, 8, -1},  // 5 apart: its own flag (stem down at step 13)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstY << " -> " << c.secondY);
    Note::Vornote.reset();
    auto a = Make(TrebleNatural(c.firstY), 1, 0);
    auto b = Make(TrebleNatural(c.secondY), 1, 1);
    EXPECT_EQ(b->BalkenNr, c.balken);
    EXPECT_EQ(b->BildNr, c.frame);
    if (c.hals >= 0) {
      EXPECT_EQ(a->Hals, c.hals);
      EXPECT_EQ(b->Hals, c.hals);
      EXPECT_EQ(a->BildNr, c.frame);
    }
  }
  // At an even bar position an eighth is never beamed to the one before.
  Note::Vornote.reset();
  Make(TrebleNatural(10), 1, 0);
  auto alone = Make(TrebleNatural(10), 1, 2);
  EXPECT_EQ(alone->BalkenNr, 9);
  EXPECT_EQ(alone->BildNr, 7);
  // The very first eighth (no note before) stands alone.
  Note::Vornote.reset();
  auto first = Make(TrebleNatural(10), 1, 1);
  EXPECT_EQ(first->BalkenNr, 9);
}

TEST_F(NoteTest, AccidentalAfterAFlagUpEighthMovesRight) {
  auto w = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 0);
  AktTaktPosition = 0;
  w->AddChromaNote(TrebleNatural(8), 1, 1, 0);  // D4, flag up
  ASSERT_EQ(w->Liste.back()->BildNr, 7);
  const float x = w->SchreibX;
  AktTaktPosition = 2;
  w->AddChromaNote(32, 2, 1, 0);  // F sharp: a sign
  EXPECT_EQ(w->Liste.back()->X, static_cast<int>(x) + 20);
  EXPECT_FLOAT_EQ(w->SchreibX, x + 20 + 70);
  // Without a sign it stays.
  AktTaktPosition = 4;
  w->AddChromaNote(TrebleNatural(8), 1, 1, 0);
  const float x2 = w->SchreibX;
  AktTaktPosition = 6;
  w->AddChromaNote(TrebleNatural(11), 2, 1, 0);  // G4
  EXPECT_EQ(w->Liste.back()->X, static_cast<int>(x2));
}
