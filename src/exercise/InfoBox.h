// The info box at the lower right of the main canvas: InfoText on a beige
// panel, cross-fading when the text changes.
#pragma once

#include "exercise/Flaeche.h"

void ZeichneInfoBox();
// The panel's usual place, at the lower right of the main canvas.
Flaeche InfoBoxUeblich();
// Where the panel stands in this frame: at its usual place, or, while the
// on-screen piano covers that, right above or right below the piano (the
// one the staff leaves uncovered, above when both are free), only as tall
// as the text in it needs. It selects the info box's font to measure that.
Flaeche InfoBoxPlatz();
