// The on-screen piano: a keyboard of three to six octaves on the main
// canvas, played, dragged and zoomed with the mouse. Coordinates are key
// units of the keyboard image, drawn at anchor + units x Scale.
#pragma once

#include <memory>
#include <vector>

#include "exercise/Flaeche.h"
#include "platform/draw/Draw.h"
#include "platform/text/Text.h"

class KlavierTyp;
using Taste = std::shared_ptr<KlavierTyp>;

class KlavierTyp {
 public:
  int X = 0;     // white-key number (of the white key to the left for a black key)
  int Xadd = 0;  // black key: left edge from 21 x X; white key: offset of its pressed image
  int Typ = 0;   // 0 C or F, 1 other white key, 2 black key
  int Midi = 0;
  Text Name;
  int On = 0;            // 1 while held down by the mouse
  int PermanentAus = 0;  // 1 when shaded at all times (outside the lesson's span)

  static inline int Erfolg = 0;
  static inline int OktavTranspose = 24;
  static inline Text KeyboardTyp;  // "C" (4 or 6 octaves) or "F" (3 or 5)
  static inline int MiddleC = 0;   // white-key number of MIDI 60
  static inline std::vector<Taste> Liste;          // lowest to highest
  static inline std::vector<Taste> VerbotenListe;  // keys of the range not in the lesson
  static inline int TastaturX = 120, TastaturY = 500;
  static inline int TastaturB = 0;  // width of the keyboard image
  static inline float Scale = 1.0f;
  static inline int locMausX = 0, locMausY = 0;
  static inline int LastMidi = -1;
  static inline int DragX = 0, DragY = 0;
  static inline Taste Letzt;
  // Ends of the allowed range; BereichBekannt tells whether they were
  // worked out for the current keyboard (they stay null when no key
  // belongs to the lesson).
  static inline Taste FirstLeft, FirstRight;
  static inline bool BereichBekannt = false;
  // True from a zoom step until the mouse button is released.
  static inline bool ZoomGehalten = false;
  static inline Image Tastatur, CF, EH, CIS, CF2, EH2, C_only;

  // Chooses and builds the keyboard for a lesson's lowest and highest note.
  static void PassendeTastatur(int lowest, int highest);
  static void Create(int octaves, int startMidi);
  static Taste CreateOne(int x, int xadd, int typ, int midi, const Text& name);
  static void ResetAll();
  static void ResetVerbotene();
  static void FindeErlaubte();
  // The mouse handling of one tick.
  static void Check();
  static void PianoMidiToNoten();
  static void Drag();
  // Whether the piano is drawn: while it is the on-screen input.
  static bool Gezeigt();
  // The keyboard image's place on the main canvas: from 106 units left of
  // the anchor and one pixel above it, 198 units high.
  static Flaeche Bildflaeche();
  // Moves the piano as little as needed to lie wholly inside the main
  // window (its left and top edges win when it is larger than the window).
  static void ImFensterHalten();
  // Draws the piano on the current target (nothing unless the piano is
  // the on-screen input).
  static void Draw();

 private:
  static void CheckOne(const Taste& key);
  void DrawOne() const;
  static void LoadImages(int octaves);
};
