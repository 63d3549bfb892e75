#include "NotationFixture.h"

using StaffWindowTest = NotationTest;

TEST_F(StaffWindowTest, ChangeWindowSizesAndKeepsPlaceForXZero) {
  struct Case {
    int methode, systems, height, notenY;
  };
  const Case cases[] = {
      {1, 3, 690, 15}, {4, 3, 990, 15}, {1, 1, 450, 40}, {1, 2, 450, -160}, {4, 1, 750, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.methode << " systems " << c.systems);
    Methode = c.methode;
    auto w = NotenFenster::CreateIt(50, 10, 150, 110, 1.5f, c.systems, 0);
    EXPECT_EQ(w->FensterH, c.height);
    EXPECT_EQ(w->NotenY, c.notenY);
  }
  Methode = 1;
  auto w = NotenFenster::CreateIt(50, 10, 150, 110, 1.5f, 3, 0);
  AktTaktPosition = 0;
  w->AddChromaNote(22, 2, 1, 0);
  w->ChangeWindow(0, 0, 0, 1, 2);
  EXPECT_EQ(w->FensterX, 50);
  EXPECT_EQ(w->FensterY, 10);
  EXPECT_EQ(w->FensterB, 150);
  EXPECT_EQ(w->Systeme, 1);
  EXPECT_EQ(w->Tonart, 2);
  EXPECT_TRUE(w->Liste.empty());
  // Five sharps, note area 700 at scale 1.
  auto wide = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 11);
  EXPECT_EQ(wide->EchtFensterB, 910);
}

TEST_F(StaffWindowTest, AccidentalsInForceFollowTheKey) {
  struct Case {
    int key, step, clef, value;
  };
  const Case cases[] = {
      {2, 7, 0, 1},  {2, 8, 0, 0},  {2, 5, 1, 1},                   // D: C4 sharp, D4 not, bass C2 sharp
      {7, 3, 0, 1},  {7, 10, 0, 1}, {7, 17, 0, 1}, {7, 24, 0, 1},   // G: every treble F
      {7, 1, 1, 1},  {7, 8, 1, 1},  {7, 15, 1, 1}, {7, 22, 1, 1},   // and every bass F
      {7, 11, 0, 0}, {7, 9, 1, 0},
      {5, 6, 0, 2},  {5, 11, 1, 2}, {5, 7, 0, 0},                    // F: H flat
      {8, 8, 0, 2},  {8, 9, 0, 2},  {8, 12, 0, 2}, {8, 13, 0, 2}, {8, 10, 0, 0},  // A flat
      // The steps at the ends of both clefs are reset too.
      {8, 29, 0, 2}, {8, 30, 0, 2}, {8, -1, 1, 2}, {2, -2, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " step " << c.step << " clef " << c.clef);
    auto w = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 3, c.key);
    w->SetzeVersetzung(c.step, c.clef, 3);
    w->ResetVersetzungen();
    EXPECT_EQ(w->FrageVersetzung(c.step, c.clef), c.value);
  }
}

TEST_F(StaffWindowTest, WritePositionAdvances) {
  struct Case {
    int length, narrow;
    float advance;
  };
  const Case cases[] = {{8, 0, 200}, {4, 0, 140}, {2, 0, 100}, {1, 0, 70}, {1, 1, 52.5f}, {8, 1, 150}, {3, 0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " narrow " << c.narrow);
    auto w = NotenFenster::CreateIt(10, 10, 700, 100, 1.0f, 1, 0);
    AktTaktPosition = 2;
    w->AddChromaNote(22, c.length, 1, c.narrow);
    EXPECT_FLOAT_EQ(w->SchreibX, 30 + c.advance);
    EXPECT_EQ(w->Liste.back()->X, 30);
  }
  // A bar begins 30 units further on; without advance the position stays.
  auto w = NotenFenster::CreateIt(10, 10, 700, 100, 1.0f, 1, 0);
  AktTaktPosition = 0;
  w->AddChromaNote(22, 2, 0, 0);
  EXPECT_EQ(w->Liste.back()->X, 60);
  EXPECT_FLOAT_EQ(w->SchreibX, 60);
  // Learn and see writes at the right end.
  Arbeitsschritt = 1;
  w->ResetAll();
  EXPECT_FLOAT_EQ(w->SchreibX, 900);
}

namespace {

std::shared_ptr<NotenFenster> SingleNotes(std::initializer_list<float> xs, float schreibX) {
  auto w = NotenFenster::CreateIt(50, 10, 150, 110, 1.5f, 1, 0);
  for (float x : xs) {
    auto n = std::make_shared<Note>();
    n->CreateMe(22, 2, 0, w.get(), 2);
    n->X = x;
    w->AddMultiChroma(n);
  }
  w->SchreibX = schreibX;
  return w;
}

}  // namespace

TEST_F(StaffWindowTest, ScrollingFront) {
  Methode = 1;
  struct Case {
    float firstX;
    int fast;
    float schreibX, movedBy;
    int room;
  };
  const Case cases[] = {
      {170, 1, 200, 32, 1},     // a fifth of the distance
      {14, 1, 200, 0, 1},       // 4 div 5 is 0
      {110, 0, 200, 2, 1},      // glide: 2 %
      {13, 0, 200, 0, 1},       // 0.06 is below 0.1
      {170, 1, 280, 32, 0},     // room is judged before the move
      {170, 1, 259.9f, 32, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstX << " fast " << c.fast << " at " << c.schreibX);
    auto w = SingleNotes({c.firstX, c.firstX + 110}, c.schreibX);
    EXPECT_EQ(w->ScrollIt(NotenFenster::VORNE, c.fast), c.room);
    EXPECT_FLOAT_EQ(w->Liste.front()->X, c.firstX - c.movedBy);
    EXPECT_FLOAT_EQ(w->SchreibX, c.schreibX - c.movedBy);
  }
  // Scrolling notes hold the first open note at HeuteFirstX + 20.
  Methode = 2;
  auto w = SingleNotes({170}, 200);
  w->HeuteFirstX = 50;
  w->ScrollIt(NotenFenster::VORNE, 0);
  EXPECT_FLOAT_EQ(w->Liste.front()->X, 170 - 100 * 0.02f);
}

TEST_F(StaffWindowTest, NotesLeavingTheLeftEdgeAreDropped) {
  Methode = 1;
  // The first open note stands at 15 (distance 5: a step of 1).
  auto w = SingleNotes({0.5f, 1.0f, 15}, 200);
  w->Liste[0]->Aktiv = 0;
  w->Liste[1]->Aktiv = 0;
  w->ScrollIt(NotenFenster::VORNE, 1);
  ASSERT_EQ(w->Liste.size(), 2u);
  EXPECT_FLOAT_EQ(w->Liste[0]->X, 0);   // exactly 0 stays
  EXPECT_FLOAT_EQ(w->Liste[1]->X, 14);
  EXPECT_EQ(w->ScrollIt(NotenFenster::VORNE, 1), 1);  // empty windows have room as well
  w->Liste.clear();
  EXPECT_EQ(w->ScrollIt(NotenFenster::VORNE, 1), 1);
}

TEST_F(StaffWindowTest, NoOpenNoteStillGivesRoom) {
  // Every fed note answered while the write position is past the edge:
  // nothing scrolls, yet the feed must go on.
  Methode = 1;
  auto w = SingleNotes({10, 120}, 300);
  for (auto& n : w->Liste) n->Aktiv = 0;
  EXPECT_EQ(w->ScrollIt(NotenFenster::VORNE, 1), 1);
  EXPECT_FLOAT_EQ(w->SchreibX, 300);
  // With an open note past the edge the window is full.
  w->Liste.back()->Aktiv = 1;
  EXPECT_EQ(w->ScrollIt(NotenFenster::VORNE, 1), 0);
}

TEST_F(StaffWindowTest, ScrollingBack) {
  auto w = SingleNotes({100, 300}, 1000);
  w->Scale = 1.0f;
  w->FensterB = 950;
  EXPECT_EQ(w->ScrollIt(NotenFenster::HINTEN, 0), 0);
  EXPECT_FLOAT_EQ(w->Liste.front()->X, 100 - 60 * 0.02f);
  // Fast: the first note jumps to 0 (to 20 when it is alone).
  auto one = SingleNotes({100}, 1000);
  one->ScrollIt(NotenFenster::HINTEN, 1);
  EXPECT_FLOAT_EQ(one->Liste.front()->X, 20);
  EXPECT_EQ(one->ScrollIt(7, 1), 0);
}

TEST_F(StaffWindowTest, SpreadingEvenly) {
  auto empty = NotenFenster::CreateIt(1, 300, 750, 60, 0.4f, 3, 0);
  empty->SpreizeAlle();  // nothing to spread, nothing divided by zero
  EXPECT_TRUE(empty->Liste.empty());

  auto w = NotenFenster::CreateIt(1, 300, 750, 60, 0.4f, 3, 0);
  AktTaktPosition = 2;
  for (int code : {22, 25, 122, 28}) w->AddChromaNote(code, 2, 1, 1);
  const float m = w->Liste.back()->X;
  w->SpreizeAlle();
  const float gap = (750 - (m + 90) * 0.4f) / (3 * 0.4f);
  EXPECT_FLOAT_EQ(w->Liste[0]->X, 30);
  EXPECT_FLOAT_EQ(w->Liste[1]->X, 75 + gap);
  EXPECT_FLOAT_EQ(w->Liste[2]->X, 120);          // the first bass note stays
  EXPECT_FLOAT_EQ(w->Liste[3]->X, 165 + 2 * gap);
}
