// The info box of the main canvas: InfoText on a beige panel, cross-fading
// when the text changes, at the lower right where nothing else is drawn.
#pragma once

#include "exercise/Flaeche.h"

void ZeichneInfoBox();
// The panel's usual place, at the lower right of the main canvas.
Flaeche InfoBoxUeblich();

// Where the panel stands in a frame, and how its text is laid out in it.
struct InfoBoxLage {
  Flaeche platz;     // the panel
  int rand = 30;     // the text's inset from the panel's top left
  int breite = 400;  // the width the text wraps to
};
// The panel's place in this frame: its usual place while nothing else the
// frame draws (staff, piano, note-name buttons, score panel) lies there;
// else the free place nearest to it that holds the text, wrapped narrower
// and with a smaller inset where a free place needs it, and the panel only
// as large as the text. It selects the info box's font to measure that.
InfoBoxLage InfoBoxPlatz();
