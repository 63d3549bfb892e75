// The summary staffs of step 20: how the chosen notes are laid out, that
// they fit the canvas, that their accidentals follow the assistant's key
// and that building them leaves the exercise's state as it was.
#include <gtest/gtest.h>

#include "AssiTestUtil.h"
#include "exercise/Note.h"
#include "exercise/RunState.h"
#include "lessons/AssiUebersicht.h"
#include "platform/draw/Draw.h"

using namespace assitest;

namespace {

// Canvas size of the summary in pixels; the fit test keeps each window 5 pixels inside it, and
// Bild reads exactly this many pixels.
constexpr int kCanvasB = 790, kCanvasH = 380;

// Codes index AssiNoten directly, so clearing it first leaves exactly the listed codes chosen.
void Waehle(const std::vector<int>& codes) {
  AssiNoten.fill(0);
  for (int c : codes) AssiNoten[c] = 1;
}

// Each note's ChromaEcht in window order, so a window's content can be compared with the codes
// that were chosen.
std::vector<int> Codes(const std::shared_ptr<NotenFenster>& w) {
  std::vector<int> out;
  for (const auto& n : w->Liste) out.push_back(n->ChromaEcht);
  return out;
}

TEST(AssiNotenLayout, NotesDecideWindowsAndSpacing) {
  struct Fall {
    int treble, bass;
    int systeme, n, halb, breite;
    bool zwei;
  };
  // In each row, N is the larger of the treble and bass counts and Halb is N / 2 rounded down. For
  // example, 55 gives 27 and 35 gives 17. Zwei tells whether two windows are used: 62 treble notes
  // use two at width 58, while 28 treble and 2 bass share one grand staff (3 systems) at width 70.
  const Fall faelle[] = {
      {62, 0, 1, 62, 31, 58, true},  {55, 0, 1, 55, 27, 70, true},  {0, 45, 2, 45, 22, 80, true},
      {35, 35, 3, 35, 17, 100, true}, {28, 2, 3, 28, 14, 70, false}, {22, 0, 1, 22, 11, 100, false},
      {10, 3, 3, 10, 5, 120, false},  {0, 0, 1, 0, 0, 120, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.treble) + " treble, " + std::to_string(f.bass) + " bass");
    const AssiLayout l = AssiNotenLayout(f.treble, f.bass);
    EXPECT_EQ(l.Systeme, f.systeme);
    EXPECT_EQ(l.N, f.n);
    EXPECT_EQ(l.Halb, f.halb);
    EXPECT_EQ(l.NotenBreit, f.breite);
    EXPECT_EQ(l.Zwei, f.zwei);
    // A layout with a single window always puts its staff at y 125.
    if (!f.zwei) EXPECT_EQ(l.ObenY, 125);
  }
}

TEST(AssiUebersicht, TheStaffsFitTheCanvasBelowTheTitle) {
  struct Fall {
    const char* name;
    int treble, bass, key;
  };
  const Fall faelle[] = {{"one treble staff", 10, 0, 0},
                         {"one grand staff", 10, 3, 11},
                         {"two treble staffs", 40, 0, 4},
                         {"two bass staffs", 0, 40, 1},
                         {"two grand staffs in a key of seven sharps", 40, 40, 11}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    AssiTonart = f.key;
    AssiNoten.fill(0);
    // Every second code is chosen. For example, 40 treble notes give codes 1, 3, … 79, and 40 bass
    // notes give 101 … 179.
    for (int i = 0; i < f.treble; ++i) AssiNoten[1 + i * 2] = 1;
    for (int i = 0; i < f.bass; ++i) AssiNoten[101 + i * 2] = 1;
    LA::BuildAssiNoten();
    // WahlNoten_B is null whenever all notes fit in one window.
    for (const auto& w : {LA::WahlNoten_A, LA::WahlNoten_B}) {
      if (!w) continue;
      EXPECT_GE(w->FensterX, 5);
      EXPECT_LE(w->FensterX + w->EchtFensterB, kCanvasB - 5);
      EXPECT_GE(w->FensterY, 44) << "below the title line";
      EXPECT_LE(w->FensterY + w->FensterH, kCanvasH - 5);
      EXPECT_EQ(w->MitGruen, 0);
      EXPECT_EQ(w->MitPausen, 0);
    }
    // A second window must start below the bottom of the first.
    if (LA::WahlNoten_B) EXPECT_GE(LA::WahlNoten_B->FensterY, LA::WahlNoten_A->FensterY + LA::WahlNoten_A->FensterH);
  }
}

TEST(AssiUebersicht, SixtyTwoTrebleNotesSplitIntoTheLowestAndTheRest) {
  std::vector<int> codes;
  for (int c = 0; c < 62; ++c) codes.push_back(c + 1);
  Waehle(codes);
  LA::BuildAssiNoten();
  ASSERT_TRUE(LA::WahlNoten_B);
  EXPECT_EQ(LA::WahlNoten_A->NotenBreit, 58);
  // The 31 lowest codes (Halb for 62) fill window A, and the rest fill window B.
  EXPECT_EQ(Codes(LA::WahlNoten_A), std::vector<int>(codes.begin(), codes.begin() + 31));
  EXPECT_EQ(Codes(LA::WahlNoten_B), std::vector<int>(codes.begin() + 31, codes.end()));
}

TEST(AssiUebersicht, TenTrebleAndThreeBassNotesShareOneGrandStaff) {
  Waehle({122, 125, 128, 22, 25, 28, 29, 31, 34, 37, 40, 43, 46});
  LA::BuildAssiNoten();
  EXPECT_FALSE(LA::WahlNoten_B);
  EXPECT_EQ(LA::WahlNoten_A->Systeme, 3);
  EXPECT_EQ(LA::WahlNoten_A->NotenBreit, 120);
  EXPECT_EQ(LA::WahlNoten_A->FensterY, 125);
  // The list keeps the bass codes first, in the order they were given, followed by the treble
  // codes.
  EXPECT_EQ(Codes(LA::WahlNoten_A), (std::vector<int>{122, 125, 128, 22, 25, 28, 29, 31, 34, 37, 40, 43, 46}));
  // The treble notes start again at the left, above the bass notes.
  EXPECT_FLOAT_EQ(LA::WahlNoten_A->Liste[0]->X, LA::WahlNoten_A->Liste[3]->X);
}

// This passes if drawing an empty window completes without failing.
TEST(AssiUebersicht, NoNotesChosenStillBuildsAndDraws) {
  Waehle({});
  LA::BuildAssiNoten();
  ASSERT_TRUE(LA::WahlNoten_A);
  EXPECT_TRUE(LA::WahlNoten_A->Liste.empty());
  SetGraphics(CreateOffscreenGraphics(kCanvasB, kCanvasH));
  LA::DrawAssiNoten();
}

TEST(AssiUebersicht, AccidentalsFollowTheAssistantsKey) {
  struct Fall {
    const char* name;
    int key, code, accidental;  // printed: 0 none, 1 sharp, 2 flat, 3 natural
  };
  // An accidental is printed only when the key signature does not already give it. For example, F
  // sharp (32) in D major (key 2) prints none, while F (31) in D major needs a natural (3).
  const Fall faelle[] = {
      {"F in C major", 0, 31, 0},        {"F sharp in C major", 0, 32, 1}, {"F sharp in D major", 2, 32, 0},
      {"F in D major", 2, 31, 3},        {"B flat in F major", 5, 39, 0},  {"C sharp in D major", 2, 23, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    AssiTonart = f.key;
    Waehle({f.code});
    LA::BuildAssiNoten();
    ASSERT_EQ(LA::WahlNoten_A->Liste.size(), 1u);
    EXPECT_EQ(LA::WahlNoten_A->Liste[0]->VorZeichen, f.accidental);
    EXPECT_EQ(LA::WahlNoten_A->Tonart, f.key);
  }
}

TEST(AssiUebersicht, BuildingStartsFromAKnownStateAndGivesItBack) {
  // These globals shape the build, so they are set to awkward values here and restored at the end.
  const int arbeit = Arbeitsschritt, takt = AktTaktPosition;
  const Text head = NotenFenster::HeadLine;
  Arbeitsschritt = 1;  // learn and see would start the notes far right
  AktTaktPosition = 0;  // and a bar position 0 would open a bar before each
  NotenFenster::HeadLine = "Exercise headline";
  AssiTonart = 0;
  Waehle({22, 25, 28, 29, 31});
  LA::BuildAssiNoten();
  for (const auto& n : LA::WahlNoten_A->Liste) {
    EXPECT_NE(n->TaktPos, 0);
    // X is compared in unscaled units, so it is checked against FensterB divided by Scale.
    EXPECT_LT(n->X, LA::WahlNoten_A->FensterB / LA::WahlNoten_A->Scale);
  }
  EXPECT_LT(LA::WahlNoten_A->Liste.front()->X, 100);
  EXPECT_EQ(Arbeitsschritt, 1);
  EXPECT_EQ(AktTaktPosition, 0);
  EXPECT_EQ(NotenFenster::HeadLine, Text("Exercise headline"));
  Arbeitsschritt = arbeit;
  AktTaktPosition = takt;
  NotenFenster::HeadLine = head;
}

// The pixels of the summary as drawn.
std::vector<uint32_t> Bild() {
  // Each call starts from a fresh offscreen image on canvas 2 with a fixed background, so two
  // drawings can be compared pixel by pixel.
  SetGraphics(CreateOffscreenGraphics(kCanvasB, kCanvasH));
  Note::SwitchCanvas(2);
  SetClsColor(255, 245, 235);
  Cls();
  LA::DrawAssiNoten();
  std::vector<uint32_t> px;
  for (int y = 0; y < kCanvasH; ++y)
    for (int x = 0; x < kCanvasB; ++x) px.push_back(ReadPixel(x, y));
  return px;
}

TEST(AssiUebersicht, AGrandStaffSummaryShowsNoRestsOverTheOtherStaffsNotes) {
  Waehle({122, 125, 128, 131, 22, 25, 28, 31, 34});
  LA::BuildAssiNoten();
  ASSERT_EQ(LA::WahlNoten_A->Systeme, 3);
  // The drawing without rests must differ from the one with rests, and a redraw after resetting
  // MitPausen must match the first. This shows the flag alone decides the rests and drawing leaves
  // nothing behind.
  const auto ohne = Bild();
  LA::WahlNoten_A->MitPausen = 1;
  const auto mit = Bild();
  LA::WahlNoten_A->MitPausen = 0;
  EXPECT_NE(ohne, mit) << "the rests would have shown";
  EXPECT_EQ(Bild(), ohne);
}

}  // namespace
