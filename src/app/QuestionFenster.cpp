#include "app/QuestionFenster.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Uebung.h"
#include "reports/ErgebnisSenden.h"
#include "settings/IniClass.h"

namespace {

// A measurement above a second per click says nothing about mouse skill and
// would lengthen every examination; it is capped.
constexpr int kMausZeitMax = 1000;

Gadget ButtonNr(int n) { return n == 1 ? QuestionFenster::Button1 : n == 2 ? QuestionFenster::Button2 : QuestionFenster::Button3; }

}  // namespace

void QuestionFenster::FormLoad() {
  Window = CreateWindow("{{Mouse Speed Test}}", 0, 0, 400, 180, MDI::Window, WINDOW_CENTER | WINDOW_HIDDEN);
  SetGadgetColor(Window, 222, 222, 222);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Button1 = CreateButton("A", 70, 140, 80, 24, Window);
  Button2 = CreateButton("B", 170, 140, 80, 24, Window);
  Button3 = CreateButton("C", 270, 140, 80, 24, Window);
  Label = CreateLabel("{{Phrase63}}", 30, 10, 350, 120, Window);
  SetGadgetFont(Label, LookupGuiFont(GUIFONT_SANSSERIF, 16));
}

void QuestionFenster::Show() {
  ShowGadget(Window);
  DisableGadget(MDI::Window);
  ActivateGadget(Window);
  ButtonZufall();
}

void QuestionFenster::ButtonZufall() {
  int n;
  do n = ExerciseRand(1, 3);
  while (n == VorZufall);
  VorZufall = n;
  SetGadgetText(Button1, "A");
  SetGadgetText(Button2, "B");
  SetGadgetText(Button3, "C");
  SetGadgetText(ButtonNr(n), LocalizeString("{{HERE}}"));
}

void QuestionFenster::Event(const Gadget& source) {
  // The marked button is known by its number, not by its caption, which a
  // language switch during the test would change.
  if (!source || source != ButtonNr(VorZufall)) return;
  ButtonZufall();
  if (Oft == 0) MessZeit = ExerciseClock();
  ++Oft;
  if (Oft != 11) return;
  SpielerMausZeit = std::min(Elapsed(ExerciseClock(), MessZeit) / 20, kMausZeitMax);
  Text player = IniClass::Lesen("", "Allgemein", "User");
  int stored = IniClass::Value("", player, "MausZeit");
  SendeZeile(ResultServer, "/code/code.php?code=", "MAUS||" + player + "|" + Text::FromInt(SpielerMausZeit));
  if (stored < 99 || SpielerMausZeit < stored) IniClass::Schreiben("", player, "MausZeit", Text::FromInt(SpielerMausZeit));
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Window));
  Oft = 0;
}
