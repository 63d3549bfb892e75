// Key signatures: which letters a key marks, how wide the signature is and
// where each of its accidentals sits on the staff.
#pragma once

#include <array>

// Entries 0-6: 1 when the letter C D E F G A H is marked; 7: width of the
// signature in staff units (20 per accidental); 8: kind (1 sharps, 2 flats,
// 0 none).
using VorzeichenZeile = std::array<int, 9>;

// The row of a key (tonic pitch class 0-11); any other value gives C major.
VorzeichenZeile VorzeichenFeld(int key);

// Staff steps below the top line at which the accidentals of a signature
// are drawn, in drawing order (sharps F C G D A E, flats H E A D G C).
extern const std::array<int, 6> KreuzPlatz;
extern const std::array<int, 6> BePlatz;
