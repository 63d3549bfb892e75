// The exercise staff: built anew per method at each run start, scrolled
// and fed with notes once per frame, dragged by its top strip, and the
// place where every answer is graded.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "exercise/Flaeche.h"
#include "exercise/Note.h"
#include "exercise/NotenFenster.h"

struct MidiMessageTyp;

namespace SpielFenster {

inline std::shared_ptr<NotenFenster> Haupt;
// Mouse position at the previous step of a staff drag.
inline int DragX = 0;
inline int DragY = 0;
// Milliseconds credited for every right answer given with the mouse.
inline int MausZeit = 400;
constexpr int kMausZeitMax = 1000;

// The start-up staff at (x, y); also reads the player's "MausZeit".
void CreateIt(int x, int y);
// A new staff for the current method and lesson (run start).
void Reset();
// One frame: scroll, feed, draw.
void Draw();
// Whether the staff is drawn: while a run is on.
bool Gezeigt();
// The staff window's place on the main canvas, with its shadow.
Flaeche Bildflaeche();
void AddNeueZufallNoten();
void AddEinenGanzenTakt();
// The MIDI number of the treble note sounding at bar position p.
int SucheViolinMidi(const std::vector<std::shared_ptr<Note>>& list, int p);
void CheckMaus();
void Drag();

// Grading. Sources: 1 mouse, 2 MIDI keyboard, 3 computer keyboard.
void EmpfangeNote(int midi, int source);
void VergleichNote(int midi, int source);
void WelcheWarFalsch(int midi, const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& second);
void EmpfangeChroma(int slot, int source);
void VergleichChroma(int slot, int source);
// The MIDI number a note-name button stands for: the octave that fits the
// open note.
int BestMatch(int slot);

}  // namespace SpielFenster

// Grades the next queued MIDI note-on and echoes it.
void MidiNoteEmpfangen();

// Where MIDI answers come from and how they are echoed. tv_exercise does
// not link the MIDI library, so start-up points these at
// MIDI::GetNextMessage and SoundTyp::AddSound; unset, no MIDI answer
// arrives and nothing sounds.
extern std::function<std::shared_ptr<MidiMessageTyp>(int kind)> NaechsteMidiNachricht;
extern std::function<void(int midi)> EchoMidiNote;
