// The mouse-speed test: the player clicks the marked one of three buttons
// eleven times; half the mean time per click becomes the player's mouse
// time, the credit every mouse answer earns.
#pragma once

#include "platform/gui/Gui.h"

class QuestionFenster {
 public:
  static inline Gadget Window;
  static inline Gadget Button1, Button2, Button3;
  static inline Gadget Label;
  static inline int Oft = 0;
  static inline int MessZeit = 0;
  static inline int VorZufall = 0;

  static void FormLoad();
  static void Show();
  static void ButtonZufall();
  static void Event(const Gadget& source);
};
