// One note or rest on a staff window: where it sits, which sprite shows
// it, the accidental printed before it and its beam to the note before.
#pragma once

#include <memory>

#include "platform/draw/Draw.h"
#include "platform/text/Text.h"

class NotenFenster;

// The note sheet in use on the canvas being drawn, and that canvas (1 main,
// 2 assistant, -1 before the first choice).
inline Image AktNotenBild;
inline int AktCanvas = -1;

class Note : public std::enable_shared_from_this<Note> {
 public:
  float X = 0;         // staff units from the start of the note area
  int Y = 0;           // staff step: 9 bottom line, 17 top line; 30 a rest
  int Lang = 0;        // length in eighths: 1, 2, 4, 8
  int BildNr = 0;      // frame of the note sheet
  int VorZeichen = 0;  // printed: 0 none, 1 sharp, 2 flat, 3 natural
  int ChromaPos = 0;   // pitch code within the clef; 91 and above a rest
  int EchtMidi = 0;    // 0 for a rest
  int System = 0;      // 0 treble staff, 1 bass staff
  int ErrorCheck = 0;  // 1 once a wrong answer marked the note as missed
  int TaktPos = 0;     // position in the bar in eighths, 0-7
  int Hals = 0;        // stem: 0 up, 1 down
  int BalkenNr = 0;    // beam frame 0-8 for the second of a beamed pair; 9 none
  int Aktiv = 0;       // 1 while the note waits for its answer
  Text Name;
  int ChromaEcht = 0;  // the code the note was made from, clef offset included

  // The note most recently created on any staff.
  static std::shared_ptr<Note> Vornote;
  // The note sheet of the main canvas and of the lesson assistant's canvas
  // (two loads of one file), and the beam sheet.
  static inline Image NotenBild_MAIN;
  static inline Image NotenBild_EDIT;
  static inline Image BalkenBild;

  // Loads the note and beam sheets (once, at start-up).
  static void StartUp();
  // Selects the note sheet of canvas n (1 main, 2 assistant).
  static void SwitchCanvas(int n);

  // Makes this note from a pitch code. The accidental printed is judged
  // against the accidentals in force of the window the note is added to
  // (owner; none means nothing is in force and nothing is recorded).
  // Returns the printed accidental.
  int CreateMe(int code, int length, int x, NotenFenster* owner, int barPos);
  // Beams this eighth to the note before it, or gives it its own flag.
  void IstEineAchtel();
  bool IstPause() const { return BildNr > 11; }

  // Draws the note under the origin, scale and viewport its window set;
  // on a grand staff with restInOther the other staff shows a faint rest.
  void DrawOne(float scale, int bassOffset, int systems, bool restInOther = true) const;
  void DrawHilfsLinien(float scale, int bassOffset) const;

  // The MIDI number of a pitch code, as the pitch model gives it.
  static int MidiAusChromaPos(int code);
};
