// From an answer or a word letter back to a note of the current lesson.
#include <cstdlib>

#include "exercise/ChromaTyp.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "platform/sys/Console.h"

namespace {

// A gap stands in when the lesson holds no note at all.
constexpr int kGap = 95;

int DrawOne(const std::vector<int>& candidates) {
  return candidates[ExerciseRand(0, static_cast<int>(candidates.size()) - 1)];
}

int SlotOf(int code) { return (code <= 99 ? code : code - 100) % 21; }

}  // namespace

int Lektion::ChromaAusLektion(int midi) const {
  std::vector<int> candidates;
  for (int k = 0; k < Anzahl; ++k)
    if (Midi[k] == midi) candidates.push_back(Chroma[k]);
  if (!candidates.empty()) return DrawOne(candidates);

  Print("Fehler:  chroma zu diesem midi nicht vorhanden " + Text::FromInt(midi));
  // Carry on with the lesson note nearest in pitch.
  int best = kGap;
  int distance = 0;
  for (int k = 0; k < Anzahl; ++k) {
    int d = std::abs(Midi[k] - midi);
    if (best == kGap || d < distance) {
      best = Chroma[k];
      distance = d;
    }
  }
  return best;
}

int Lektion::ChromaAusModulo(int slot) const {
  slot = ((slot % 21) + 21) % 21;
  std::vector<int> candidates;
  for (int k = 0; k < Anzahl; ++k)
    if (SlotOf(Chroma[k]) == slot) candidates.push_back(Chroma[k]);
  if (!candidates.empty()) return DrawOne(candidates);

  Print("Fehler:  keine chroma zu diesem Wort-Modulo vorhanden " + Text::FromInt(slot));
  // Carry on with the lesson note whose slot is nearest in pitch.
  int best = kGap;
  int distance = 0;
  for (int k = 0; k < Anzahl; ++k) {
    int d = std::abs(ChromaTyp::Chroma[SlotOf(Chroma[k])]._Midi - ChromaTyp::Chroma[slot]._Midi);
    if (best == kGap || d < distance) {
      best = Chroma[k];
      distance = d;
    }
  }
  return best;
}
