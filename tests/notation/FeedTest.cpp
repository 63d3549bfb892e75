#include "NotationFixture.h"

#include <cstdlib>

#include "settings/IniClass.h"

using FeedTest = NotationTest;

TEST_F(FeedTest, ResetBuildsTheStaffOfTheMethod) {
  struct Case {
    int methode, schritt, x, width, notenBreit, gruen;
    float scale;
  };
  const Case cases[] = {
      {1, 2, 50, 150, 110, 1, 1.5f},
      {2, 2, 10, 700, 70, 1, 1.0f},
      {2, 1, 10, 950, 70, 1, 1.0f},
      {4, 2, 10, 1000, 90, 0, 1.0f},
  };
  // A window wide enough for every staff beside the score panel.
  const int breite = MainWindowWidth;
  MainWindowWidth = 1600;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.methode << " step " << c.schritt);
    MakeLesson("22|25|28", 3, 7);
    SpielFenster::CreateIt(10, 10);
    Methode = c.methode;
    Arbeitsschritt = c.schritt;
    SpielFenster::Reset();
    const auto& h = *SpielFenster::Haupt;
    EXPECT_EQ(h.FensterX, c.x);
    EXPECT_EQ(h.FensterB, c.width);
    EXPECT_EQ(h.NotenBreit, c.notenBreit);
    EXPECT_FLOAT_EQ(h.Scale, c.scale);
    EXPECT_EQ(h.MitGruen, c.gruen);
    EXPECT_EQ(h.Systeme, 3);
    EXPECT_EQ(h.Tonart, 7);
    EXPECT_EQ(h.HeuteFirstX, 50);
  }
  MainWindowWidth = breite;
  // Dictation keeps the staff; a lesson with accidentals holds the first
  // note further right.
  auto before = SpielFenster::Haupt;
  MakeLesson("22|23", 1);
  Methode = 3;
  SpielFenster::Reset();
  EXPECT_EQ(SpielFenster::Haupt, before);
  EXPECT_EQ(SpielFenster::Haupt->HeuteFirstX, 300);
}

TEST_F(FeedTest, RunStartClearsTheLastMiss) {
  MakeLesson("22|25|28", 1);
  SpielFenster::CreateIt(10, 10);
  Methode = 1;
  LetzterFehler = 1;  // an examination lost on its last life
  Lektion::WordDone = 5;
  EingabeWort = "AB";
  SpielFenster::Reset();
  EXPECT_EQ(LetzterFehler, 0);
  EXPECT_EQ(Lektion::WordDone, 0);
  EXPECT_TRUE(EingabeWort.Empty());
}

TEST_F(FeedTest, MouseTimeIsReadAndClamped) {
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {{"250", 250}, {"", 0}, {"99999999", 1000}, {"-40", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    IniClass::Schreiben("", "Allgemein", "User", "Anna");
    IniClass::Schreiben("", "Anna", "MausZeit", c.value);
    SpielFenster::CreateIt(10, 10);
    EXPECT_EQ(SpielFenster::MausZeit, c.expected);
  }
  EXPECT_EQ(SpielFenster::Haupt->Systeme, 3);
  EXPECT_EQ(SpielFenster::Haupt->NotenBreit, 300);
}

TEST_F(FeedTest, SingleNotesFeedOneNoteWhileThereIsRoom) {
  MakeLesson("22|25|28|29", 1);
  SpielFenster::CreateIt(10, 10);
  Methode = 1;
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  SpielFenster::AddNeueZufallNoten();
  ASSERT_EQ(h.Liste.size(), 1u);
  const int lang = h.Liste[0]->Lang;  // "NoteLang" is 4|2 by default
  EXPECT_TRUE(lang == 2 || lang == 4) << lang;
  // The write position at 110 + 150: no feed this frame.
  h.SchreibX = 260;
  EXPECT_EQ(h.ScrollIt(NotenFenster::VORNE, 1), 0);
  // An odd bar position always gives an eighth, the second of a pair.
  TaktPosition = 3;
  Lektion::VorherigeWarAchtel = 1;
  SpielFenster::AddNeueZufallNoten();
  EXPECT_EQ(h.Liste.back()->Lang, 1);
  EXPECT_EQ(h.Liste.back()->TaktPos, 3);
  EXPECT_EQ(TaktPosition, 4);
  EXPECT_EQ(Lektion::VorherigeWarAchtel, 0);
}

TEST_F(FeedTest, GuessWordGapBecomesABassRestOnABassStaff) {
  MakeLesson("122|125", 2);
  SpielFenster::CreateIt(10, 10);
  Methode = 4;
  SpielFenster::Reset();
  Lektion::WordDone = 1;
  Lektion::AktWort = "95|122";
  SpielFenster::AddNeueZufallNoten();
  SpielFenster::AddNeueZufallNoten();
  const auto& l = SpielFenster::Haupt->Liste;
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->ChromaEcht, 195);
  EXPECT_EQ(l[0]->System, 1);
  EXPECT_EQ(l[0]->Aktiv, 0);  // a rest waits for no answer
  EXPECT_EQ(l[1]->ChromaEcht, 122);
  // The word is out: nothing more is fed.
  SpielFenster::AddNeueZufallNoten();
  EXPECT_EQ(l.size(), 2u);
}

TEST_F(FeedTest, StaffNeverFreezesWhenEveryNoteIsAnswered) {
  MakeLesson("22|25|28|29", 1);
  SpielFenster::CreateIt(10, 10);
  Methode = 1;
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  h.SchreibX = 400;  // played ahead: the write position is past the edge
  for (int frame = 0; frame < 3; ++frame) {
    for (auto& n : h.Liste) n->Aktiv = 0;
    if (h.ScrollIt(NotenFenster::VORNE, 1) == 1) SpielFenster::AddNeueZufallNoten();
  }
  ASSERT_FALSE(h.Liste.empty());
  // Once a fresh note is open the staff scrolls it into place.
  const float x = h.ErsteOffene()->X;
  h.ScrollIt(NotenFenster::VORNE, 1);
  EXPECT_LT(h.ErsteOffene()->X, x);
}

namespace {

int Abs(int v) { return v < 0 ? -v : v; }

}  // namespace

TEST_F(FeedTest, TwoHandBars) {
  // Treble C4 to C5 and bass C2 to C3, all white keys.
  auto l = MakeLesson("22|25|28|31|34|37|40|43|122|125|128|131|134|137|140|143", 3);
  l->AlsZweiHand = 1;
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2|1");
  SpielFenster::CreateIt(10, 10);
  Methode = 2;
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  int thirdsOrSixths = 0, bassNotes = 0;
  for (int seed = 0; seed < 60; ++seed) {
    generator_.seed(seed);
    h.Liste.clear();
    h.SchreibX = 30;
    SpielFenster::AddNeueZufallNoten();
    ASSERT_FALSE(h.Liste.empty());
    const int start = 60;
    EXPECT_EQ(h.Liste.front()->X, start);
    int trebleLen = 0, bassLen = 0;
    for (size_t i = 0; i < h.Liste.size(); ++i) {
      const auto& n = *h.Liste[i];
      (n.System == 0 ? trebleLen : bassLen) += n.Lang;
      if (i > 0) {
        const auto& prev = *h.Liste[i - 1];
        ASSERT_LE(prev.TaktPos, n.TaktPos);
        if (prev.TaktPos == n.TaktPos) {
          EXPECT_EQ(prev.X, n.X);                          // one column per position
          EXPECT_LT(prev.System, n.System);                // treble before bass
        } else {
          const int d = n.TaktPos - prev.TaktPos;
          const float f = d == 1 ? 0.7f : d == 2 ? 1.0f : d == 4 ? 1.4f : d == 8 ? 2.0f : 1.0f;
          EXPECT_EQ(n.X, static_cast<int>(prev.X + 70 * f));
        }
      }
      if (n.System == 1 && n.TaktPos % 2 == 0) {
        ++bassNotes;
        const int treble = SpielFenster::SucheViolinMidi(h.Liste, n.TaktPos);
        const int d = Abs(n.EchtMidi % 12 - treble % 12);
        if (n.EchtMidi <= treble && (d == 3 || d == 4 || d == 8 || d == 9)) ++thirdsOrSixths;
      }
    }
    EXPECT_EQ(trebleLen, 8);
    EXPECT_EQ(bassLen, 8);
    const int rest = 8 - h.Liste.back()->TaktPos;
    const float g = rest == 8 ? 2.0f : rest == 4 ? 1.4f : 1.0f;
    EXPECT_FLOAT_EQ(h.SchreibX, h.Liste.back()->X + 70 * g);
    EXPECT_EQ(TaktPosition, 0);
  }
  // The escape after many rejections aside, the bass keeps the rule.
  EXPECT_GE(thirdsOrSixths * 10, bassNotes * 9);
}

TEST_F(FeedTest, TwoHandLessonWithoutBassNotesEnds) {
  auto l = MakeLesson("22|25|28", 1);
  l->AlsZweiHand = 1;
  SpielFenster::CreateIt(10, 10);
  Methode = 2;
  SpielFenster::Reset();
  SpielFenster::AddNeueZufallNoten();  // must return
  EXPECT_FALSE(SpielFenster::Haupt->Liste.empty());
  EXPECT_EQ(TaktPosition, 0);
}

TEST_F(FeedTest, DraggingTheStaff) {
  SpielFenster::CreateIt(10, 10);
  Methode = 1;
  auto& h = *SpielFenster::Haupt;
  h.FensterX = 100;
  h.FensterY = 100;
  MausLinks = 1;
  MausX = 150;
  MausY = 150;  // 50 below the top edge: outside the strip
  SpielFenster::CheckMaus();
  EXPECT_EQ(ZiehModus, 0);
  MausY = 149;
  SpielFenster::CheckMaus();
  EXPECT_EQ(ZiehModus, 6);
  MausX = 50;
  MausY = 40;  // far up and left
  SpielFenster::CheckMaus();
  EXPECT_EQ(h.FensterX, 10);
  EXPECT_EQ(h.FensterY, 10);
  MausX = 5000;
  MausY = 5000;
  SpielFenster::CheckMaus();
  EXPECT_EQ(h.FensterX, MainWindowWidth - 10);
  EXPECT_EQ(h.FensterY, MainWindowHeight - 10);
  // No method: no drag starts.
  ZiehModus = 0;
  Methode = 0;
  h.FensterX = h.FensterY = 100;
  MausX = MausY = 120;
  SpielFenster::CheckMaus();
  EXPECT_EQ(ZiehModus, 0);
}

TEST_F(FeedTest, GuessWordsWithNoWordFeedNothing) {
  MakeLesson("22|25", 1);
  SpielFenster::CreateIt(10, 10);
  Methode = 4;
  SpielFenster::Reset();
  Worte::LektionsListe.clear();
  for (int frame = 0; frame < 5; ++frame) SpielFenster::AddNeueZufallNoten();
  EXPECT_TRUE(SpielFenster::Haupt->Liste.empty());
}

TEST_F(FeedTest, GuessWordsWithWholeNotesOnlyDoNotHang) {
  // The gap letter takes a quarter; a whole note can no longer fit the bar.
  IniClass::Schreiben("", "Allgemein", "NoteLang", "8");
  MakeLesson("22|25", 1);
  SpielFenster::CreateIt(10, 10);
  Methode = 4;
  SpielFenster::Reset();
  Lektion::WordDone = 1;
  Lektion::AktWort = "95|22|25|22";
  for (int i = 0; i < 4; ++i) SpielFenster::AddNeueZufallNoten();
  const auto& l = SpielFenster::Haupt->Liste;
  ASSERT_EQ(l.size(), 4u);
  int eighths = 0;
  for (const auto& n : l) {
    EXPECT_EQ(n->TaktPos, eighths % 8);
    eighths += n->Lang;
  }
}

TEST_F(FeedTest, AWordBeginningWithAGapKeepsItsRestInView) {
  MakeLesson("22|25", 1);
  SpielFenster::CreateIt(10, 10);
  Methode = 4;
  SpielFenster::Reset();
  Lektion::WordDone = 1;
  Lektion::AktWort = "95|22|25";
  auto& h = *SpielFenster::Haupt;
  for (int frame = 0; frame < 600; ++frame)
    if (h.ScrollIt(NotenFenster::VORNE, 0) == 1) SpielFenster::AddNeueZufallNoten();
  ASSERT_EQ(h.Liste.size(), 3u);
  EXPECT_EQ(h.Liste[0]->ChromaEcht, 95);
  EXPECT_NEAR(h.Liste[0]->X, 10, 6);  // the glide stops a few units short
}

// In a narrower window the staff ends where the column of the score panel
// and the info box begins (the window's width less 300), so that neither
// is ever hidden, in learn and see too.
TEST_F(FeedTest, TheStaffLeavesTheScorePanelFree) {
  struct Case {
    int fenster, methode, schritt, key;
    int width;  // the note area
  };
  const Case cases[] = {
      {1120, 2, 2, 0, 700},   // just fits: the staff ends at the panel
      {1120, 2, 2, 11, 600},  // five sharps widen the front of the staff
      {1120, 2, 3, 5, 680},   {1120, 4, 2, 0, 700},  {1120, 2, 1, 0, 700}, {1120, 2, 1, 11, 600},
      {990, 2, 2, 0, 570},    {990, 2, 2, 1, 470},   {990, 4, 2, 0, 570},  {990, 2, 1, 0, 570},
      {990, 1, 2, 11, 150},   {1120, 1, 2, 0, 150},  {1600, 4, 2, 11, 1000},
  };
  const int breite = MainWindowWidth;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fenster << " px, method " << c.methode << " step " << c.schritt << " key "
                                    << c.key);
    MainWindowWidth = c.fenster;
    MakeLesson("22|25|28", 1, c.key);
    SpielFenster::CreateIt(10, 10);
    Methode = c.methode;
    Arbeitsschritt = c.schritt;
    SpielFenster::Reset();
    const auto& h = *SpielFenster::Haupt;
    EXPECT_EQ(h.FensterB, c.width);
    EXPECT_LE(h.FensterX + h.EchtFensterB, c.fenster - 300);
  }
  MainWindowWidth = breite;
}
