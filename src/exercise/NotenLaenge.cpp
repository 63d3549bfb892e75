#include "exercise/NotenLaenge.h"

#include <vector>

#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "settings/IniClass.h"

namespace {

constexpr int kMaxDraws = 1000;

// What an entry r of the list becomes: an eighth only where eighth pairs
// are written (not in learn and see, single notes or guess words).
int Effective(int r) {
  if (r == 1 && (Arbeitsschritt == 1 || Methode == 1 || Methode == 4)) return 2;
  return r;
}

}  // namespace

int ZufallNotenLaenge(int code) {
  Text setting = IniClass::Lesen("", "Allgemein", "NoteLang");
  if (setting.Empty()) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
    setting = "4|2";
  }
  std::vector<int> lengths;
  for (const Text& piece : setting.Split("|")) {
    int r = piece.ToInt();
    if (r == 1 || r == 2 || r == 4 || r == 8) lengths.push_back(r);
  }
  if (lengths.empty()) lengths = {4, 2};

  if (code >= 91 && code <= 99) {
    TaktPosition = (TaktPosition + 2) % 8;
    return 2;
  }

  bool fits = false;
  for (int r : lengths) fits = fits || TaktPosition + Effective(r) <= 8;
  int r = 0;
  for (int i = 0; fits && i < kMaxDraws; ++i) {
    r = lengths[ExerciseRand(0, static_cast<int>(lengths.size()) - 1)];
    Lektion::VorherigeWarAchtel = 0;
    if (r == 1) {
      if (Effective(1) == 2) r = 2;
      else Lektion::VorherigeWarAchtel = 1;
    }
    if (TaktPosition + r <= 8) break;
    r = 0;
  }
  if (r == 0) {
    // None of the allowed lengths fits the rest of the bar (a gap letter
    // left it at 2 or 6 and only long notes are allowed): the longest
    // length that fits.
    Lektion::VorherigeWarAchtel = 0;
    for (int candidate : {8, 4, 2, 1}) {
      if (TaktPosition + candidate <= 8) {
        r = candidate;
        break;
      }
    }
  }
  TaktPosition = (TaktPosition + r) % 8;
  return r;
}
