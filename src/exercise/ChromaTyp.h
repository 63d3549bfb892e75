// The pitch model: the 21 pitch slots of an octave (staff step, accidental,
// semitone, printed name) and what follows from a pitch code.
//
// A pitch code is clef offset (0 treble, 100 bass) + octave * 21 +
// letter * 3 + slot (0 flat, 1 natural, 2 sharp), letters C D E F G A H.
// A code above 100 is a bass code; within its clef a position above 90 (or
// below 0) is a gap, which has no pitch. 22 is C4 (MIDI 60), 122 is C2.
#pragma once

#include <array>

#include "platform/text/Text.h"

class ChromaTyp {
 public:
  int _VorZeichen = 0;  // 0 none, 1 sharp, 2 flat
  int _Y = 0;           // staff step of the letter within the octave, 0 C .. 6 H
  int _Midi = 0;        // semitone from the octave's C: -1 for C flat, 12 for H sharp
  Text _Name;           // the name in the chosen name row

  // Entries 0-20 are the pitch slots; 21-23 are fillers no pitch function reads.
  static std::array<ChromaTyp, 25> Chroma;

  static ChromaTyp NewOne(int step, int accidental, int semitone, const Text& name);
  // Reads the slot table from Listen.ini [NotenScroll], then the names.
  static void StartUp();
  // Loads the name row chosen in the settings ("Allgemein"/"NotenNamen").
  static void SwitchNotenNamen();

  static int Midi(int code);        // 0 for a gap
  static Text NameDerTonArt(int key);
  static int Y(int code);           // 30 for a gap
  static Text Name(int code);       // with the octave mark of OktavNotation
  static int Vorzeichen(int code);  // 0 none, 1 sharp, 2 flat
};

// The position of a code within its clef (code - 100 for a bass code).
inline int ChromaPosition(int code) { return code > 100 ? code - 100 : code; }
// 1 for the treble clef (99 or less), 2 for the bass clef: how lessons, the
// random pool and the word notes tell the clefs apart.
inline int ChromaSystem(int code) { return code <= 99 ? 1 : 2; }
// A pitch code a lesson may hold: 0-90 treble or 101-190 bass.
inline bool IstGueltigerCode(int code) { return (code >= 0 && code <= 90) || (code >= 101 && code <= 190); }
