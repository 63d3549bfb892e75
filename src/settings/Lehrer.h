// The teacher's number: the setting "Lehrer" of "Allgemein", typed in the
// settings window and sent with every result line.
#pragma once

#include "platform/text/Text.h"

// The most digits a teacher number has: so many always fit an int.
inline constexpr int LEHRER_STELLEN = 9;

// The number a stored text stands for: leading blanks, an optional "+",
// then 1 to LEHRER_STELLEN digits up to the first other character. Any
// other text (no digit, more digits, a "-") is no teacher number and
// reads as 0, as an unset one does: never as some other number.
int LehrerNummerAus(const Text& stored);
// The teacher number of the settings file; 0 when unset.
int LehrerNummer();
