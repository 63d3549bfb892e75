// The info box at the lower right of the main canvas: InfoText on a beige
// panel, cross-fading when the text changes.
#pragma once

void ZeichneInfoBox();
