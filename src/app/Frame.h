// One frame of the main canvas, and the size rules of the main window.
#pragma once

void ZeichneAlles();

// A window's position and client size.
struct Fensterform {
  int x, y, w, h;
  bool operator==(const Fensterform&) const = default;
};
// The main window's shape after the size rules on a desktop `desk` pixels
// high (0: unknown). Applied to its own result it changes nothing, so the
// size event a change raises cannot start a cycle.
Fensterform FensterRegel(Fensterform form, int desk);
// Keeps the main window at least 990 by 700 (less on a short desktop),
// unless the window manager shows it maximised, and the staff window and
// the piano inside it.
void FensterAnpassen();
