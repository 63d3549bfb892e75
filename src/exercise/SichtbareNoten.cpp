#include "exercise/SichtbareNoten.h"

#include <vector>

#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/NotenFenster.h"

namespace {

// Staff units a note's centre keeps from the window's top and bottom edge:
// a quarter of a head (20 units high). Three quarters of the head and its
// ledger lines still show the note plainly: the lowest note the lesson
// assistant can choose for a grand staff (E sharp below four ledger lines)
// lies exactly so. Further out, less of the head than that would show.
constexpr int kRand = 5;

}  // namespace

bool IstSichtbar(int code, int systems) {
  if (!IstGueltigerCode(code)) return true;  // gaps and rests stand in the staff
  int notenY = 0, hoehe = 0;
  NotenFenster::Lage(systems, notenY, hoehe);
  const bool bass = code > 100;
  const int c = bass ? code - 100 : code;
  const int step = 7 * (c / 21) + ChromaTyp::Chroma[c % 21]._Y - (bass ? 2 : 0);
  // Below the staff origin: 240 - 10 x step, the bass staff 200 further.
  const int y = 240 - 10 * step + (bass ? 200 : 0);
  // The window shows from -NotenY to its height - NotenY; a staff the
  // window does not draw shows nothing.
  const bool shown = bass ? (systems & 2) != 0 : (systems & 1) != 0;
  return shown && y - kRand >= -notenY && y + kRand <= hoehe - notenY;
}

int NurSichtbareNoten(Lektion& lesson) {
  std::vector<int> chroma, midi;
  for (int k = 0; k < lesson.Anzahl; ++k) {
    if (!IstSichtbar(lesson.Chroma[k], lesson.System)) continue;
    chroma.push_back(lesson.Chroma[k]);
    midi.push_back(lesson.Midi[k]);
  }
  const int weg = lesson.Anzahl - static_cast<int>(chroma.size());
  lesson.Anzahl = static_cast<int>(chroma.size());
  chroma.push_back(0);
  midi.push_back(0);
  lesson.Chroma = chroma;
  lesson.Midi = midi;
  return weg;
}
