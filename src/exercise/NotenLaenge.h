// The length of a fed note, chosen from the lengths the settings allow.
#pragma once

// The length in eighths (1, 2, 4 or 8) of the note about to be fed at an
// even bar position; advances TaktPosition. A length never crosses the bar
// line.
int ZufallNotenLaenge(int code);
