// The random pool learns: a right answer takes away an extra copy of its
// note, a miss adds copies of the missed note and of the note played.
#include <cstdlib>

#include "exercise/Lektion.h"

void Lektion::ZufallAnpassen(int midi, int code, int direction) {
  if (direction != 0) ZufallPoolAnpassen(midi, code, direction);
}

void Lektion::ZufallPoolAnpassen(int midi, int code, int direction) {
  if (!AktLektion) return;
  const Lektion& l = *AktLektion;
  if (direction == 1) {
    // The first Anzahl entries are never taken: every note keeps a copy.
    for (size_t i = l.Anzahl; i < ZufallChroma.size(); ++i) {
      if (ZufallChroma[i] == code) {
        if (i > 0) ZufallChroma.erase(ZufallChroma.begin() + static_cast<long>(i));
        return;
      }
    }
  } else if (direction == -1) {
    ZufallChroma.push_back(code);
    ZufallChroma.push_back(code);
    for (int k = 0; k < l.Anzahl && l.Midi[k] != 0; ++k) {
      if (l.Midi[k] == midi && std::abs(l.Chroma[k] - code) <= 19) {
        ZufallChroma.push_back(l.Chroma[k]);
        ZufallChroma.push_back(l.Chroma[k]);
        return;
      }
    }
  }
}
