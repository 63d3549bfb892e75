// The main body: start-up, then the event loop until the program ends.
#pragma once

// Everything start-up does, up to the first event; runs once.
void Programmstart();
// Programmstart, then the event loop; returns when the loop's wait gives
// no more events.
int Hauptprogramm();
