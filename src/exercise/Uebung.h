// A run of the exercise: its start, the examination countdown, the clock
// with its idle pause, the score panel and the end of an examination.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "exercise/Flaeche.h"
#include "platform/text/Text.h"

// later - earlier on the millisecond clock, without signed overflow.
inline int Elapsed(int later, int earlier) {
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

// Labels of the time counter and the two score counters.
inline std::array<Text, 3> Zaehlertexte;

// Sets the clickable input for the current method and starts the run;
// every restart with the current method goes through it.
void StarteMitMethode();
// Starts a run for the current method and work step.
void StarteUebung();

// The examination command: the next frame starts the countdown.
void CountdownAnfordern();
// Drops a requested or running countdown (stop, and every start of
// practice or learn and see).
void CountdownAbbrechen();
// One frame of the countdown: start it, draw it, or start the examination.
void CountdownSchritt();
void ZeichneCountdown();

// One frame of the clock and the score panel; ends an examination whose
// time, questions or lives have run out.
void ZeichneSpielstand();
// Whether a run shows its clock: not without a method, in learn and see,
// or while a countdown is requested or running.
bool RunClockShown();
// Where the score panel stands with its labels (while RunClockShown).
Flaeche SpielstandFlaeche();
// The clock step of ZeichneSpielstand: the idle pause, the end of an
// examination; returns the seconds the time counter shows.
int AdvanceRunClock();
void ZeichneZaehler(int x, int y, int value, int digits, const Text& label);
// The counter's text: right-aligned in digits places; a value too large
// keeps its last digits, a negative one its minus sign (saturating at
// -9, -99...); -999 shows nothing.
Text ZaehlerText(int value, int digits);

// Calls into parts above the exercise, set by start-up: the six countdown
// beeps, and the evaluation page that ends an examination.
extern std::function<void()> PlayCountdownPhrase;
extern std::function<void()> ShowEvaluationPage;
