// The name input: asks for the player's first name at every start and
// from the menu; the name becomes "Allgemein"/"User" and names the
// player's own section of the settings file.
#pragma once

#include <array>

#include "platform/gui/Gui.h"

class InputFenster {
 public:
  static constexpr int BUT_OK = 0;
  static inline Gadget Window;
  static inline std::array<Gadget, 3> Button;
  static inline Gadget TextFeld;
  static inline Gadget Label;
  static inline int WasIstZuSehen = 0;
  // Set once a name is accepted: the window's close event that follows is
  // its own; before that, a close comes from the close box.
  static inline bool NameAngenommen = false;

  static void FormLoad();
  static void ShowAs(int mode);
  static void Event(const Gadget& source);
  // The window manager's close box: the name typed is checked as the
  // button checks it, so the window closes only with a name.
  static void Schliessfeld();
  // True when the name was accepted (three or more letters A-Z, a-z);
  // otherwise the prompt tells the learner what a name may hold.
  static bool CheckUserInput(const Text& name);
};
