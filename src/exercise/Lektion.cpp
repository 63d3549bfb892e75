#include "exercise/Lektion.h"

#include <algorithm>
#include <cstdlib>

#include "exercise/ChromaTyp.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Transposer.h"

std::shared_ptr<Lektion> Lektion::AktLektion;
int Lektion::AktLektionNr = 0;

namespace {

// A piece of a note list as a code, or nothing when it is not a whole
// number a lesson may hold.
bool ParseCode(const Text& piece, int& code) {
  Text t = piece.Trim();
  if (t.Len() < 1 || t.Len() > 6) return false;
  for (int i = 1; i <= t.Len(); ++i)
    if (t.Asc(i) < '0' || t.Asc(i) > '9') return false;
  code = t.ToInt();
  return IstGueltigerCode(code);
}

// Clef conversion of one piece: 1 to treble, 2 to bass.
int ToClef(int value, int system) {
  if (system == 1 && value > 100) return value - 100;
  if (system == 2 && value <= 99) return value + 100;
  return value;
}

// Moves a code by whole octaves until it lies inside its clef.
int KeepInClef(int u, bool bass) {
  int lo = bass ? 101 : 0, hi = bass ? 190 : 90;
  while (u > hi) u -= 21;
  while (u < lo) u += 21;
  return u;
}

}  // namespace

std::shared_ptr<Lektion> Lektion::CreateLektion() { return std::make_shared<Lektion>(); }

const std::vector<Text>& DeutscheNotenNamen() {
  static const std::vector<Text> names =
      Text("ces|c|cis|des|d|dis|es|e|eis|fes|f|fis|ges|g|gis|as|a|ais|b|h|his").Upper().Split("|");
  return names;
}

void Lektion::NotenFeldAusString(const Text& notes, int system) {
  VorherigeWarAchtel = 0;
  Anzahl = 0;
  OhneCode = 0;
  OhnePlatz = 0;
  std::vector<int> pieces;
  for (const Text& piece : notes.Split("|")) {
    if (piece.Trim().Empty()) continue;
    int code = 0;
    if (ParseCode(piece, code)) pieces.push_back(code);
    else ++OhneCode;
  }

  std::vector<int> list;
  if (system == 1 || system == 2) {
    for (int v : pieces) list.push_back(ToClef(v, system));
  } else if (system == 3) {
    list = pieces;
    for (int v : pieces) list.push_back(v <= 99 ? v + 100 : v - 100);
  } else {
    list = pieces;
  }
  // Treble C flat of octave 0 has no place in the bass clef (100 is a gap).
  OhnePlatz = static_cast<int>(std::erase_if(list, [](int v) { return !IstGueltigerCode(v); }));

  int loT = 999, hiT = 0, loB = 999, hiB = 0;
  for (int v : list) {
    int& lo = v <= 100 ? loT : loB;
    int& hi = v <= 100 ? hiT : hiB;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }

  Chroma.clear();
  Midi.clear();
  for (int v : list) {
    bool bass = v > 100;
    int lo = bass ? loB : loT, hi = bass ? hiB : hiT;
    int u = Transpose != 0 ? Transposer::Umrechnen(v, Transpose) : v;
    int w = u % 21;
    if (u > hi) {
      int k = 1;
      while (w + 21 * k <= lo) ++k;
      u = w + 21 * k;
    } else if (u < lo) {
      for (int add : {84, 63, 42, 21, 0}) {
        if (u + add < hi) {
          u += add;
          break;
        }
      }
    }
    // The piece stays in its clef even where a transposition or the fold
    // would carry it past the clef's end.
    u = KeepInClef(u, bass);
    Chroma.push_back(u);
    Midi.push_back(ChromaTyp::Midi(u));
    ++Anzahl;
  }
  Chroma.push_back(0);
  Midi.push_back(0);
}

void Lektion::SetAktLektion(const std::shared_ptr<Lektion>& lesson) {
  AktLektion = lesson;
  lesson->FindExtrema();
  KlavierTyp::PassendeTastatur(lesson->MinimumMidi, lesson->MaximumMidi);
  TastenFeldTyp::PassendeOktavenFinden(lesson->MinimumMidi, lesson->MaximumMidi, lesson->System);
  ResetLektionsZufall();
  // The exercise staff takes the lesson's clef system and key.
  if (SpielFenster::Haupt) SpielFenster::Haupt->ChangeWindow(0, 0, 0, lesson->System, lesson->Tonart);
}

void Lektion::SendeAlle() {
  if (!SpielFenster::Haupt) return;
  TaktPosition = 2;
  AktTaktPosition = 2;
  for (int k = 0; k < Anzahl; ++k) {
    SpielFenster::Haupt->AddChromaNote(Chroma[k], 2, 1, 1);
    TaktPosition = 2;
    AktTaktPosition = 2;
  }
  TaktPosition = 0;
}

void Lektion::FindExtrema() {
  MinimumMidi = 999;
  MaximumMidi = 0;
  for (int k = 0; k < Anzahl; ++k) {
    MinimumMidi = std::min(MinimumMidi, Midi[k]);
    MaximumMidi = std::max(MaximumMidi, Midi[k]);
  }
}

int Lektion::IstInLektion(int midi, int code, int mode) const {
  for (int k = 0; k < Anzahl; ++k) {
    if (midi != 0) {
      if (Midi[k] == midi) return 1;
    } else if (Chroma[k] == code) {
      return 1;
    } else if (mode == 1 && ChromaPosition(Chroma[k]) % 21 == ((ChromaPosition(code) % 21) + 21) % 21) {
      return 1;
    }
  }
  return 0;
}

int Lektion::EnthaeltVorZeichen() const {
  for (int k = 0; k < Anzahl; ++k) {
    int p = ChromaPosition(Chroma[k]);
    if (p < 0 || p > 90) continue;
    if ((p % 21) % 3 != 1) return 1;
  }
  return 0;
}

Text Lektion::AlleBuchstaben() const {
  // Each name of the lesson once. A name is left out only when it was
  // listed already, never because a longer name contains it: a lesson
  // holding C sharp and C spells C as well.
  std::vector<Text> names;
  for (int k = 0; k < Anzahl; ++k) {
    int p = Chroma[k] <= 99 ? Chroma[k] : Chroma[k] - 100;
    if (p < 0 || p > 90) continue;
    const Text& name = DeutscheNotenNamen()[p % 21];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return Text::Join(names, "|");
}
