// What the settings window does with each action: every change is stored
// at once and applied where the program allows; and the input test.
#include "app/AppState.h"
#include "app/MDI.h"
#include "app/Parameter.h"
#include "exercise/ChromaTyp.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Uebung.h"
#include "midi/MIDI.h"
#include "midi/SoundTyp.h"
#include "midi/TMusiker.h"
#include "platform/sys/Console.h"
#include "settings/IniClass.h"

namespace {

using P = Parameter;

void Allgemein(const char* key, const Text& value) { IniClass::Schreiben("", "Allgemein", key, value); }
void Midi(const char* key, const Text& value) { IniClass::Schreiben("", "MIDI", key, value); }

bool Ist(const Gadget& source, int button) { return source == P::Button[button]; }

void ZeigeAmpel() { SetGadgetPixmap(P::Panel[P::PAN_AMPEL], P::Ampelbild[P::AmpelZustand], PANELPIXMAP_CENTER); }

void Seite(int n) {
  // Only the four page buttons choose a page; any other cell does nothing.
  if (n < P::PAN_ALLG || n > P::PAN_MIDI_OUT) return;
  for (int i = 0; i <= 4; ++i)
    if (P::Panel[i]) HideGadget(P::Panel[i]);
  ShowGadget(P::Panel[n]);
  if (n == P::PAN_MIDI_IN) {
    P::AmpelZustand = 0;
    ZeigeAmpel();
  } else {
    MIDI::InMessages.clear();
  }
}

void Klavier(int kurz) {
  Allgemein("Instrument", "1");
  ScrollEingabe = 1;
  Allgemein("KurzesKlavier", Text::FromInt(kurz));
  if (const auto& lesson = Lektion::AktLektion) KlavierTyp::PassendeTastatur(lesson->MinimumMidi, lesson->MaximumMidi);
}

void Ausgabe(int viaMidi) {
  Midi("SignalOut", Text::FromInt(viaMidi));
  SoundTyp::AudioViaMidi = viaMidi;
  if (viaMidi) {
    EnableGadget(P::Panel[P::PAN_SET_MIDI_OUT]);
    DisableGadget(P::Panel[P::PAN_SET_AUDIO_OUT]);
  } else {
    DisableGadget(P::Panel[P::PAN_SET_MIDI_OUT]);
    EnableGadget(P::Panel[P::PAN_SET_AUDIO_OUT]);
  }
}

// The weights of the random draw: one whole, two halves, four quarters,
// two eighths for each ticked box. At least one length stays chosen.
void NotenLaengen(const Gadget& source) {
  static const char* const teile[4] = {"8|", "4|4|", "2|2|2|2|", "1|1|"};
  Text list;
  for (int i = 0; i < 4; ++i)
    if (ButtonState(P::Button[P::BUT_LANG_1 + i])) list += teile[i];
  if (list.Empty()) {
    SetButtonState(source, 1);
    return;
  }
  Allgemein("NoteLang", list.Left(list.Len() - 1));
}

// The teacher's number as digits only: whatever else reached the field
// (pasted, say) never reaches the settings file.
Text NurZiffern(const Text& text) {
  Text digits;
  for (int i = 1; i <= text.Len(); ++i)
    if (text.Asc(i) >= '0' && text.Asc(i) <= '9') digits += text.Mid(i, 1);
  return digits.Empty() ? Text("0") : digits;
}

void Knopf(const Gadget& source) {
  if (Ist(source, P::BUT_OK)) {
    ::Event close = CreateEvent(EVENT_WINDOWCLOSE, P::Window);
    Allgemein("Lehrer", NurZiffern(GadgetText(P::TextField[P::LEHRER_ID_TEXT])));
    EmitEvent(close);
  } else if (Ist(source, P::BUT_INST_KLAVIER)) {
    Klavier(1);
  } else if (Ist(source, P::BUT_INST_LANGKLAVIER)) {
    Klavier(0);
  } else if (Ist(source, P::BUT_TONAN)) {
    Midi("TastaturTonAn", Text::FromInt(ButtonState(source)));
  } else if (Ist(source, P::BUT_TESTTON)) {
    TMusiker::PlayTonleiter();
  } else if (Ist(source, P::BUT_OUT_AUDIO)) {
    Ausgabe(0);
  } else if (Ist(source, P::BUT_OUT_MIDI)) {
    Ausgabe(1);
  } else if (Ist(source, P::BUT_IN_TASTE)) {
    Midi("SignalIn", "0");
  } else if (Ist(source, P::BUT_IN_MIDI)) {
    Midi("SignalIn", "1");
    P::AmpelZustand = 0;
  } else if (Ist(source, P::BUT_NAME_E) || Ist(source, P::BUT_NAME_D) || Ist(source, P::BUT_NAME_I)) {
    Allgemein("NotenNamen", Ist(source, P::BUT_NAME_E) ? "0" : Ist(source, P::BUT_NAME_D) ? "1" : "2");
    ChromaTyp::SwitchNotenNamen();
    TastenFeldTyp::SwitchNames();
  } else if (Ist(source, P::BUT_OKT_0) || Ist(source, P::BUT_OKT_1) || Ist(source, P::BUT_OKT_2)) {
    OktavNotation = Ist(source, P::BUT_OKT_0) ? 0 : Ist(source, P::BUT_OKT_1) ? 1 : 2;
    Allgemein("OktavName", Text::FromInt(OktavNotation));
    TastenFeldTyp::SwitchNames();
  } else {
    for (int b = P::BUT_LANG_1; b <= P::BUT_LANG_4; ++b)
      if (Ist(source, b)) NotenLaengen(source);
  }
}

void Stepper(const Gadget& source, int value) {
  for (int i : {P::SLID_TON_KAN, P::SLID_IN_KANAL})
    if (source == P::Slider[i]) SetGadgetText(P::TextField[i], Text::FromInt(value));
  if (source == P::Slider[P::SLID_TON_KAN]) {
    Midi("MidiKanal", Text::FromInt(value));
    MidiKanal = value;
    TMusiker::MidiOutKanal = value;
  } else if (source == P::Slider[P::SLID_IN_KANAL]) {
    Midi("MidiInKanal", Text::FromInt(value));
    MidiInKanal = value;
  }
}

// Every gadget bound to a token, the menus included, shows the new
// language; a run going on starts again so that its texts follow.
void SpracheWechseln(int n) {
  // Only a listed language can be chosen.
  if (n < 0 || n >= CountGadgetItems(P::ComboBox[P::COMB_SPRACHE])) return;
  // Czech cannot be chosen; should its item ever report, English it is.
  if (n == 2) n = 0;
  Allgemein("Sprache", Text::FromInt(n));
  SpracheNr = n;
  // The main window keeps the title it was made with, which no language
  // holds.
  const Text title = GadgetText(MDI::Window);
  SetLocalizationLanguage(Sprachen[n]);
  UpdateWindowMenu(MDI::Window);
  StarteMitMethode();
  SetGadgetText(MDI::Window, title);
}

void Combo(const Gadget& source, int index) {
  if (source == P::ComboBox[P::COMB_SPRACHE]) {
    SpracheWechseln(index);
    return;
  }
  if (index < 0) return;
  const Text text = GadgetItemText(source, index);
  // A port chosen here is used at once, not from the next start on.
  if (source == P::ComboBox[P::COMB_MIDI_OUT]) {
    Midi("MidiOutDevice", text);
    MIDI::SwitchOut(text);
  } else if (source == P::ComboBox[P::COMB_AUDIO_OUT]) {
    Midi("AudioOutDevice", text);
  } else if (source == P::ComboBox[P::COMB_MIDI_IN]) {
    Midi("MidiInDevice", text);
    P::AmpelZustand = 0;
    MIDI::SwitchIn(text);
  } else if (source == P::ComboBox[P::COMB_AUDIO_IN]) {
    Midi("AudioInDevice", text);
  } else if (source == P::ComboBox[P::COMB_MIDI_GM]) {
    Midi("MidiInstrument", Text::FromInt(index));
    MIDI::SendProgrammChange(MidiKanal, index);
  } else if (source == P::ComboBox[P::COMB_AUDIO_GM]) {
    Print("EVENT=" + text);
    Midi("AudioInstrument", text);
    // Channels still playing keep the samples they started with.
    LadeKlavierKlaenge(DatenPfad, "Piano/Acoustic Grand Piano", 24);
  }
}

}  // namespace

void Parameter::Event(const Gadget& source) {
  switch (GadgetClass(source)) {
    case -1:
      return;
    case GADGET_TOOLBAR:
      Seite(EventData());
      return;
    case GADGET_BUTTON:
      Knopf(source);
      return;
    case GADGET_SLIDER:
      Stepper(source, EventData());
      return;
    default:
      Combo(source, EventData());
  }
}

void Parameter::MeldeMidiMessage() {
  if (MIDI::IsAnyMessage() == 0) return;
  if (AmpelZustand == 0) AmpelZustand = 1;
  std::shared_ptr<MidiMessageTyp> m = MIDI::GetNextMessage(0);
  if (m && m->Typ == 9 && m->Volume > 1) {
    AmpelZustand = 2;
    SetGadgetText(Label[LABEL_MIDIERGEBNIS], " C= " + Text::FromInt(m->Kanal + 1) + "   N= " + Text::FromInt(m->Note) +
                                                 "   V= " + Text::FromInt(m->Volume));
  }
  ZeigeAmpel();
}
