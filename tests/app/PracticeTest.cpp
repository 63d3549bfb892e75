// Practice and examination answered with the mouse, as a learner would:
// clicks on the drawn piano keys and note-name buttons of the main canvas.
#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Uebung.h"

using namespace harness;

namespace {

std::shared_ptr<Note> Erwartet() {
  auto note = SpielFenster::Haupt->ErsteOffene();
  if (!note) ADD_FAILURE() << "no open note on the staff";
  return note;
}

// Clicks the middle of the lower face of the piano key for midi.
bool KlickeTaste(int midi) {
  for (const Taste& key : KlavierTyp::Liste) {
    if (key->Midi != midi) continue;
    float s = KlavierTyp::Scale;
    float u = key->Typ == 2 ? 21 * key->X + key->Xadd + 11 : 21 * key->X + 13;
    float v = key->Typ == 2 ? 66 + 40 : 66 + 110;
    Click(KlavierTyp::TastaturX + 3 + static_cast<int>(u * s), KlavierTyp::TastaturY + static_cast<int>(v * s));
    return true;
  }
  return false;
}

// Clicks the note-name button of a pitch slot within the octave.
void KlickeKnopf(int slot) {
  int row = slot / 3, col = slot % 3;
  float s = TastenFeldTyp::Scale;
  int lx = 100 * col + 54;
  int ly = 650 - 20 * col - 80 * row - 38;
  Click(TastenFeldTyp::X + static_cast<int>(lx * s), TastenFeldTyp::Y + static_cast<int>(ly * s));
}

// A MIDI number of the lesson other than midi, with a key on the piano.
int AndereLektionsNote(int midi) {
  for (const Taste& key : KlavierTyp::Liste)
    if (key->Midi != midi && Lektion::AktLektion->IstInLektion(key->Midi, 0, 0) == 1) return key->Midi;
  return -1;
}

class PracticeTest : public OhneLauf {};

}  // namespace

TEST_F(PracticeTest, ScrollingNotesAnsweredOnThePiano) {
  Menu(MDI::MENU_FLOATING);
  Ticks(20);
  ASSERT_EQ(Eingabe, 1);
  for (int i = 0; i < 3; ++i) {
    auto note = Erwartet();
    ASSERT_TRUE(note);
    int right = ZaehlerRichtig;
    ASSERT_TRUE(KlickeTaste(note->EchtMidi)) << note->EchtMidi;
    EXPECT_EQ(ZaehlerRichtig, right + 1) << "answer " << i;
    EXPECT_EQ(note->Aktiv, 0);
    Ticks(10);
  }
  auto note = Erwartet();
  int falsch = ZaehlerFalsch;
  ASSERT_TRUE(KlickeTaste(AndereLektionsNote(note->EchtMidi)));
  EXPECT_EQ(ZaehlerFalsch, falsch + 1);
  Ticks(5);
  Screenshot("04-scrolling-notes-piano-answers");
}

TEST_F(PracticeTest, SingleNotesAnsweredWithTheNameButtons) {
  Menu(MDI::MENU_SINGLE);
  Ticks(10);
  ASSERT_EQ(Eingabe, 5);
  for (int i = 0; i < 3; ++i) {
    auto note = Erwartet();
    ASSERT_TRUE(note);
    int right = ZaehlerRichtig;
    KlickeKnopf(note->ChromaPos % 21);
    EXPECT_EQ(ZaehlerRichtig, right + 1) << "answer " << i << " code " << note->ChromaPos;
    Ticks(10);
  }
  Screenshot("05-single-notes-buttons");
}

TEST_F(PracticeTest, AnExaminationEndsWhenTheLivesRunOut) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_COMPETITION);
  Ticks(7000 / 250 + 2, 250);
  ASSERT_EQ(Arbeitsschritt, 3);
  int lives = ZaehlerFalsch;
  ASSERT_GT(lives, 0);
  // A miss costs one life until the next right answer: miss, then answer.
  for (int i = 0; i < lives + 2 && Methode != 0; ++i) {
    auto note = Erwartet();
    if (!note) break;
    KlickeTaste(AndereLektionsNote(note->EchtMidi));
    Ticks(3);
    if (Methode == 0) break;
    EXPECT_EQ(ZaehlerFalsch, lives - i - 1);
    KlickeTaste(note->EchtMidi);
    Ticks(3);
  }
  EXPECT_EQ(Methode, 0) << "the run stops when no life is left";
  Screenshot("06-examination-ended");
}
