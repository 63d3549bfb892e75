/*
 * Two position tables give the staff step of each accidental in drawing order. VorzeichenFeld
 * looks up a fixed row per key: the marked letters, the width and the kind.
 */
#include "exercise/VorzeichenFeld.h"

// The -1 puts the third sharp one step above the top line.
const std::array<int, 6> KreuzPlatz = {0, 3, -1, 2, 5, 1};
const std::array<int, 6> BePlatz = {4, 1, 5, 2, 6, 3};

VorzeichenZeile VorzeichenFeld(int key) {
  //                                     C  D  E  F  G  A  H  width kind
  static const VorzeichenZeile rows[12] = {{{0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                           {{0, 1, 1, 0, 1, 1, 1, 100, 2}},
                                           {{1, 0, 0, 1, 0, 0, 0, 40, 1}},
                                           {{0, 0, 1, 0, 0, 1, 1, 60, 2}},
                                           {{1, 1, 0, 1, 1, 0, 0, 80, 1}},
                                           {{0, 0, 0, 0, 0, 0, 1, 20, 2}},
                                           {{0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                           {{0, 0, 0, 1, 0, 0, 0, 20, 1}},
                                           {{0, 1, 1, 0, 0, 1, 1, 80, 2}},
                                           {{1, 0, 0, 1, 1, 0, 0, 60, 1}},
                                           {{0, 0, 1, 0, 0, 0, 1, 40, 2}},
                                           {{1, 1, 0, 1, 1, 1, 0, 100, 1}}};
  // Widths are 20 per marked letter: row 1 marks five letters and is 100 wide. Keys outside 0-11
  // get row 0, with no accidentals.
  if (key < 0 || key > 11) return rows[0];
  return rows[key];
}
