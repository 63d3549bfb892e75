#include "exercise/Note.h"

#include <cstdlib>

#include "exercise/ChromaTyp.h"
#include "exercise/NotenFenster.h"

std::shared_ptr<Note> Note::Vornote;

int Note::MidiAusChromaPos(int code) { return ChromaTyp::Midi(code); }

int Note::CreateMe(int code, int length, int x, NotenFenster* owner, int barPos) {
  Aktiv = 1;
  ChromaEcht = ChromaPos = code;
  Name = ChromaTyp::Name(code);
  X = static_cast<float>(x);
  Lang = length;
  TaktPos = barPos;

  bool rest = false;
  if (code >= 0 && code <= 90) {
    const int o = code / 21, s = code % 21;
    System = 0;
    Y = 7 * o + ChromaTyp::Chroma[s]._Y;
    EchtMidi = ChromaTyp::Chroma[s]._Midi + 12 * o + 48;
  } else if (code >= 101 && code <= 190) {
    const int c = code - 100, o = c / 21, s = c % 21;
    ChromaPos = c;
    System = 1;
    Y = 7 * o + ChromaTyp::Chroma[s]._Y - 2;
    EchtMidi = ChromaTyp::Chroma[s]._Midi + 12 * o + 24;
  } else {
    // A gap: a rest in the treble staff up to 100, in the bass staff above.
    rest = true;
    System = code > 100 ? 1 : 0;
    if (code > 100) ChromaPos = code - 100;
    Y = 30;
    EchtMidi = 0;
    VorZeichen = 0;
    // Nothing answers a rest, so it never waits for one.
    Aktiv = 0;
  }

  if (!rest) {
    const int s = ChromaPos % 21;
    const int needed = ChromaTyp::Chroma[s]._VorZeichen;
    if (owner && owner->FrageVersetzung(Y, System) == needed) {
      VorZeichen = 0;
    } else {
      if (owner) owner->SetzeVersetzung(Y, System, needed);
      VorZeichen = needed == 0 ? 3 : needed;
    }
    if (Y > 12) Hals = 1;
    IstEineAchtel();
    switch (Lang) {
      case 8: BildNr = 2; break;
      case 4: BildNr = 3 + Hals; break;
      case 2: BildNr = 5 + Hals; break;
      default: break;  // an eighth keeps the frame its beaming chose
    }
  } else {
    Hals = 1;
    switch (Lang) {
      case 2: BildNr = 12; break;
      case 8: BildNr = 13; break;
      case 4: BildNr = 14; break;
      case 1: BildNr = 15; break;
      default: break;
    }
  }

  // An accidental after an eighth with its flag up moves right, clear of
  // the flag.
  if (Vornote && Vornote->BildNr == 7 && VorZeichen > 0) {
    X += 20;
    if (owner) owner->SchreibX += 20;
  }
  Vornote = shared_from_this();
  return VorZeichen;
}

void Note::IstEineAchtel() {
  if (Lang != 1 || EchtMidi <= 0) return;
  if (Vornote && TaktPos % 2 == 1 && std::abs(Y - Vornote->Y) <= 4) {
    const int d = Y + Vornote->Y > 25 ? 1 : 0;
    Hals = d;
    Vornote->Hals = d;
    BildNr = 5 + d;
    Vornote->BildNr = 5 + d;
    if (Y == Vornote->Y) BalkenNr = 8;
    else if (Y > Vornote->Y) BalkenNr = Y - Vornote->Y - 1;
    else BalkenNr = 3 - (Y - Vornote->Y);
  } else {
    BalkenNr = 9;
    BildNr = 7 + Hals;
  }
}
