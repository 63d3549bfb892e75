// The lesson assistant: builds a user lesson step by step and saves it to
// the user lesson file.
#pragma once

#include "platform/gui/Gui.h"

class LektionenAssistent {
 public:
  static inline Gadget Window;
  static inline Gadget Canvas;

  static void FormLoad();
  static void ShowAs(int mode);
  static void Event(const Gadget& source);
  // A mouse press on the assistant's canvas.
  static void MausEvent();
  // The assistant's share of a frame, drawn while its window has the focus.
  static void ZeichneCanvas();
};
