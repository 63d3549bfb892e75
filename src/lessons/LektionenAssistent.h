// The lesson assistant: builds a user lesson step by step and saves it to
// the user lesson file.
#pragma once

#include <memory>

#include "exercise/NotenFenster.h"
#include "exercise/TextTyp.h"
#include "platform/draw/Draw.h"
#include "platform/gui/Gui.h"

class LektionenAssistent {
 public:
  static constexpr int BUT_OK = 0;
  static constexpr int BUT_BACK = 1;
  static constexpr int BUT_HELP = 2;

  static inline Gadget Window;
  static inline Gadget Canvas;
  static inline Gadget TextBox;   // the lesson's description
  static inline Gadget NameBox;   // the lesson's name
  static inline Gadget Panel;     // holds the slider
  static inline Gadget Scroller;
  static inline Gadget Button[3];
  static inline Gadget Progress;
  // The mode the assistant was opened with; 0 builds a lesson.
  static inline int WasIstZuSehen = 0;
  // The summary staffs of the chosen notes; the lower one only when the
  // notes are split over two.
  static inline std::shared_ptr<NotenFenster> WahlNoten_A;
  static inline std::shared_ptr<NotenFenster> WahlNoten_B;

  static void FormLoad();
  static void ShowAs(int mode);
  static void Event(const Gadget& source);
  // A mouse press on the assistant's canvas.
  static void MausEvent();
  // The assistant's share of a frame, drawn while its window has the focus.
  static void ZeichneCanvas();
  static void BuildAssiNoten();
  static void DrawAssiNoten();
};

// "Tastatur4.png": the keyboard picture of the keyboard pages.
inline Image AssiTastaturBild;

// The description area's key filter: Enter and "=" never reach it.
int AssiNamenFilter(const Event& event, void* context);
// Shows the current step: its text and its entry actions.
void ZeigeAssiSchritt();
// The key's own accidentals are always allowed: sets the ticks of the
// accidentals step and the three values they stand for.
void AssiVorzeichenDerTonart();
// The step Back leads to from a step.
int AssiZurueckVon(int step);
// The canvas part that depends on the step: selection marks, the keyboard
// picture with its key markers, the summary staffs.
void ZeichneAssistent();
