#include "exercise/MouseAnswer.h"

std::function<void(int midi)> EchoMouseNote;
std::function<void(int midi, int source)> AnswerMouseNote;
std::function<int(int slot)> MatchMouseSlot;
