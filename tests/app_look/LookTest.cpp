// The main window in the states a learner meets most, saved as pictures to
// look at, with a few pixels checked where a drawing fault would show.
#include <cstdlib>

#include "AppHarness.h"
#include "Buch.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Transposer.h"
#include "exercise/Worte.h"
#include "platform/draw/Draw.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

int Brightness(uint32_t argb) { return (((argb >> 16) & 255) + ((argb >> 8) & 255) + (argb & 255)) / 3; }

// A pixel of the main canvas as last drawn. The piano stands still, so
// the frame kept in the canvas shows it as the window does.
uint32_t CanvasPixel(float x, float y) {
  SetGraphics(CanvasGraphics(MDI::Canvas));
  return ReadPixel(static_cast<int>(x), static_cast<int>(y));
}

// The whole main canvas as last shown.
std::vector<uint32_t> Bild() { return CanvasShown(); }

// Pixels that two pictures of the canvas show clearly differently.
int Unterschied(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += std::abs(Brightness(a[i]) - Brightness(b[i])) > 40;
  return n;
}

// How many pixels the notes of the exercise staff add to the frame: the
// same frame drawn again with each note's head and stem an empty frame of
// the note sheet.
constexpr int kLeeresBild = 17;
int Notenpixel() {
  const auto mit = Bild();
  std::vector<int> frames;
  for (const auto& note : SpielFenster::Haupt->Liste) {
    frames.push_back(note->BildNr);
    note->BildNr = kLeeresBild;
  }
  ZeichneAlles();
  const auto ohne = Bild();
  for (size_t i = 0; i < frames.size(); ++i) SpielFenster::Haupt->Liste[i]->BildNr = frames[i];
  ZeichneAlles();
  return Unterschied(mit, ohne);
}

bool ShadedForGood(const Taste& key) {
  for (const Taste& k : KlavierTyp::VerbotenListe)
    if (k == key) return k->PermanentAus == 1;
  return false;
}

// White keys shaded outside the lesson, whose black neighbours are shaded
// too, are grey across their whole upper part: no bright seam where the
// shading of one key ends and the next begins.
void ExpectNoSeamsInTheShading() {
  int checked = 0;
  for (const Taste& key : KlavierTyp::Liste) {
    if (key->Typ == 2 || !ShadedForGood(key)) continue;
    bool neighbours = true;
    for (const Taste& black : KlavierTyp::Liste)
      if (black->Typ == 2 && (black->X == key->X || black->X == key->X - 1)) neighbours = neighbours && ShadedForGood(black);
    if (!neighbours) continue;
    ++checked;
    for (int u = 21 * key->X + 4; u < 21 * key->X + 23; ++u) {
      const float x = KlavierTyp::TastaturX + (u + 0.5f) * KlavierTyp::Scale;
      const float y = KlavierTyp::TastaturY + 100 * KlavierTyp::Scale;
      EXPECT_LT(Brightness(CanvasPixel(x, y)), 215) << "key " << key->Midi << " at u " << u;
    }
  }
  EXPECT_GT(checked, 0);
}

class LookTest : public OhneLauf {};

}  // namespace

TEST_F(LookTest, Paused) {
  Ticks(40);
  Screenshot("look-00-paused");
  // No staff, and the info box shows its text.
  EXPECT_EQ(Methode, 0);
  const auto bild = Bild();
  const int w = GadgetWidth(MDI::Canvas), h = GadgetHeight(MDI::Canvas);
  int ink = 0;
  for (int y = h - 190; y < h - 130; ++y)
    for (int x = w - 470; x < w - 70; ++x) ink += Brightness(bild[static_cast<size_t>(y) * w + x]) < 120;
  EXPECT_GT(ink, 200) << "the text of the info box";
  int light = 0;
  for (int y = 40; y < 300; ++y)
    for (int x = 20; x < 500; ++x) light += Brightness(bild[static_cast<size_t>(y) * w + x]) > 200;
  EXPECT_EQ(light, 0) << "a staff on the canvas while nothing runs";
}

TEST_F(LookTest, ScrollingNotesOnTheTrebleStaff) {
  Menu(MDI::MENU_FLOATING);
  Ticks(120);
  Screenshot("look-01-scrolling-treble");
  EXPECT_GE(SpielFenster::Haupt->Liste.size(), 5u);
  EXPECT_GT(Notenpixel(), 1500);
}

TEST_F(LookTest, HeldPianoKeys) {
  Menu(MDI::MENU_FLOATING);
  Ticks(20);
  // Holds middle C's D, then its D sharp, each for a frame.
  const int c4 = KlavierTyp::MiddleC;
  const struct {
    float u, v;
    const char* name;
  } held[] = {{21.0f * (c4 + 1) + 10, 176, "look-11-held-d"}, {21.0f * c4 + 15 + 9, 106, "look-12-held-d-sharp"}};
  for (const auto& h : held) {
    const int x = KlavierTyp::TastaturX + 3 + static_cast<int>(h.u * KlavierTyp::Scale);
    const int y = KlavierTyp::TastaturY + static_cast<int>(h.v * KlavierTyp::Scale);
    EmitEvent(CreateEvent(EVENT_MOUSEMOVE, MDI::Canvas, 0, 0, x, y));
    EmitEvent(CreateEvent(EVENT_MOUSEDOWN, MDI::Canvas, MOUSE_LEFT, 0, x, y));
    Ticks(2);
    Screenshot(h.name);
    const auto held = Bild();
    EmitEvent(CreateEvent(EVENT_MOUSEUP, MDI::Canvas, MOUSE_LEFT, 0, x, y));
    Ticks(2);
    // The piano alone, below the staff that scrolls meanwhile: the held
    // key looks pressed.
    const auto released = Bild();
    int pressed = 0;
    for (size_t i = static_cast<size_t>(KlavierTyp::TastaturY) * GadgetWidth(MDI::Canvas); i < held.size(); ++i)
      pressed += std::abs(Brightness(held[i]) - Brightness(released[i])) > 8;
    EXPECT_GT(pressed, 40) << h.name;
  }
}

TEST_F(LookTest, EighthsJoinedByBeams) {
  IniClass::Schreiben("", "Allgemein", "NoteLang", "1|1|1|4");
  Menu(MDI::MENU_FLOATING);
  Ticks(160);
  Screenshot("look-09-eighths");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
  // The beams: the same frame with every pair drawn apart.
  std::vector<int> beams;
  for (const auto& note : SpielFenster::Haupt->Liste) beams.push_back(note->BalkenNr);
  ASSERT_TRUE(std::any_of(beams.begin(), beams.end(), [](int b) { return b != 9; })) << "no beamed pair on the staff";
  const auto mit = Bild();
  for (const auto& note : SpielFenster::Haupt->Liste) note->BalkenNr = 9;
  ZeichneAlles();
  EXPECT_GT(Unterschied(mit, Bild()), 100);
  for (size_t i = 0; i < beams.size(); ++i) SpielFenster::Haupt->Liste[i]->BalkenNr = beams[i];
}

TEST_F(LookTest, SingleNotes) {
  Menu(MDI::MENU_SINGLE);
  Ticks(10);
  Screenshot("look-05-single-notes");
  EXPECT_TRUE(SpielFenster::Haupt->ErsteOffene());
  EXPECT_GT(Notenpixel(), 150);
}

TEST_F(LookTest, GuessWords) {
  Menu(MDI::MENU_WORDS);
  Ticks(10);
  Key('C');
  Ticks(5);
  Screenshot("look-06-guess-words");
  ASSERT_TRUE(Worte::AktFrageWort);
  EXPECT_EQ(EingabeWort, Text("C"));
  EXPECT_GT(Notenpixel(), 150) << "the word's notes";
  // The typed letter is drawn.
  const auto mit = Bild();
  EingabeWort = "";
  ZeichneAlles();
  EXPECT_GT(Unterschied(mit, Bild()), 30);
  EingabeWort = "C";
}

TEST_F(LookTest, LearnAndSee) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_LEARN);
  Ticks(60);
  Screenshot("look-07-learn-and-see");
  Ticks(400);
  Screenshot("look-07b-learn-and-see-later");
  // The lesson's range: notes of the lesson only.
  EXPECT_GE(SpielFenster::Haupt->Liste.size(), 3u);
  for (const auto& note : SpielFenster::Haupt->Liste)
    EXPECT_EQ(Lektion::AktLektion->IstInLektion(note->EchtMidi, 0, 0), 1) << note->EchtMidi;
  EXPECT_GT(Notenpixel(), 500);
}

TEST_F(LookTest, Countdown) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_COMPETITION);
  Ticks(3, 250);
  Screenshot("look-08-countdown");
  // The red digit of the countdown, and no score panel yet.
  int red = 0;
  for (uint32_t p : Bild()) red += ((p >> 16) & 255) > 180 && ((p >> 8) & 255) < 60 && (p & 255) < 60;
  EXPECT_GT(red, 300);
  EXPECT_EQ(Methode, 2);
  EXPECT_EQ(Arbeitsschritt, 0);
}

TEST_F(LookTest, GrandStaffWithAKeySignature) {
  BuchInstalliert("Tonarten.ini.en");
  Menu(MDI::MENU_FLOATING);
  LadeLektion(9, 0);
  Ticks(160);
  Screenshot("look-02-grand-staff-d-major");
  ExpectNoSeamsInTheShading();
  LadeLektion(8, 0);
  Ticks(160);
  Screenshot("look-03-grand-staff-f-major");
  LadeLektion(5, 0);
  Ticks(160);
  Screenshot("look-04-both-hands");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "8|4|2|1|1");
  // A scale of the learner's choice without key signature, here D major,
  // on the staff the learner chose ("System=?").
  const int key = Transposer::Transpose;
  Transposer::Transpose = 2;
  auto signs = [] {
    std::vector<int> v;
    for (const auto& note : SpielFenster::Haupt->Liste) v.push_back(note->VorZeichen);
    return v;
  };
  // The sharps stand before their notes: the same frame without them
  // differs. The notes are drawn at random and a staff at rest draws no new
  // ones, so the lesson is loaded again until a sharp is among the notes
  // shown (one may wait beyond the window's right edge).
  int unterschied = 0;
  for (int attempt = 0; attempt < 100 && unterschied <= 100; ++attempt) {
    LadeLektion(11, 3);
    Ticks(200);
    const std::vector<int> shown = signs();
    if (std::none_of(shown.begin(), shown.end(), [](int v) { return v == 1; })) continue;
    const auto mit = Bild();
    for (const auto& note : SpielFenster::Haupt->Liste) note->VorZeichen = 0;
    ZeichneAlles();
    unterschied = Unterschied(mit, Bild());
    for (size_t i = 0; i < shown.size(); ++i) SpielFenster::Haupt->Liste[i]->VorZeichen = shown[i];
    ZeichneAlles();
  }
  EXPECT_GT(unterschied, 100) << "no sharp drawn on the staff";
  Screenshot("look-10-accidentals");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
  Transposer::Transpose = key;
}

// A staff window dragged across the note-name buttons goes under them: the
// buttons look as they did before, and the score panel and the info box
// beside them are untouched by the field.
TEST_F(LookTest, ButtonsStayOverADraggedStaff) {
  Menu(MDI::MENU_SINGLE);
  Ticks(10);
  const int w = GadgetWidth(MDI::Canvas);
  const int x0 = TastenFeldTyp::X, y0 = TastenFeldTyp::Y;
  const int x1 = x0 + static_cast<int>(TastenFeldTyp::B * TastenFeldTyp::Scale);
  const int y1 = y0 + static_cast<int>(TastenFeldTyp::H * TastenFeldTyp::Scale);
  auto feld = [&] {
    const auto bild = Bild();
    std::vector<uint32_t> pixels;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) pixels.push_back(bild[static_cast<size_t>(y) * w + x]);
    return pixels;
  };
  const auto vorher = feld();
  // Drag the staff by its top strip until it lies over the field.
  auto& staff = *SpielFenster::Haupt;
  int mx = staff.FensterX + 100, my = staff.FensterY + 20;
  EmitEvent(CreateEvent(EVENT_MOUSEMOVE, MDI::Canvas, 0, 0, mx, my));
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, MDI::Canvas, MOUSE_LEFT, 0, mx, my));
  Tick();
  const int zielX = x0 - 60, zielY = y0 - 20;
  mx += zielX - staff.FensterX;
  my += zielY - staff.FensterY;
  EmitEvent(CreateEvent(EVENT_MOUSEMOVE, MDI::Canvas, 0, 0, mx, my));
  Ticks(2);
  EmitEvent(CreateEvent(EVENT_MOUSEUP, MDI::Canvas, MOUSE_LEFT, 0, mx, my));
  Ticks(2);
  Screenshot("look-13-staff-under-the-buttons");
  const auto& moved = *SpielFenster::Haupt;
  ASSERT_EQ(moved.FensterX, zielX) << "the staff was dragged";
  ASSERT_GE(moved.FensterX + moved.EchtFensterB, x1) << "the staff lies across the whole field";
  const auto nachher = feld();
  EXPECT_LT(Unterschied(vorher, nachher), static_cast<int>(vorher.size() / 50)) << "the staff hides the buttons";
}
