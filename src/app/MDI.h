// The main window: one resizable window with the menu bar and the canvas
// the whole exercise is drawn on, and the dispatcher of menu commands,
// which owns the transitions of method and work step.
#pragma once

#include <array>
#include <initializer_list>

#include "platform/gui/Gui.h"

class MDI {
 public:
  static constexpr int MENU_FILE = 1;
  static constexpr int MENU_SPIEL = 2;
  static constexpr int MENU_OPTI = 5;
  static constexpr int MENU_OPEN = 10;
  static constexpr int MENU_CREATE = 11;
  static constexpr int MENU_PAUSE = 12;
  static constexpr int MENU_CHANGE = 13;
  static constexpr int MENU_EXIT = 15;
  static constexpr int MENU_SINGLE = 20;
  static constexpr int MENU_FLOATING = 21;
  static constexpr int MENU_DICTATION = 22;
  static constexpr int MENU_WORDS = 23;
  static constexpr int MENU_EXERCISE = 24;
  static constexpr int MENU_LEARN = 25;
  static constexpr int MENU_PRACTICE = 26;
  static constexpr int MENU_COMPETITION = 27;
  static constexpr int MENU_INTERNET = 50;
  static constexpr int MENU_ABOUT = 51;
  static constexpr int MENU_HELP = 52;
  static constexpr int MENU_PARA = 54;
  static constexpr int MENU_NAME = 56;
  static constexpr int MENU_MAUSTEST = 58;

  static inline int WindowBreite = 1120;
  static inline int WindowHoehe = 700;
  static inline Gadget Window;
  static inline Gadget Canvas;
  static inline std::array<Gadget, 70> Menus;

  static void FormLoad();
  // The method of the checked method item (1 to 4), 0 when none is checked.
  static int SpielModeCheck();
  static void MenuAction(int tag);
  static void UmCheck(std::initializer_list<int> items, int item);
  // The check mark among the method items (20-23) and among the work-step
  // items (25-27).
  static void CheckMethode(int item);
  static void CheckSchritt(int item);
  // Disables the listed items, then enables the others listed, each list
  // up to its first 0; then refreshes the menu bar.
  static void SwitchSomeMenus(std::initializer_list<int> disable, std::initializer_list<int> enable);

 private:
  static void Stopp();
  static void OpenWebPage();
};
