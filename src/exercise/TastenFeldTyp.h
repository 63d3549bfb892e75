// The note-name button field: 21 buttons, one per pitch slot (rows C to H
// from the bottom, columns flat, natural, sharp), the clickable input of
// single notes. Coordinates are units of the field image, drawn at
// (X, Y) + units x Scale.
#pragma once

#include <array>
#include <memory>

#include "exercise/Flaeche.h"
#include "platform/draw/Draw.h"
#include "platform/text/Text.h"

class ButtonTyp {
 public:
  Text Name;         // label: the note name of the slot
  int Midi = 0;      // the slot's pitch in the octave from MIDI 48
  int Chroma = 0;    // the pitch slot
  int TextOffX = 0;  // half the label's width, for centring
};

class TastenFeldTyp {
 public:
  static inline Image Bild;
  static inline int X = 770, Y = 270;
  static inline int B = 0, H = 0;
  static inline int DragX = 0, DragY = 0;
  static inline int LastButton = -1;  // FindButton's index at the previous tick
  static inline float Scale = 0.7f;
  static inline std::array<std::shared_ptr<ButtonTyp>, 21> Button;
  static inline std::array<int, 21> IstIn{};
  static inline std::array<int, 21> IstFalsch{};
  static inline int ShowAsRichtig = -1;
  static inline int WieOftFalsch = 0;
  static inline int Pressed = -1;  // the button held down; the mouse-up sets -1
  // Set by a zoom step: the press that zoomed answers nothing, however
  // long it is held over the moved buttons; the release clears it.
  static inline bool ZoomGehalten = false;
  // Set once the learner has dragged or zoomed the field: from then on
  // the field stays where the learner put it.
  static inline bool VomLernendenGesetzt = false;

  static void StartUp();
  // Whether the field is drawn (the input of single notes), and where.
  static bool Gezeigt();
  static Flaeche Bildflaeche();
  static void SwitchNames();
  static void GueltigeOktaveFinden();
  static void PassendeOktavenFinden(int lowest, int highest, int system);
  static void Show();
  // 0-20 a button, 21 the zoom button, -1 none; starts and performs drags.
  static int FindButton();
  static void Check();
  static void ScaleTastenFeld();
  static void Drag();
  // Moves the field as little as needed to lie wholly inside the main
  // window (its left and top edges win when it is larger than the window).
  static void ImFensterHalten();
  // Until the learner moves or zooms the field: puts it where it covers
  // neither the score panel nor the info box, at its usual place when the
  // window has room there.
  static void StartPlatz();
  // Marks a wrong name (and, from the second one in practice, the right
  // one); slot -1 clears every mark.
  static void SetError(int slot, int rightSlot);
};
