// The main body: start-up, then the event loop until the program ends.
#pragma once

// The seed of the random notes: the wall clock in milliseconds, so that
// each start draws its own notes (the program's own clock starts near 0
// at every start and would repeat a handful of sequences).
int StartSaat();
// Everything start-up does, up to the first event; runs once.
void Programmstart();
// Programmstart, then the event loop; returns when the loop's wait gives
// no more events.
int Hauptprogramm();
