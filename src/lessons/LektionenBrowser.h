// The lesson browser: the exercise books, then the lessons of the current
// book with a preview page; and the key chooser for lessons that leave
// their key open.
#pragma once

#include "platform/gui/Gui.h"

class LektionenBrowser {
 public:
  static inline Gadget Window;
  static inline Gadget QuintenWindow;

  static void FormLoad();
  // The lessons of the current book.
  static void Show();
  // The exercise books.
  static void ShowBooks();
  static void Event(const Gadget& source);
  // Copies the lesson file of exercise book `buch` over the per-user
  // lessons file and makes the store read it anew; false when it failed
  // (the earlier lessons then stay).
  static bool InstalliereBuch(int buch);
};
