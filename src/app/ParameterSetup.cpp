// Filling the settings window from the settings file, applying what the
// program takes from it, and repairing device choices that cannot work.
#include <algorithm>

#include "app/AppState.h"
#include "app/Parameter.h"
#include "exercise/RunState.h"
#include "exercise/TastenFeldTyp.h"
#include "midi/MIDI.h"
#include "midi/TMusiker.h"
#include "platform/audio/Audio.h"
#include "settings/IniClass.h"
#include "settings/Lehrer.h"

namespace {

using P = Parameter;

Text Allgemein(const char* key) { return IniClass::Lesen("", "Allgemein", key); }
Text Midi(const char* key) { return IniClass::Lesen("", "MIDI", key); }

void Tick(int button) { SetButtonState(P::Button[button], 1); }

// Selects the item of a stored index; an edited file may hold any number,
// which is brought to the nearest item that exists.
void SelectIndex(const Gadget& combo, int index) {
  const int count = CountGadgetItems(combo);
  if (count > 0) SelectGadgetItem(combo, std::clamp(index, 0, count - 1));
}

// The language list shows the language in use: a stored number naming no
// listed language is English, as start-up took it.
void Sprache() {
  const Gadget& combo = P::ComboBox[P::COMB_SPRACHE];
  int n = IniClass::Value("", "Allgemein", "Sprache");
  SelectGadgetItem(combo, n >= 0 && n < CountGadgetItems(combo) ? n : 0);
}

// A stored choice the window shows greyed out cannot be made: it reads as
// the default, as any other value no item stands for.

void Instrument() {
  int v = IniClass::Value("", "Allgemein", "Instrument");
  // The piano (1) is the instrument there is: the guitar (3) is greyed
  // out, and with it scrolling notes would take no click at all.
  if (v != 1) {
    IniClass::Schreiben("", "Allgemein", "Instrument", "1");
    v = 1;
  }
  ScrollEingabe = v;
  if (IniClass::Value("", "Allgemein", "KurzesKlavier") != 0) Tick(P::BUT_INST_KLAVIER);
  else Tick(P::BUT_INST_LANGKLAVIER);
}

// The radio of the names the notes show. Above 2 the player's own names,
// where the settings file holds a row of them (the notes then show them);
// without one the notes show the letter names, and so does the window.
void NotenNamen() {
  int n = IniClass::Value("", "Allgemein", "NotenNamen");
  const bool eigene = n >= 3 && !IniClass::Lesen("", "Allgemein", "Notennamen_X" + Text::FromInt(n)).Empty();
  Tick(n == 1 ? P::BUT_NAME_D : n == 2 ? P::BUT_NAME_I : eigene ? P::BUT_NAME_X : P::BUT_NAME_E);
}

void OktavName() {
  int n = IniClass::Value("", "Allgemein", "OktavName");
  if (n != 1 && n != 2) n = 0;
  Tick(n == 1 ? P::BUT_OKT_1 : n == 2 ? P::BUT_OKT_2 : P::BUT_OKT_0);
  if (n == OktavNotation) return;
  OktavNotation = n;
  // The note-name buttons carry octave marks too.
  TastenFeldTyp::SwitchNames();
}

void NotenLaengen() {
  Text list = Allgemein("NoteLang");
  if (list.Empty()) {
    list = "4|2";
    IniClass::Schreiben("", "Allgemein", "NoteLang", list);
  }
  for (int b = P::BUT_LANG_1; b <= P::BUT_LANG_4; ++b) SetButtonState(P::Button[b], 0);
  int last = P::BUT_LANG_1;
  for (const Text& part : list.Split("|")) {
    if (part == "8") last = P::BUT_LANG_1;
    else if (part == "4") last = P::BUT_LANG_2;
    else if (part == "2") last = P::BUT_LANG_3;
    else if (part == "1") last = P::BUT_LANG_4;
    Tick(last);
  }
}

void AusgabeWahl() {
  const bool midi = IniClass::Value("", "MIDI", "SignalOut") == 1;
  Tick(midi ? P::BUT_OUT_MIDI : P::BUT_OUT_AUDIO);
  if (midi) {
    EnableGadget(P::Panel[P::PAN_SET_MIDI_OUT]);
    DisableGadget(P::Panel[P::PAN_SET_AUDIO_OUT]);
  } else {
    DisableGadget(P::Panel[P::PAN_SET_MIDI_OUT]);
    EnableGadget(P::Panel[P::PAN_SET_AUDIO_OUT]);
  }
}

// "Audio In" (2) is greyed out: the computer's keyboard it is.
void EingabeWahl() { Tick(IniClass::Value("", "MIDI", "SignalIn") == 1 ? P::BUT_IN_MIDI : P::BUT_IN_TASTE); }

void AusgabePorts() {
  const Gadget& combo = P::ComboBox[P::COMB_MIDI_OUT];
  for (int i = 0; i <= 10; ++i) {
    Text name = MIDI::ListOutDevices(i);
    if (name.Empty()) break;
    AddGadgetItem(combo, name);
  }
  P::SelectComboBox(combo, Midi("MidiOutDevice"));
}

void Instrumente() {
  const Gadget& combo = P::ComboBox[P::COMB_MIDI_GM];
  for (int j = 0; j <= 87; ++j) {
    Text name = IniClass::Lesen(DatenPfad + "Listen.Ini", "GM", Text::FromInt(j));
    if (name.Empty()) break;
    AddGadgetItem(combo, name);
  }
  SelectIndex(combo, IniClass::Value("", "MIDI", "MidiInstrument"));
}

// Without an output port the MIDI output cannot be chosen: every note sent
// there would be lost.
void AusgabeReparieren() {
  if (CountGadgetItems(P::ComboBox[P::COMB_MIDI_OUT]) > 0) return;
  DisableGadget(P::Button[P::BUT_OUT_MIDI]);
  if (!ButtonState(P::Button[P::BUT_OUT_MIDI])) return;
  SetButtonState(P::Button[P::BUT_OUT_MIDI], 0);
  Tick(P::BUT_OUT_AUDIO);
  DisableGadget(P::Panel[P::PAN_SET_MIDI_OUT]);
  EnableGadget(P::Panel[P::PAN_SET_AUDIO_OUT]);
  IniClass::Schreiben("", "MIDI", "SignalOut", "0");
}

void AudioTreiber() {
  const Gadget& combo = P::ComboBox[P::COMB_AUDIO_OUT];
  for (const Text& name : P::AudioAusgaenge()) {
    if (name.Empty() || name == "NULL") break;
    AddGadgetItem(combo, name);
  }
  P::SelectComboBox(combo, Midi("AudioOutDevice"));
}

void EingabePorts() {
  const Gadget& combo = P::ComboBox[P::COMB_MIDI_IN];
  for (int k = 0; k <= 10; ++k) {
    Text name = MIDI::ListInDevices(k);
    if (name.Empty()) break;
    AddGadgetItem(combo, name);
  }
  P::DefaultMidiInDevice();
  P::SelectComboBox(combo, Midi("MidiInDevice"));
}

void EingabeReparieren() {
  if (CountGadgetItems(P::ComboBox[P::COMB_MIDI_IN]) > 0) return;
  DisableGadget(P::Button[P::BUT_IN_MIDI]);
  if (!ButtonState(P::Button[P::BUT_IN_MIDI])) return;
  SetButtonState(P::Button[P::BUT_IN_MIDI], 0);
  Tick(P::BUT_IN_TASTE);
  IniClass::Schreiben("", "MIDI", "SignalIn", "0");
}

// A stored channel outside what the window offers is brought into range
// and stored so.
int Kanal(const char* key, int highest) {
  int v = IniClass::Value("", "MIDI", key);
  int k = std::clamp(v, 1, highest);
  if (k != v) IniClass::Schreiben("", "MIDI", key, Text::FromInt(k));
  return k;
}

}  // namespace

void Parameter::Form_Setup() {
  Sprache();
  Instrument();
  NotenNamen();
  OktavName();
  NotenLaengen();
  SetGadgetText(TextField[LEHRER_ID_TEXT], Text::FromInt(LehrerNummer()));
  AusgabeWahl();
  EingabeWahl();
  SetButtonState(Button[BUT_TONAN], IniClass::Value("", "MIDI", "TastaturTonAn"));
  // A keyboard plugged in since start-up is found here.
  MIDI::StartUp();
  AusgabePorts();
  Instrumente();
  AddGadgetItem(ComboBox[COMB_AUDIO_GM], "Piano");
  SelectComboBox(ComboBox[COMB_AUDIO_GM], Midi("AudioInstrument"));
  AusgabeReparieren();
  AudioTreiber();
  EingabePorts();
  EingabeReparieren();
  AddGadgetItem(ComboBox[COMB_AUDIO_IN], Midi("AudioInDevice"));
  SelectComboBox(ComboBox[COMB_AUDIO_IN], Midi("AudioInDevice"));

  MidiKanal = Kanal("MidiKanal", HIGHEST_OUTPUT_CHANNEL);
  SetMySliderValue(SLID_TON_KAN, MidiKanal, "");
  TMusiker::MidiOutKanal = MidiKanal;
  MidiInKanal = Kanal("MidiInKanal", 16);
  SetMySliderValue(SLID_IN_KANAL, MidiInKanal, "");
}

void Parameter::DefaultMidiInDevice() {
  if (!Midi("MidiInDevice").Empty()) return;
  for (int k = 0;; ++k) {
    Text name = MIDI::ListInDevices(k);
    if (name.Empty()) return;
    if (MIDI::FitsAsFallback(name)) {
      IniClass::Schreiben("", "MIDI", "MidiInDevice", name);
      return;
    }
  }
}
