// The main window in the states a learner meets most, saved as pictures to
// look at, with a few pixels checked where a drawing fault would show.
#include <cstdlib>
#include <filesystem>

#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "platform/draw/Draw.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

// Puts the key lessons (grand staff, key signatures) in place of the
// installed treble book, so that LadeLektion finds them.
void KeyLessonsInstalled() {
  std::filesystem::copy_file(std::string(std::getenv("TV_SOURCE_DIR")) + "/data/Tonarten.ini.en",
                             UserDir() + "Lektionen.ini", std::filesystem::copy_options::overwrite_existing);
  // The store keeps every file it has parsed; forget the old book.
  std::erase_if(IniClass::Liste, [](const auto& ini) { return ini->Name.Utf8().ends_with("Lektionen.ini"); });
}

int Brightness(uint32_t argb) { return (((argb >> 16) & 255) + ((argb >> 8) & 255) + (argb & 255)) / 3; }

// A pixel of the main canvas as last drawn. The piano stands still, so
// the frame kept in the canvas shows it as the window does.
uint32_t CanvasPixel(float x, float y) {
  SetGraphics(CanvasGraphics(MDI::Canvas));
  return ReadPixel(static_cast<int>(x), static_cast<int>(y));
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
}

TEST_F(LookTest, ScrollingNotesOnTheTrebleStaff) {
  Menu(MDI::MENU_FLOATING);
  Ticks(120);
  Screenshot("look-01-scrolling-treble");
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
    EmitEvent(CreateEvent(EVENT_MOUSEUP, MDI::Canvas, MOUSE_LEFT, 0, x, y));
    Ticks(2);
  }
}

TEST_F(LookTest, EighthsJoinedByBeams) {
  IniClass::Schreiben("", "Allgemein", "NoteLang", "1|1|1|4");
  Menu(MDI::MENU_FLOATING);
  Ticks(160);
  Screenshot("look-09-eighths");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
}

TEST_F(LookTest, SingleNotes) {
  Menu(MDI::MENU_SINGLE);
  Ticks(10);
  Screenshot("look-05-single-notes");
}

TEST_F(LookTest, GuessWords) {
  Menu(MDI::MENU_WORDS);
  Ticks(10);
  Key('C');
  Ticks(5);
  Screenshot("look-06-guess-words");
}

TEST_F(LookTest, LearnAndSee) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_LEARN);
  Ticks(60);
  Screenshot("look-07-learn-and-see");
  Ticks(400);
  Screenshot("look-07b-learn-and-see-later");
}

TEST_F(LookTest, Countdown) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_COMPETITION);
  Ticks(3, 250);
  Screenshot("look-08-countdown");
}

TEST_F(LookTest, GrandStaffWithAKeySignature) {
  KeyLessonsInstalled();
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
  LadeLektion(11, 3);  // "System=?": the learner chooses the staff
  Ticks(200);
  Screenshot("look-10-accidentals");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
}
