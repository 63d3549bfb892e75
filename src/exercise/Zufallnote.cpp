// Random note choice: a weighted draw from the pool, filtered by a fixed
// sequence of rules.
#include <cstdlib>

#include "exercise/ChromaTyp.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/NotenFenster.h"
#include "exercise/RunState.h"
#include "exercise/Uebung.h"
#include "platform/sys/Console.h"

std::vector<int> Lektion::ZufallChroma;
std::array<int, 3> Lektion::History{};
int Lektion::NichtErlaubtZahler = 0;
int Lektion::VorherigeWarAchtel = 0;
int Lektion::VorherigeWarSystem = 0;

namespace {

// Enough draws for the rejection counter to open the way many times over,
// even for a code that is one copy in a pool of thousands.
constexpr int kMaxDraws = 200000;

bool InSystem(int code, int system) {
  if (system == 1) return code <= 89;
  if (system == 2) return code >= 100;
  return true;
}

// Rules 1 and 2, which no number of rejections overrides.
bool NoRepeatAndPairInClef(int c) {
  if (c == Lektion::History[2]) return false;
  if (Lektion::VorherigeWarAchtel == 1 && ChromaSystem(c) != Lektion::VorherigeWarSystem) return false;
  return true;
}

}  // namespace

void Lektion::ResetLektionsZufall() {
  ZufallChroma.clear();
  History = {0, 0, 0};
  if (!AktLektion) return;
  for (int block = 0; block < 3; ++block)
    for (int k = 0; k < AktLektion->Anzahl; ++k) ZufallChroma.push_back(AktLektion->Chroma[k]);
}

void Lektion::AddHistory(int code) {
  History[0] = History[1];
  History[1] = History[2];
  History[2] = code;
}

int Lektion::ZufallErlaubt(int c, int limit) {
  if (!NoRepeatAndPairInClef(c)) return 0;
  if (NichtErlaubtZahler > 30) {
    NichtErlaubtZahler = 0;
    return 1;
  }
  auto refuse = [] {
    ++NichtErlaubtZahler;
    return 0;
  };
  static const Lektion none;
  const Lektion& l = AktLektion ? *AktLektion : none;
  if (l.Anzahl > 5 && l.MaxIntervall > 4) {
    if (c == History[1] || c == History[2]) return refuse();
    if (l.MaxIntervall > 7 && l.Anzahl > 8 && c == History[0]) return refuse();
  }
  if (Arbeitsschritt == 2 && History[2] != 0) {
    int allowance = Elapsed(ExerciseClock(), Zeitbasis) / 10000 + l.MaxIntervall;
    if (std::abs(ChromaTyp::Midi(History[2]) - ChromaTyp::Midi(c)) > allowance) return refuse();
  }
  if (limit > 0) {
    int m = ChromaTyp::Midi(c);
    int d = std::abs(m % 12 - limit % 12);
    if (m > limit || (d != 3 && d != 4 && d != 8 && d != 9)) return refuse();
  }
  VorherigeWarSystem = ChromaSystem(c);
  NichtErlaubtZahler = 0;
  return 1;
}

int Lektion::GetZufallnote(int system, int limit) {
  std::vector<int> candidates;
  for (int c : ZufallChroma)
    if (InSystem(c, system)) candidates.push_back(c);
  if (candidates.empty()) {
    // An empty lesson, or none of its notes in the wanted clef: a rest.
    Print("No lesson note for clef system " + Text::FromInt(system) + "; a rest is written");
    return system == 2 ? 195 : 95;
  }
  auto draw = [&](const std::vector<int>& from) { return from[ExerciseRand(0, static_cast<int>(from.size()) - 1)]; };

  bool drawn = false;
  int c = 0;
  bool canPass = false;
  for (int x : candidates) canPass = canPass || NoRepeatAndPairInClef(x);
  for (int i = 0; canPass && i < kMaxDraws; ++i) {
    c = draw(candidates);
    if (ZufallErlaubt(c, limit)) {
      drawn = true;
      break;
    }
  }
  if (!drawn) {
    // No candidate can ever pass (a one-note lesson, an eighth pair in a
    // clef whose only note was just played): the rules give way, first the
    // eighth pair, then the repeat.
    std::vector<int> other;
    for (int x : candidates)
      if (x != History[2]) other.push_back(x);
    c = draw(other.empty() ? candidates : other);
    NichtErlaubtZahler = 0;
    VorherigeWarSystem = ChromaSystem(c);
  }
  AddHistory(c);
  // High treble notes reach up into the headline: it makes way.
  if (c >= 69 && c <= 89) NotenFenster::HeadLine = Text();
  return c;
}
