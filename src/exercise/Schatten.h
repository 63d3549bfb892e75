// The soft drop shadow under the staff and the on-screen piano.
#pragma once

#include "exercise/Flaeche.h"

// Draws the shadow of the rectangle (x, y, w x h) as drawn at scale
// factor: right edge, corner and bottom edge. The caller has set the
// drawing scale to factor, which enlarges the pieces to match.
void ZeichneSchatten(int x, int y, int w, int h, float factor);
// The rectangle drawn at scale factor together with the shadow that
// ZeichneSchatten draws under it.
Flaeche MitSchatten(const Flaeche& drawn, float factor);
