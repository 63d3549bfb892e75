// The staff drawn by the real drawing layer on an offscreen target, saved
// as PNG for a look, and probed where the symbols must be.
#include <filesystem>

#include "NotationFixture.h"
#include "TestSprites.h"
#include "exercise/CanvasResources.h"
#include "platform/draw/Draw.h"
#include "platform/stream/Stream.h"
#include "settings/IniClass.h"

namespace {

// The images of the archive when it has them, else the stand-ins.
void ProvideSheets(const std::string& dataDir) {
  RegisterEmbeddedArchive();
  for (const char* name : {"Noten.png", "Balken.png"}) {
    const Text target = Text(dataDir) + name;
    if (CopyFile(Text(kArchivePrefix) + name, target)) continue;
    const bool ok = std::string(name) == "Noten.png" ? WriteTestNoten(target.Utf8()) : WriteTestBalken(target.Utf8());
    ASSERT_TRUE(ok);
  }
}

}  // namespace

class StaffDrawTest : public NotationTest {
 protected:
  void SetUp() override {
    NotationTest::SetUp();
    ProvideSheets(home_.File("data/"));
    Note::StartUp();
    ASSERT_NE(Note::NotenBild_MAIN, nullptr);
    ASSERT_NE(Note::BalkenBild, nullptr);
    AktCanvas = -1;
    Note::SwitchCanvas(1);
    graphics_ = CreateOffscreenGraphics(1120, 700);
    SetGraphics(graphics_);
    SetClsColor(70, 90, 110);
    Cls();
  }
  void TearDown() override {
    SetGraphics(nullptr);
    NotationTest::TearDown();
  }

  void Save(const char* name) {
    SaveGraphicsPng(Text(TV_BUILD_ROOT "/") + name);
  }
  static bool Dark(int x, int y) {
    const uint32_t p = ReadPixel(x, y);
    return ((p >> 16) & 255) < 100 && ((p >> 8) & 255) < 100 && (p & 255) < 100;
  }
  static bool Paper(int x, int y) { return (ReadPixel(x, y) & 0xffffff) == 0xfff5eb; }
  // Something dark in the box (both ends included).
  static bool AnyDark(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (Dark(x, y)) return true;
    return false;
  }

  // Adds a note at a bar position to the exercise staff.
  static void Add(int code, int length, int barPos) {
    AktTaktPosition = barPos;
    SpielFenster::Haupt->AddChromaNote(code, length, 1, 0);
  }

  Graphics graphics_;
};

TEST_F(StaffDrawTest, TrebleStaffInGMajor) {
  Methode = 2;
  MakeLesson("31|32|34", 1, 7);
  SpielFenster::Haupt = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 7);
  SpielFenster::Haupt->MitSchatten = 0;
  SpielFenster::Haupt->HeuteFirstX = 50;
  Add(34, 2, 0);  // G4
  Add(32, 2, 2);  // F sharp: the key gives it
  Add(31, 2, 4);  // F: a natural
  Add(37, 2, 6);  // A4
  Add(46, 1, 0);  // D5 and E5: a beamed pair, stems down
  Add(49, 1, 1);
  Add(22, 2, 2);  // C4 on a ledger line
  Add(40, 4, 4);  // H4 half note
  SpielFenster::Haupt->Draw();
  Save("notation-g-major.png");

  const auto& l = SpielFenster::Haupt->Liste;
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[1]->VorZeichen, 0);
  EXPECT_EQ(l[2]->VorZeichen, 3);
  // Staff origin (30, 50); note area from 140; line of step s at 290 - 10 s.
  const int n0 = 140, top = 50;
  for (int y : {120, 140, 160, 180, 200}) EXPECT_TRUE(Dark(700, y)) << y;
  EXPECT_TRUE(Paper(700, 130));
  EXPECT_TRUE(Paper(700, 210));
  // One sharp, on the top line, right of the clef.
  EXPECT_TRUE(Dark(30 + 60 + 5, top + 60));
  EXPECT_FALSE(Dark(30 + 80 + 5, top + 60));
  // Heads on their steps.
  auto head = [&](const Note& n) { return Dark(n0 + static_cast<int>(n.X) + 12, 290 - 10 * n.Y); };
  for (const auto& n : l) EXPECT_TRUE(head(*n)) << n->ChromaEcht;
  // The natural before F, nothing before F sharp.
  // (between the lines at 180 and 200, left of the head)
  const int natX = n0 + static_cast<int>(l[2]->X), sharpX = n0 + static_cast<int>(l[1]->X);
  EXPECT_TRUE(AnyDark(natX - 20, 182, natX - 3, 198));
  EXPECT_FALSE(AnyDark(sharpX - 20, 182, sharpX - 3, 198));
  // C4's ledger line reaches left of the head.
  EXPECT_TRUE(Dark(n0 + static_cast<int>(l[6]->X) - 6, 220));
  EXPECT_TRUE(Paper(n0 + static_cast<int>(l[6]->X) - 6, 230));
  // A bar line 35 units before the second bar, none before the first.
  EXPECT_TRUE(Dark(n0 + static_cast<int>(l[4]->X) - 35, 150));
  EXPECT_FALSE(Dark(n0 + static_cast<int>(l[0]->X) - 35, 150));
  // The green band where the first open note is expected.
  const uint32_t band = ReadPixel(n0 + 45, 30);
  EXPECT_EQ(band & 0xffffff, 0xc8f0c8u);
}

TEST_F(StaffDrawTest, GrandStaffWithLedgerLines) {
  Methode = 2;
  MakeLesson("58|64|22|16|122|164", 3, 2);
  SpielFenster::Haupt = NotenFenster::CreateIt(10, 5, 700, 55, 1.5f, 3, 2);
  auto& h = *SpielFenster::Haupt;
  h.MitSchatten = 0;
  h.HeuteFirstX = 50;
  ASSERT_EQ(h.FensterH, 690);
  Add(58, 2, 0);   // A5: one ledger line above
  Add(64, 2, 2);   // C6: two
  Add(22, 2, 4);   // C4: one below
  Add(16, 2, 6);   // A3 in the treble clef: two below
  Add(122, 2, 0);  // C2: two below the bass staff
  Add(164, 2, 2);  // C4 in the bass clef: one above
  h.Draw();
  Save("notation-grand-staff.png");

  const float S = 1.5f;
  const int D = 200;
  const float ox = 10 + 20, oy = 15 * S + 5;  // staff origin
  const int n0 = static_cast<int>((40 + 90) * S + 10 + 20);
  auto at = [&](float x, float y) { return std::pair<int, int>(static_cast<int>(n0 + x * S), static_cast<int>(oy + y * S)); };
  // Both staves and the brace bar.
  for (int hgt : {70, 150}) {
    EXPECT_TRUE(Dark(800, static_cast<int>(oy + hgt * S))) << hgt;
    EXPECT_TRUE(Dark(800, static_cast<int>(oy + (D + hgt) * S))) << hgt;
  }
  EXPECT_TRUE(Dark(static_cast<int>(ox - 2), static_cast<int>(oy + 250 * S)));
  // Two sharps in each staff: F on the top line, C three steps lower.
  for (int staff = 0; staff <= 1; ++staff) {
    for (int i = 0; i <= 1; ++i) {
      const float y = staff * (D + 20) + (i == 0 ? 0 : 30);
      EXPECT_TRUE(Dark(static_cast<int>(ox + (60 + 20 * i) * S + 5 * S), static_cast<int>(oy + (y + 60) * S)))
          << staff << " " << i;
    }
  }
  // Ledger lines: the line of step s at 240 - 10 s (+ D in the bass).
  struct Ledger {
    int note;
    std::vector<int> heights;
  };
  const Ledger ledgers[] = {{0, {50}}, {1, {50, 30}}, {2, {170}}, {3, {170, 190}},
                            {4, {D + 170, D + 190}}, {5, {D + 50}}};
  for (const auto& lg : ledgers) {
    const Note& n = *h.Liste[lg.note];
    for (int hgt : lg.heights) {
      auto [x, y] = at(n.X + 30, hgt);
      EXPECT_TRUE(AnyDark(x, y - 1, x, y + 1)) << n.ChromaEcht << " at " << hgt;
    }
    // and no more than those
    const int beyond = lg.heights.back() + (lg.heights.back() > lg.heights.front() ? 20 : -20);
    const int b2 = lg.heights.size() > 1 ? beyond : (lg.heights[0] < 100 || (lg.heights[0] > D && lg.heights[0] < D + 100) ? lg.heights[0] - 20 : lg.heights[0] + 20);
    auto [x, y] = at(n.X + 30, b2);
    EXPECT_FALSE(AnyDark(x, y - 1, x, y + 1)) << n.ChromaEcht << " at " << b2;
  }
  // The other staff shows a faint rest under each one-hand note.
  EXPECT_EQ(h.Liste[5]->BildNr, 6);
}

TEST_F(StaffDrawTest, KeySignaturePlacesAndNoteAreaStart) {
  struct Case {
    int key, count, kind;
  };
  for (const Case c : {Case{0, 0, 0}, Case{6, 0, 0}, Case{11, 5, 1}, Case{1, 5, 2}, Case{3, 3, 2}}) {
    SCOPED_TRACE(c.key);
    const auto row = VorzeichenFeld(c.key);
    int count = 0;
    for (int i = 0; i < 7; ++i) count += row[i];
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(row[7], 20 * c.count);
    EXPECT_EQ(row[8], c.kind);
  }
  EXPECT_EQ(VorzeichenFeld(12), VorzeichenFeld(0));
  EXPECT_EQ(VorzeichenFeld(-1), VorzeichenFeld(0));
  // C major and key 6: notes begin 90 S + 20 right of the window's edge.
  for (int key : {0, 6}) {
    Cls();
    Methode = 1;
    MakeLesson("22", 1, key);
    SpielFenster::Haupt = NotenFenster::CreateIt(50, 10, 150, 110, 1.5f, 1, key);
    SpielFenster::Haupt->MitSchatten = 0;
    SpielFenster::Haupt->Draw();
    // The green band of single notes starts 30 S before the note area.
    const int n0 = static_cast<int>(90 * 1.5f + 50 + 20);
    EXPECT_EQ(ReadPixel(n0 - 45 + 1, 200) & 0xffffff, 0xc8f0c8u) << key;
    EXPECT_NE(ReadPixel(n0 - 45 - 2, 200) & 0xffffff, 0xc8f0c8u) << key;
  }
}

TEST_F(StaffDrawTest, GuessWordsShowTheWordBelowTheStaff) {
  RegisterEmbeddedArchive();
  SchriftGross = LoadImageFont(Text(kArchivePrefix) + "arial.ttf", 80);
  SchriftKlein = LoadImageFont(Text(kArchivePrefix) + "arial.ttf", 24);
  Methode = 4;
  MakeLesson("22|25|40|95", 1);
  SpielFenster::CreateIt(10, 10);
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  h.MitSchatten = 0;
  auto wort = std::make_shared<Worte>();
  wort->EchtWort = "ACHT";
  wort->WortTeil = {"16", "1", "19", "T"};
  Worte::AktFrageWort = wort;
  Lektion::WordDone = 1;
  Lektion::AktWort = "37|22|40|95";
  for (int i = 0; i < 4; ++i) SpielFenster::AddNeueZufallNoten();
  EingabeWort = "AC";
  h.Draw();
  Save("notation-guess-words.png");
  SchriftGross = nullptr;
  SchriftKlein = nullptr;

  ASSERT_EQ(h.Liste.size(), 4u);
  EXPECT_EQ(h.Liste[3]->BildNr, 12);  // the gap letter: a quarter rest
  EXPECT_EQ(h.FensterH, 600);
  // Four underscores 80 apart, centred on W + 60 + 80 i from the note area.
  const int n0 = static_cast<int>((0 + 90) * 1.0f + 10 + 20);
  const int baseY = static_cast<int>(h.NotenY + h.FensterY) + h.FensterH + h.FensterY - 165;
  auto inked = [&](int x0, int x1, int r, int g, int b) {
    for (int y = baseY; y < baseY + 100; ++y)
      for (int x = x0; x <= x1; ++x)
        if ((ReadPixel(x, y) & 0xffffff) == static_cast<uint32_t>((r << 16) | (g << 8) | b)) return true;
    return false;
  };
  for (int i = 0; i < 4; ++i) {
    const int cx = n0 + 10 + 60 + 80 * i;
    EXPECT_TRUE(inked(cx - 5, cx + 5, 111, 111, 111)) << i;
  }
  // The plain letter T is given in light grey; the typed A and C in near-black.
  const int t = n0 + 10 + 60 + 240;
  EXPECT_TRUE(inked(t - 5, t + 5, 222, 222, 222));
  EXPECT_TRUE(inked(n0 + 70 - 5, n0 + 70 + 5, 2, 2, 2));
  EXPECT_TRUE(inked(n0 + 150 - 5, n0 + 150 + 5, 2, 2, 2));
  EXPECT_FALSE(inked(n0 + 230 - 5, n0 + 230 + 5, 2, 2, 2));
}

TEST_F(StaffDrawTest, AssistantChooserAtSmallScale) {
  Methode = 0;  // the assistant draws with no method: clipped by the window only
  auto w = NotenFenster::CreateIt(20, 300, 750, 60, 0.4f, 3, 3);
  w->MitSchatten = 0;
  AktTaktPosition = 2;
  for (int code : {24, 27, 29, 30, 33, 36, 39, 42, 124, 127, 130, 133, 136}) w->AddChromaNote(code, 2, 1, 1);
  w->SpreizeAlle();
  w->Draw();
  Save("notation-assistant.png");
  // E flat major: three flats in each staff; no accidental before E flat.
  EXPECT_EQ(w->Liste[0]->VorZeichen, 2);  // code 24: D flat
  EXPECT_EQ(w->Liste[1]->VorZeichen, 0);  // code 27: E flat, given by the key
  // The last treble note lies within the window after spreading.
  float last = 0;
  for (const auto& n : w->Liste)
    if (n->System == 0) last = n->X;
  const int n0 = static_cast<int>((60 + 90) * 0.4f + 20 + 20);
  EXPECT_LT(n0 + (last + 60) * 0.4f, 20 + w->EchtFensterB);
  EXPECT_GT(n0 + last * 0.4f, 20 + w->EchtFensterB / 2);
}

TEST_F(StaffDrawTest, LearnAndSeeNamesThePlayedNote) {
  RegisterEmbeddedArchive();
  SchriftGross = LoadImageFont(Text(kArchivePrefix) + "arial.ttf", 80);
  SchriftKlein = LoadImageFont(Text(kArchivePrefix) + "arial.ttf", 24);
  Methode = 2;
  Arbeitsschritt = 1;
  MakeLesson("31|32|34|37|122", 3, 7);
  SpielFenster::CreateIt(10, 10);
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  Lektion::AktLektion->SendeAlle();
  for (int frame = 0; frame < 120; ++frame) h.ScrollIt(NotenFenster::HINTEN, 0);
  SpielFenster::EmpfangeNote(ChromaTyp::Midi(31), 2);
  h.Draw();
  Save("notation-learn-and-see.png");
  SchriftGross = nullptr;
  SchriftKlein = nullptr;
  // In G major the overview spells F sharp without a sign and F with a natural.
  ASSERT_GE(h.Liste.size(), 6u);
  EXPECT_EQ(h.Liste[0]->VorZeichen, 3);
  EXPECT_EQ(h.Liste[1]->VorZeichen, 1);
  EXPECT_EQ(NotenFenster::NameText, ChromaTyp::Name(31));
  // The note name is drawn near-black right of the written notes.
  const int x1 = h.FensterB + h.FensterX + 100;
  bool named = false;
  for (int y = h.FensterY; y < h.FensterY + 100 && !named; ++y)
    for (int x = x1 - 60; x < x1; ++x)
      if (Dark(x, y)) named = true;
  EXPECT_TRUE(named);
}

TEST_F(StaffDrawTest, SingleNotesFrameByFrame) {
  Methode = 1;
  Arbeitsschritt = 2;
  MakeLesson("22|23|25|28|31|32|34", 3, 9);  // A major on a grand staff
  SpielFenster::CreateIt(10, 10);
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  h.MitSchatten = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Cls();
    SpielFenster::Draw();
  }
  Save("notation-single-notes.png");
  const auto first = h.ErsteOffene();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->X, 10 + (static_cast<int>(first->X) - 10) % 5);
  // Answer it: the next one comes in from the right within a few frames.
  SpielFenster::EmpfangeNote(first->EchtMidi, 1);
  for (int frame = 0; frame < 30; ++frame) {
    Cls();
    SpielFenster::Draw();
  }
  const auto next = h.ErsteOffene();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first);
  EXPECT_LT(next->X, 15);
  EXPECT_EQ(ZaehlerRichtig, 1);
  // Frame after frame the sheet keeps its size.
  EXPECT_TRUE(Paper(50 + h.EchtFensterB - 1, 40));
  EXPECT_FALSE(Paper(50 + h.EchtFensterB + 5, 40));
  // The head of the open note lies on its step in the note area.
  const float S = 1.5f;
  const int n0 = static_cast<int>((60 + 90) * S + 50 + 20);
  const float staffY = 15 * S + 10;
  const float b = 171.0f - 10 * next->Y + next->System * 200;
  EXPECT_TRUE(Dark(static_cast<int>(n0 + (next->X + 12) * S), static_cast<int>(staffY + (b + 69) * S)));
}

TEST_F(StaffDrawTest, ScrollingNotesFrameByFrame) {
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2|1");
  Methode = 2;
  Arbeitsschritt = 2;
  MakeLesson("22|25|28|31|32|34|37|40|43", 1, 7);
  SpielFenster::CreateIt(10, 10);
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  h.MitSchatten = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Cls();
    SpielFenster::Draw();
  }
  Save("notation-scrolling.png");
  // The feed stops at the right edge; the first open note never stands
  // beyond its place (at the start it stands left of it).
  EXPECT_GE(h.SchreibX, h.NotenBreit + h.FensterB);
  EXPECT_LE(h.ErsteOffene()->X, h.HeuteFirstX + 26);
  // Bars add up to eight eighths.
  int eighths = 0;
  for (const auto& n : h.Liste) {
    EXPECT_EQ(n->TaktPos, eighths % 8);
    eighths += n->Lang;
  }
}

TEST_F(StaffDrawTest, TwoHandBarsFrameByFrame) {
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2|1");
  Methode = 2;
  Arbeitsschritt = 2;
  auto l = MakeLesson("22|25|28|31|34|37|40|43|122|125|128|131|134|137|140|143", 3, 0);
  l->AlsZweiHand = 1;
  SpielFenster::CreateIt(10, 10);
  SpielFenster::Reset();
  auto& h = *SpielFenster::Haupt;
  h.MitSchatten = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Cls();
    SpielFenster::Draw();
  }
  Save("notation-two-hands.png");
  // No rests stand in for the other hand, and each bar is full in both staves.
  int treble = 0, bass = 0;
  for (const auto& n : h.Liste) {
    EXPECT_FALSE(n->IstPause());
    (n->System == 0 ? treble : bass) += n->Lang;
  }
  EXPECT_EQ(treble % 8, 0);
  EXPECT_EQ(bass % 8, 0);
  EXPECT_GT(treble, 0);
}

// As the notes scroll away, the beam of an answered pair goes with its
// first note: the second note alone draws exactly what it would draw
// without a beam, and nothing lands between the clef and the note area.
TEST_F(StaffDrawTest, ABeamLeavesWithItsFirstNote) {
  struct Case {
    int key;
    int first, second;  // a beamed pair of eighths, stems up or down
  };
  const Case cases[] = {{0, 46, 49}, {0, 25, 28}, {11, 46, 49}, {11, 25, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << ", notes " << c.first << " and " << c.second);
    Methode = 2;
    Arbeitsschritt = 2;
    MakeLesson("25|28|46|49", 1, c.key);
    SpielFenster::Haupt = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, c.key);
    auto& h = *SpielFenster::Haupt;
    h.MitSchatten = 0;
    Add(c.first, 1, 0);
    Add(c.second, 1, 1);
    Add(40, 2, 2);
    ASSERT_LE(h.Liste[1]->BalkenNr, 8) << "the pair is beamed";
    for (const auto& n : h.Liste) n->Aktiv = 0;
    const int n0 = static_cast<int>(h.VorzeichenGesetzt[7] + 90 + 30);
    auto frame = [&](int x0, int x1) {
      Cls();
      h.Draw();
      std::vector<uint32_t> pixels;
      for (int y = 10; y < 310; ++y)
        for (int x = x0; x < x1; ++x) pixels.push_back(ReadPixel(x, y));
      return pixels;
    };
    const int right = 10 + h.EchtFensterB;
    const auto second = h.Liste[1];
    auto beamless = [&] {
      const int beam = second->BalkenNr;
      second->BalkenNr = 9;
      const auto pixels = frame(10, right);
      second->BalkenNr = beam;
      return pixels;
    };
    // Between the clef's end and the note area's start (less the room of
    // an accidental) the staff looks as it does without notes.
    const int gap0 = 10 + 80, gap1 = n0 - 20;
    auto notes = std::move(h.Liste);
    const auto bare = frame(gap0, gap1);
    h.Liste = std::move(notes);
    // Both notes on the staff: the beam joins them.
    EXPECT_NE(frame(10, right), beamless());
    // Scrolled until the first note has left the staff, step by step.
    bool firstGone = false;
    for (int step = 0; step < 40 && !firstGone; ++step) {
      for (auto& n : h.Liste) n->X -= 3;
      firstGone = h.Liste.front()->X < 0;
      std::erase_if(h.Liste, [](const auto& n) { return n->X < 0; });
      EXPECT_EQ(frame(gap0, gap1), bare) << "first note at " << h.Liste.front()->X;
      if (firstGone) {
        ASSERT_EQ(h.Liste.size(), 2u);
        EXPECT_EQ(frame(10, right), beamless()) << "a beam without its first note";
      }
    }
    EXPECT_TRUE(firstGone);
  }
}
