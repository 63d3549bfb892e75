// The random pool learns: a right answer takes away an extra copy of its
// note, a miss adds copies of the missed note and of the note played.
#include <cstdlib>

#include "exercise/Lektion.h"

namespace {

// A full pool takes no more copies: a learner who keeps missing would
// otherwise make it, and the copy of it that every draw makes, grow for as
// long as the exercise runs. A right answer makes room again.
void TwoCopies(int code) {
  for (int i = 0; i < 2 && Lektion::ZufallChroma.size() < Lektion::kPoolCapacity; ++i)
    Lektion::ZufallChroma.push_back(code);
}

}  // namespace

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
    TwoCopies(code);
    for (int k = 0; k < l.Anzahl && l.Midi[k] != 0; ++k) {
      if (l.Midi[k] == midi && std::abs(l.Chroma[k] - code) <= 19) {
        TwoCopies(l.Chroma[k]);
        return;
      }
    }
  }
}
