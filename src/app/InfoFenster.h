// The information viewer: the information page, the help pages and the
// evaluation page of an examination, in one HTML view.
#pragma once

#include "platform/gui/Gui.h"
#include "platform/text/Text.h"

class InfoFenster {
 public:
  static inline Gadget Window;

  static void FormLoad();
  // mode 0 the information page, 1 the help page, 3 the evaluation page.
  static void ShowAs(int mode, const Text& page);
  static void Event(const Gadget& source);
};
