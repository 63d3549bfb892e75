#include "exercise/SichtbareNoten.h"

#include <algorithm>
#include <vector>

#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/NotenFenster.h"

namespace {

// Staff units the ink of the note sheet reaches above and below the centre
// of a head: the head itself (with its ledger lines), and each accidental
// that can stand before it.
struct Tinte {
  int oben, unten;
};
constexpr Tinte kKopf{11, 11};
constexpr Tinte kKreuz{24, 25};
constexpr Tinte kBe{30, 11};
constexpr Tinte kAufloesung{25, 26};

// Units the ink keeps from the window's top and bottom edge: the window
// clips its notes 2 pixels inside its edge, and rounding may take one more.
constexpr int kRand = 3;

// The accidental a note of the slot can be written with: its own sharp or
// flat, or, for a natural note, the natural sign that follows an accidental
// on its step or the key's signature.
Tinte MitVorzeichen(int slot) {
  const Tinte& zeichen = ChromaTyp::Chroma[slot]._VorZeichen == 1   ? kKreuz
                         : ChromaTyp::Chroma[slot]._VorZeichen == 2 ? kBe
                                                                    : kAufloesung;
  return {std::max(kKopf.oben, zeichen.oben), std::max(kKopf.unten, zeichen.unten)};
}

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
  const Tinte tinte = MitVorzeichen(c % 21);
  // The window shows from -NotenY to its height - NotenY; a staff the
  // window does not draw shows nothing.
  const bool shown = bass ? (systems & 2) != 0 : (systems & 1) != 0;
  return shown && y - tinte.oben >= -notenY + kRand && y + tinte.unten <= hoehe - notenY - kRand;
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
