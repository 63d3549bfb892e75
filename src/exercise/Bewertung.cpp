// Grading of answers: an answer of any source is written on the staff in
// learn and see, or compared with the open note (or its chord partner) in
// practice and examination, moving the counters and the random pool.
#include <algorithm>
#include <cstdlib>

#include "exercise/ChromaTyp.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "midi/MIDI.h"
#include "platform/locale/Locale.h"

std::function<std::shared_ptr<MidiMessageTyp>(int kind)> NaechsteMidiNachricht;
std::function<void(int midi)> EchoMidiNote;

namespace SpielFenster {

namespace {

bool Pruefbar() { return Haupt && !Haupt->Liste.empty() && Arbeitsschritt != 1; }

// The next open note after first when it stands in one chord with it
// (the same place on the staff); two notes one after the other are never
// a chord, even at the same bar position of different bars.
std::shared_ptr<Note> Akkordpartner(const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& partner) {
  if (partner && std::abs(partner->X - first->X) < 10) return partner;
  return nullptr;
}

int Code(const Note& n) { return n.System * 100 + n.ChromaPos; }

// A right answer on note n.
void Treffer(Note& n, int poolMidi) {
  Lektion::ZufallPoolAnpassen(poolMidi, Code(n), 1);
  n.Aktiv = 0;
  ZaehlerRichtig += Arbeitsschritt == 3 ? -1 : 1;
  LetzterFehler = 0;
}

int Slot(int slot) {
  if (slot > 100) slot -= 100;
  return ((slot % 21) + 21) % 21;
}

// Names the note learn and see has just written, in the part of the staff
// window the note leaves free.
void Benennen() {
  const auto& n = Haupt->Liste.back();
  NotenFenster::NameLine = LocalizeString("{{This note is named}}") + ": ";
  NotenFenster::NameText = n->Name;
  const int c = n->ChromaEcht;
  int& unten = NotenFenster::NameUnten;
  if (Haupt->Systeme == 3) {
    if (c >= 53 && c <= 89) unten = 1;
    else if (c >= 101 && c <= 134) unten = 0;
  } else if (Haupt->Systeme == 2) {
    if (c >= 161 && c <= 199) unten = 1;
    else if (c >= 101 && c <= 129) unten = 0;
  } else {
    if (c >= 50 && c <= 89) unten = 1;
    else if (c >= 1 && c <= 23) unten = 0;
  }
}

void Lernnote(int code, int narrow) {
  const int p = TaktPosition;
  AktTaktPosition = p;
  TaktPosition = (p + 2) % 8;
  Haupt->AddChromaNote(code, 2, 1, narrow);
  Benennen();
}

}  // namespace

void EmpfangeNote(int midi, int source) {
  // Nothing is graded without a running method, and no key has number 0.
  if (Methode == 0 || midi <= 0 || !Haupt) return;
  LetzteEingabe = ExerciseClock();
  if (Methode == 3) return;
  const auto& lesson = Lektion::AktLektion;
  if (Arbeitsschritt == 1) {
    if (!lesson || lesson->IstInLektion(midi, 0, 0) != 1) return;
    Lernnote(lesson->ChromaAusLektion(midi), 0);
  } else if (Arbeitsschritt == 2 || Arbeitsschritt == 3) {
    VergleichNote(midi, source);
  }
}

void VergleichNote(int midi, int source) {
  if (!Pruefbar()) return;
  const auto first = Haupt->ErsteOffene();
  if (!first) return;
  const auto next = Haupt->NaechsteOffene(first);
  const auto chord = Akkordpartner(first, next);
  std::shared_ptr<Note> hit;
  if (midi == first->EchtMidi) hit = first;
  else if (chord && chord->EchtMidi == midi) hit = chord;
  if (!hit) {
    WelcheWarFalsch(midi, first, next ? next : first);
    return;
  }
  Treffer(*hit, midi);
  if (source == 1) Zeitbasis += MausZeit;
}

void WelcheWarFalsch(int midi, const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& second) {
  if (Arbeitsschritt == 3) {
    if (LetzterFehler == 0) {
      LetzterFehler = 1;
      ZaehlerFalsch -= 1;
      ZaehlerRichtig += 1;
    }
  } else if (LetzterFehler == 0 || LetzterFehler != first->EchtMidi) {
    ZaehlerFalsch += 1;
    LetzterFehler = first->EchtMidi;
  }
  const bool toSecond = std::abs(midi - second->EchtMidi) <= std::abs(midi - first->EchtMidi) &&
                        std::abs(second->X - first->X) < 10;
  Note& m = toSecond ? *second : *first;
  // Only pitches weigh in the pool; a gap has none.
  if (IstGueltigerCode(Code(m))) Lektion::ZufallPoolAnpassen(midi, Code(m), -1);
  m.ErrorCheck = 1;
}

void EmpfangeChroma(int slot, int source) {
  if (Methode == 0 || !Haupt) return;
  LetzteEingabe = ExerciseClock();
  if (Methode == 3) return;
  const auto& lesson = Lektion::AktLektion;
  if (!lesson || lesson->IstInLektion(0, slot, 1) != 1) return;
  if (Arbeitsschritt == 1) {
    Lernnote(lesson->ChromaAusModulo(slot), 1);
  } else if (Arbeitsschritt == 2 || Arbeitsschritt == 3) {
    VergleichChroma(slot, source);
  }
}

void VergleichChroma(int slot, int /*source*/) {
  if (!Pruefbar()) return;
  const auto first = Haupt->ErsteOffene();
  if (!first) return;
  const auto next = Haupt->NaechsteOffene(first);
  const auto chord = Akkordpartner(first, next);
  const int s = Slot(slot);
  std::shared_ptr<Note> hit;
  if (first->ChromaPos % 21 == s) hit = first;
  else if (chord && chord->ChromaPos % 21 == s) hit = chord;
  if (hit) {
    Treffer(*hit, 0);
    TastenFeldTyp::SetError(-1, 0);
    return;
  }
  const int r = slot > 100 ? slot - 100 : slot;
  const int p = (r > 90 || r < 0) ? 0 : ChromaTyp::Chroma[r % 21]._Midi + 12 * (r / 21) + 48;
  WelcheWarFalsch(p, first, next ? next : first);
  const int expected = (chord ? chord : first)->ChromaPos % 21;
  TastenFeldTyp::SetError(s, expected);
}

int BestMatch(int slot) {
  const int s = Slot(slot);
  if (!Haupt || Haupt->Liste.empty() || Arbeitsschritt == 1) return ChromaTyp::Chroma[s]._Midi + 48;
  // The note the button answers is the open one; answered notes may still
  // stand on the staff while it scrolls.
  auto first = Haupt->ErsteOffene();
  if (!first) first = Haupt->Liste.front();
  std::shared_ptr<Note> second;
  auto it = std::find(Haupt->Liste.begin(), Haupt->Liste.end(), first);
  if (it != Haupt->Liste.end() && std::next(it) != Haupt->Liste.end()) second = *std::next(it);
  if (first->ChromaPos % 21 == s) return first->EchtMidi;
  const bool zweiHand = Lektion::AktLektion && Lektion::AktLektion->AlsZweiHand == 1;
  if (zweiHand && second && std::abs(second->X - first->X) < 10 && second->ChromaPos % 21 == s)
    return second->EchtMidi;
  return (ChromaTyp::Chroma[s]._Midi + 48) % 12 + 12 * (first->EchtMidi / 12);
}

}  // namespace SpielFenster

void MidiNoteEmpfangen() {
  if (!NaechsteMidiNachricht) return;
  const auto m = NaechsteMidiNachricht(9);
  if (!m || m->Typ != 9 || m->Volume <= 1) return;
  SpielFenster::EmpfangeNote(m->Note, 2);
  if (m->Note <= 0 || Methode == 0) return;
  const auto& lesson = Lektion::AktLektion;
  const bool inLesson = lesson && lesson->IstInLektion(m->Note, 0, 0) == 1;
  if ((inLesson || Arbeitsschritt == 3) && EchoMidiNote) EchoMidiNote(m->Note);
}
