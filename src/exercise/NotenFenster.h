// A staff window: a framed area of a canvas with a treble staff, a bass
// staff or both, its key, the accidentals in force per step, the write
// position of the next note and the scrolling that moves notes left.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "exercise/Note.h"
#include "exercise/VorzeichenFeld.h"
#include "platform/draw/Draw.h"
#include "platform/text/Text.h"

// "arial.ttf" at 80 pixels, loaded at start-up: the large note name of
// learn and see and the letters of guess words.
inline ImageFont SchriftGross;

class NotenFenster {
 public:
  std::vector<std::shared_ptr<Note>> Liste;
  int Wieviele = 0;
  int NotenY = 0;        // top staff inside the window, staff units
  float SchreibX = 0;    // where the next note goes, staff units
  int NotenBreit = 0;    // advance per quarter, staff units
  int Systeme = 0;       // 1 treble, 2 bass, 3 both
  int MitSchatten = 0;
  int MitGruen = 0;
  int MitWeissBlatt = 0;
  // 0: no faint rest in the resting staff of a grand staff (a chooser
  // that shows several notes at one place).
  int MitPausen = 1;
  int Tonart = 0;
  VorzeichenZeile VorzeichenGesetzt{};
  // Accidental in force per step + 100 * clef: 0 none, 1 sharp, 2 flat.
  std::array<int, 130> AktNotenlinieVersetzt{};
  int FensterH = 0;
  int FensterB = 0;      // width of the note area
  int EchtFensterB = 0;  // whole width: clef and key area plus note area
  int FensterX = 0;
  int FensterY = 0;
  float Scale = 0;
  int WoCheck = 0;
  int SystemDistanz = 200;
  int HeuteFirstX = 0;

  // Shared by every window: the exercise headline and learn and see's
  // note name (1: the names go to the lower part of the window).
  static Text HeadLine;
  static Text NameLine;
  static Text NameText;
  static int NameUnten;

  static constexpr int VORNE = 0;
  static constexpr int HINTEN = 1;
  static constexpr int SCHNELL = 1;
  static constexpr int SCHLUSSEL_BREIT = 60;

  static std::shared_ptr<NotenFenster> CreateIt(int x, int y, int width, int notenBreit, float scale,
                                                int systems, int key);
  void ChangeWindow(int x, int y, int width, int systems, int key);
  // Where the top staff lies in a window of the clef systems and the
  // window's height, in staff units (the guess words' room below aside);
  // other systems leave notenY as it is.
  static void Lage(int systems, int& notenY, int& hoehe);
  void ResetAll();
  // A note area of this width; the whole width follows. The notes stay.
  void NeueBreite(int width);
  void ResetSchreibX();
  void ResetVersetzungen();
  void SetzeVersetzung(int step, int clef, int value);
  int FrageVersetzung(int step, int clef) const;
  void AddChromaNote(int code, int length, int advance, int narrow);
  void AddMultiChroma(const std::shared_ptr<Note>& note);
  // Returns 1 when there is room for another note (mode VORNE).
  int ScrollIt(int mode, int fast);
  void SpreizeAlle();

  // The first note still waiting for its answer, and the next open one
  // after it; null when there is none.
  std::shared_ptr<Note> ErsteOffene() const;
  std::shared_ptr<Note> NaechsteOffene(const std::shared_ptr<Note>& after) const;

  // Where the note area begins on the canvas: after the clef and the key
  // signature.
  int NotenAnfang() const;
  // Drawing on the current canvas.
  void Draw();
  // Guess words: where the row of a word of `teile` parts stands on the
  // canvas, each part in a box of its own, drawn whole inside what the
  // window shows of itself on the canvas and below its staves. It selects
  // the large font to measure the row.
  struct WortZeile {
    float mitte;    // x of the first box's centre
    float abstand;  // from one box's centre to the next
    float groesse;  // the letters' size, 1 the full font
    float oben;     // y of the letters' top
  };
  WortZeile WortPlatz(int teile) const;
  void VorzeichenMalen();
  void DrawVorzeichen(int count, int kind);
  void DrawVorzeichenInSystem(int index, int steps, int kind);
};
