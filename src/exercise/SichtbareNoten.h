// Which notes a staff window can show: a lesson note whose head or
// accidental would reach the window's edge could be asked but never read.
#pragma once

class Lektion;

// True when a note of the pitch code lies inside a staff window of the
// clef systems (1 treble, 2 bass, 3 both) with its head and with any
// accidental it can be written with, drawn whole.
bool IstSichtbar(int code, int systems);
// Leaves out of the lesson every note its staff cannot show; how many.
int NurSichtbareNoten(Lektion& lesson);
