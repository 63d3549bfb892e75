// The main body: start-up, then the event loop until the program ends.
#pragma once

// The seed of the random notes: the wall clock in milliseconds, so that
// each start draws its own notes (the program's own clock starts near 0
// at every start and would repeat a handful of sequences).
int StartSaat();
// Everything start-up does, up to the first event; runs once. False when
// the program cannot run for this user (no home folder), said on the
// console.
bool Programmstart();
// Programmstart, then the event loop; returns when the loop's wait gives
// no more events (0), or 1 when start-up could not run.
int Hauptprogramm();
