// What the lesson browser lists, apart from its gadgets: the exercise
// books of one language and the lessons of the installed lesson file that
// the level filter lets through.
#pragma once

#include <vector>

#include "platform/text/Text.h"

struct BrowserEintrag {
  Text text;  // the name as listed (ListenText)
  int nr;     // the book's or the lesson's number, carried as the item's extra
};

// A book's or a lesson's name as its list shows it: "• " and the name.
Text ListenText(const Text& name);

// A lesson of `level` (0 when it gives none) is listed under the filter
// `suchLevel` (0 all, 1 beginners, 3 moderates, 5 experts) when the filter
// is 0 or the two are at most one apart.
bool LevelPasst(int level, int suchLevel);

// The named lessons "Lesen 1" to "Lesen 99" of `lessonsFile` that pass the
// filter, in number order; a missing section leaves a gap in the numbers.
std::vector<BrowserEintrag> LektionenListe(const Text& lessonsFile, int suchLevel);

// The named books `praefix` + 1 to 98 of `buchIni`, and book 99 (the
// learner's own) when `mitEigenem`.
std::vector<BrowserEintrag> BuecherListe(const Text& buchIni, const Text& praefix, bool mitEigenem);
