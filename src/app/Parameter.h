// The settings window: four pages behind a tool bar; built, filled and
// shown anew at every opening; every change is stored at once.
#pragma once

#include "platform/gui/Gui.h"

class Parameter {
 public:
  static inline Gadget Window;

  static void FormLoad();
  static void Event(const Gadget& source);
  // The MIDI input test: shows what the next received message was.
  static void MeldeMidiMessage();
};
