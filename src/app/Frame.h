// One frame of the main canvas, and the size rules of the main window.
#pragma once

void ZeichneAlles();
// Keeps the main window at least 990 by 700 (less on a short desktop) and
// the staff window and the piano inside it.
void FensterAnpassen();
