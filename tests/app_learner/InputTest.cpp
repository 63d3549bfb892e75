// What a learner meets with keys and the mouse, through the GUI layer's
// own event path: real key and mouse events sent to the main canvas.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "platform/gui/GuiBackend.h"

using namespace harness;

namespace {

int Antworten() { return ZaehlerRichtig + ZaehlerFalsch; }

QWidget* Leinwand() { return GadgetWidget(MDI::Canvas); }

void Druecke(bool press, int key, unsigned long time) {
  QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(key)));
  e.setTimestamp(time);
  QApplication::sendEvent(Leinwand(), &e);
}

void Maus(QEvent::Type type, int x, int y) {
  const QPointF p(x, y);
  QMouseEvent e(type, p, Leinwand()->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Leinwand(), &e);
}

// A click whose press and release both come before the next tick, as a
// touchpad tap does.
void KurzerKlick(int x, int y) {
  Maus(QEvent::MouseMove, x, y);
  Maus(QEvent::MouseButtonPress, x, y);
  Maus(QEvent::MouseButtonRelease, x, y);
  Pump();
  Ticks(2);
}

// The middle of the lower face of the piano key of midi, in canvas pixels.
bool TastenMitte(int midi, int& x, int& y) {
  for (const Taste& key : KlavierTyp::Liste) {
    if (key->Midi != midi) continue;
    const float s = KlavierTyp::Scale;
    const float u = key->Typ == 2 ? 21 * key->X + key->Xadd + 11 : 21 * key->X + 13;
    const float v = key->Typ == 2 ? 66 + 40 : 66 + 110;
    x = KlavierTyp::TastaturX + 3 + static_cast<int>(u * s);
    y = KlavierTyp::TastaturY + static_cast<int>(v * s);
    return true;
  }
  return false;
}

// The middle of the note-name button of a slot, in canvas pixels.
void KnopfMitte(int slot, int& x, int& y) {
  const int row = slot / 3, col = slot % 3;
  const float s = TastenFeldTyp::Scale;
  x = TastenFeldTyp::X + static_cast<int>((100 * col + 54) * s);
  y = TastenFeldTyp::Y + static_cast<int>((650 - 20 * col - 80 * row - 38) * s);
}

bool WarteAufNote() {
  for (int i = 0; i < 200 && !SpielFenster::Haupt->ErsteOffene(); ++i) Tick();
  return SpielFenster::Haupt->ErsteOffene() != nullptr;
}

class Eingaben : public OhneLauf {
 protected:
  void SetUp() override {
    OhneLauf::SetUp();
    Methode = 0;
    LadeLektion(1, 0);
  }
};

TEST_F(Eingaben, AHeldLetterAnswersOnceInEveryFormOfRepeat) {
  struct Form {
    const char* name;
    std::vector<std::pair<bool, unsigned long>> steps;  // press?, time
  };
  const Form forms[] = {
      {"presses alone", {{true, 5000}, {true, 5500}, {true, 5533}, {true, 5566}, {true, 5600}, {false, 5650}}},
      {"release-and-press pairs",
       {{true, 8000}, {false, 8500}, {true, 8500}, {false, 8533}, {true, 8533}, {false, 8566}, {true, 8566},
        {false, 8700}}},
  };
  Menu(MDI::MENU_SINGLE);
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    ASSERT_TRUE(WarteAufNote());
    // The letter of the open note: the answer is right, and a repeat
    // would answer the notes that follow.
    const int letter = "CDEFGAH"[(SpielFenster::Haupt->ErsteOffene()->ChromaPos % 21) / 3];
    const int before = Antworten();
    // The X server sends a repeat's release and press together, so they
    // reach the program in one batch; each press is followed by a tick.
    for (const auto& [press, time] : form.steps) {
      Druecke(press, letter, time);
      if (!press) continue;
      Pump();
      Tick();
    }
    Pump();
    EXPECT_EQ(Antworten(), before + 1) << "one press, one answer";
  }
}

TEST_F(Eingaben, AHeldLetterTypesOneLetterInGuessWords) {
  Menu(MDI::MENU_WORDS);
  Ticks(5);
  EingabeWort = "";
  Druecke(true, 'E', 20000);
  for (unsigned long t = 20500; t < 21000; t += 33) {
    Druecke(true, 'E', t);
    Pump();
    Tick();
  }
  Druecke(false, 'E', 21000);
  Pump();
  EXPECT_EQ(EingabeWort, Text("E"));
}

TEST_F(Eingaben, AShortClickCountsOnceOnThePianoAndTheButtons) {
  Menu(MDI::MENU_FLOATING);
  ASSERT_TRUE(WarteAufNote());
  int x = 0, y = 0;
  ASSERT_TRUE(TastenMitte(SpielFenster::Haupt->ErsteOffene()->EchtMidi, x, y));
  int before = Antworten();
  KurzerKlick(x, y);
  EXPECT_EQ(Antworten(), before + 1) << "a tap on a piano key";

  Menu(MDI::MENU_SINGLE);
  ASSERT_TRUE(WarteAufNote());
  KnopfMitte(SpielFenster::Haupt->ErsteOffene()->ChromaPos % 21, x, y);
  before = Antworten();
  KurzerKlick(x, y);
  EXPECT_EQ(Antworten(), before + 1) << "a tap on a note-name button";
  EXPECT_EQ(TastenFeldTyp::Pressed, -1) << "the release has taken effect";
  EXPECT_EQ(MausLinks, 0);
}

TEST_F(Eingaben, AKeyHeldAtTheEndOfARunGoesUpAndThePianoStillMoves) {
  Menu(MDI::MENU_FLOATING);
  ASSERT_TRUE(WarteAufNote());
  int x = 0, y = 0;
  ASSERT_TRUE(TastenMitte(SpielFenster::Haupt->ErsteOffene()->EchtMidi, x, y));
  Maus(QEvent::MouseMove, x, y);
  Maus(QEvent::MouseButtonPress, x, y);
  Pump();
  Tick();
  ASSERT_EQ(KlavierTyp::Letzt->On, 1);
  // The examination's end stops the run in the frame, with the key held.
  Methode = 0;
  Maus(QEvent::MouseButtonRelease, x, y);
  Pump();
  Ticks(2);
  for (const Taste& key : KlavierTyp::Liste) EXPECT_EQ(key->On, 0) << key->Midi;

  // Without a run, a key goes down silently and answers nothing.
  const int before = Antworten();
  KurzerKlick(x, y);
  EXPECT_EQ(Antworten(), before);

  // The piano is dragged by its top band...
  const int ax = KlavierTyp::TastaturX, ay = KlavierTyp::TastaturY;
  Maus(QEvent::MouseMove, ax + 300, ay + 20);
  Maus(QEvent::MouseButtonPress, ax + 300, ay + 20);
  Pump();
  Tick();
  Maus(QEvent::MouseMove, ax + 280, ay - 30);
  Pump();
  Tick();
  Maus(QEvent::MouseButtonRelease, ax + 280, ay - 30);
  Pump();
  Tick();
  EXPECT_EQ(KlavierTyp::TastaturY, ay - 50);
  // ...and zoomed by its button.
  const float scale = KlavierTyp::Scale;
  KurzerKlick(KlavierTyp::TastaturX - static_cast<int>(60 * scale), KlavierTyp::TastaturY + static_cast<int>(165 * scale));
  EXPECT_NE(KlavierTyp::Scale, scale);
}

}  // namespace
