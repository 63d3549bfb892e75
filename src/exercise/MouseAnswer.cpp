#include "exercise/MouseAnswer.h"

#include "exercise/SpielFenster.h"

// A mouse answer sounds like a MIDI answer: through the same echo, which
// start-up points at the sound schedule.
std::function<void(int midi)> EchoMouseNote = [](int midi) {
  if (EchoMidiNote) EchoMidiNote(midi);
};
std::function<void(int midi, int source)> AnswerMouseNote = SpielFenster::EmpfangeNote;
std::function<int(int slot)> MatchMouseSlot = SpielFenster::BestMatch;
