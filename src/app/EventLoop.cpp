#include "app/EventLoop.h"

#include <cstdlib>

#include "app/AppState.h"
#include "app/Frame.h"
#include "app/InfoFenster.h"
#include "app/InputFenster.h"
#include "app/Parameter.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "exercise/ClockAndDice.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"
#include "lessons/LektionenAssistent.h"
#include "lessons/LektionenBrowser.h"
#include "midi/MIDI.h"
#include "midi/SoundTyp.h"
#include "platform/gui/Requests.h"
#include "platform/sys/Console.h"
#include "reports/Geheim.h"

Gadget AktivesFenster() {
  Gadget g = ActiveGadget();
  while (g) {
    if (GadgetClass(g) == GADGET_WINDOW) return g;
    g = GadgetGroup(g);
  }
  return nullptr;
}

void Beenden() {
  // Notes still sounding on a MIDI output get their note-offs.
  SoundTyp::ResetListe(0, 1);
  MIDI::Close();
  FreeGadget(MDI::Canvas);
  std::exit(0);
}

namespace {

void FensterSchliessen(const Gadget& window) {
  if (window == MDI::Window) {
    Beenden();
    return;
  }
  // The name input closes only with a name: its close box asks for one
  // as its own button does.
  if (window == InputFenster::Window && !InputFenster::NameAngenommen) {
    InputFenster::Schliessfeld();
    return;
  }
  // The evaluation page stays until the result server has answered: the
  // hand code that stands in for a line not sent must reach the learner.
  // It says meanwhile that the result is being sent (at most 5 s).
  if (window == InfoFenster::Window && InfoFenster::ErgebnisAnfrage != 0) return;
  if (window == LektionenBrowser::QuintenWindow) {
    EnableGadget(LektionenBrowser::Window);
    HideGadget(window);
    ActivateGadget(LektionenBrowser::Window);
    return;
  }
  HideGadget(window);
  // The assistant's last page sends the learner to "Select exercise",
  // which waited while the assistant was open.
  if (window == LektionenAssistent::Window) MDI::SwitchSomeMenus({0}, {MDI::MENU_OPEN});
  // A dialog opened over another (the mouse test over the name input, help
  // over the assistant, an evaluation over the settings) hands the keyboard
  // back to the one below; the main window takes input again only when no
  // dialog is left.
  if (Gadget offen = LastShownDialog(MDI::Window)) {
    ActivateGadget(offen);
    return;
  }
  EnableGadget(MDI::Window);
  ActivateGadget(MDI::Canvas);
}

void GadgetAktion(const Gadget& source) {
  Gadget w = AktivesFenster();
  if (!w || w == MDI::Window) return;
  if (w == LektionenBrowser::Window) LektionenBrowser::Event(source);
  else if (w == InfoFenster::Window) InfoFenster::Event(source);
  else if (w == LektionenAssistent::Window) LektionenAssistent::Event(source);
  else if (w == Parameter::Window) Parameter::Event(source);
  else if (w == InputFenster::Window) InputFenster::Event(source);
  else if (w == QuestionFenster::Window) QuestionFenster::Event(source);
}

// Buttons (bit 1 << button) pressed since the last tick, and those whose
// release came before the tick had seen the press: a quick click or a
// touchpad tap falls between two ticks, and the tick, which reads the
// button flags, must still see it once.
int UngeseheneDruecke = 0;
int VerspaeteteLoslassen = 0;

void Loslassen(int button) {
  TastenFeldTyp::Pressed = -1;
  ZiehModus = 0;
  if (button == MOUSE_LEFT) MausLinks = 0;
  if (button == MOUSE_RIGHT) MausRechts = 0;
}

// After the tick's mouse checks: the presses are seen, and the releases
// that waited for that take effect now.
void DrueckeGesehen() {
  UngeseheneDruecke = 0;
  for (int button : {MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE}) {
    if (VerspaeteteLoslassen & (1 << button)) Loslassen(button);
  }
  VerspaeteteLoslassen = 0;
}

void MausGedrueckt(int button, const Gadget& source) {
  UngeseheneDruecke |= 1 << button;
  VerspaeteteLoslassen &= ~(1 << button);
  if (button == MOUSE_LEFT) MausLinks = 1;
  if (button == MOUSE_RIGHT) MausRechts = 1;
  if (LektionenAssistent::Canvas && source == LektionenAssistent::Canvas) LektionenAssistent::MausEvent();
  else if (LektionenBrowser::QuintenWindow && AktivesFenster() == LektionenBrowser::QuintenWindow) LektionenBrowser::Event(source);
}

void MausLosgelassen(int button) {
  if (UngeseheneDruecke & (1 << button)) {
    VerspaeteteLoslassen |= 1 << button;
    return;
  }
  Loslassen(button);
}

// Natural pitch slot of the letter keys A to H within the octave (C D E F
// G A H in steps of three; B names the same step as H).
int BuchstabenSlot(int key) {
  switch (key) {
    case 'A': return 16;
    case 'B': return 19;
    case 'C': return 1;
    case 'D': return 4;
    case 'E': return 7;
    case 'F': return 10;
    case 'G': return 13;
    case 'H': return 19;
    default: return -1;
  }
}

// The end of a request to the result server: the list of sent results,
// the evaluation page's line, or the mouse test's line, whose answer no
// one waits for.
void AntwortErhalten(int anfrage) {
  const HttpAnswer antwort = TakeHttpAnswer(anfrage);
  if (anfrage == Geheim::ListenAnfrage) Geheim::CodeListeErhalten(antwort);
  else if (anfrage == InfoFenster::ErgebnisAnfrage) InfoFenster::ErgebnisErhalten(antwort.ok);
}

}  // namespace

void BearbeiteEvent() {
  switch (EventID()) {
    case EVENT_KEYDOWN:
      TasteGedrueckt(EventData(), 1);
      break;
    case EVENT_KEYUP:
      if (EventData() == KEY_UP) TasteHoch = 0;
      if (EventData() == KEY_DOWN) TasteRunter = 0;
      break;
    case EVENT_KEYCHAR:
    case EVENT_KEYREPEAT:
    case EVENT_MOUSELEAVE:
      break;
    case EVENT_TIMERTICK:
      TimerTick();
      break;
    case EVENT_GADGETPAINT:
      ZeichneAlles();
      break;
    case EVENT_WINDOWCLOSE:
      FensterSchliessen(EventSource());
      break;
    case EVENT_APPTERMINATE:
      Beenden();
      break;
    case EVENT_MENUACTION:
      RedrawGadget(MDI::Canvas);
      MDI::MenuAction(EventData());
      break;
    case EVENT_GADGETACTION:
      GadgetAktion(EventSource());
      break;
    case EVENT_GADGETSELECT:
      if (LektionenBrowser::Window && AktivesFenster() == LektionenBrowser::Window) LektionenBrowser::Event(EventSource());
      break;
    case EVENT_MOUSEDOWN:
      MausGedrueckt(EventData(), EventSource());
      break;
    case EVENT_MOUSEUP:
      MausLosgelassen(EventData());
      break;
    case EVENT_MOUSEMOVE:
      MausX = EventX();
      MausY = EventY();
      break;
    case EVENT_WINDOWSIZE:
      FensterAnpassen();
      break;
    case EVENT_HTTPANSWER:
      AntwortErhalten(EventData());
      break;
    default:
      Print("unbekannter EVENT= " + Text::FromInt(EventID()));
      break;
  }
}

void TimerTick() {
  SoundTyp::CheckListe();
  int now = ExerciseClock();
  if (Elapsed(now, NaechsterMidiPoll) > 0) {
    NaechsterMidiPoll = now + 10;
    // The MIDI ports the start-up asked for, once the service has named
    // them: the input to use is stored before the poll opens it.
    if (MIDI::StartUpAngekommen()) Parameter::DefaultMidiInDevice();
    Gadget w = AktivesFenster();
    // The settings window's input test shows every message; the exercise
    // takes only notes, and controllers must not hold them back.
    if (w && w == Parameter::Window) MIDI::Receive();
    else MIDI::ReceiveNote();
    if (w && w == Parameter::Window) Parameter::MeldeMidiMessage();
    else if (!w || Methode == 0) MIDI::InMessages.clear();
    else if (MIDI::IsAnyMessage() > 0) MidiNoteEmpfangen();
  }
  if (AktivesFenster() == MDI::Window) {
    KlavierTyp::Check();
    TastenFeldTyp::Check();
    if (MausLinks + MausRechts != 0 && Methode != 0) SpielFenster::CheckMaus();
  }
  DrueckeGesehen();
  ZeichneAlles();
}

void TasteGedrueckt(int key, int down) {
  if (key == 0) return;
  if (key == KEY_UP) {
    TasteHoch = down;
    if (down == 1) TasteRunter = 0;
    return;
  }
  if (key == KEY_DOWN) {
    TasteRunter = down;
    if (down == 1) TasteHoch = 0;
    return;
  }
  if (down == 0) return;
  if (Methode == 4) {
    WortEingabe(key);
    return;
  }
  int slot = BuchstabenSlot(key);
  // Answers count only while a run is on: after a stop or the end of an
  // examination the staff is gone and letters must not grade it.
  if (slot >= 0 && Methode != 0) SpielFenster::EmpfangeChroma(slot + TasteHoch - TasteRunter, 3);
}
