// The main loop: takes each event off the queue and dispatches it; the
// timer tick; the computer keyboard.
#pragma once

#include "platform/gui/Gui.h"

// The window that holds the keyboard focus; none while no window of the
// program has it.
Gadget AktivesFenster();
// Handles the event WaitEvent or PollEvent has just taken.
void BearbeiteEvent();
void TimerTick();
void TasteGedrueckt(int key, int down);
// Ends the program (main window closed, terminate event, exit command).
void Beenden();
