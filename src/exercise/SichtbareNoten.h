// Which notes a staff window can show: a lesson note whose head would lie
// at or beyond the window's edge could be asked but never seen.
#pragma once

class Lektion;

// True when a note of the pitch code lies inside a staff window of the
// clef systems (1 treble, 2 bass, 3 both), with room for its head.
bool IstSichtbar(int code, int systems);
// Leaves out of the lesson every note its staff cannot show; how many.
int NurSichtbareNoten(Lektion& lesson);
