// Where the on-screen piano and the note-name buttons hand a clicked note:
// the echo sound and the grading, by default the exercise staff's. A test
// points them at recorders.
#pragma once

#include <functional>

// Sounds the note at once, as the key or button is pressed.
extern std::function<void(int midi)> EchoMouseNote;
// Answers the open note of the exercise staff (source 1: the mouse).
extern std::function<void(int midi, int source)> AnswerMouseNote;
// The MIDI number a note-name slot stands for in the current exercise:
// the octave that fits the open note.
extern std::function<int(int slot)> MatchMouseSlot;
