// The program-wide run state that the exercise, the main loop and the menus
// share. Each value starts as the program starts.
#pragma once

#include "platform/stream/Stream.h"
#include "platform/text/Text.h"

// The method: 0 none, 1 single notes, 2 scrolling notes, 3 dictation,
// 4 guess words.
inline int Methode = 0;
// The work step: 0 examination countdown pending, 1 learn and see,
// 2 practice, 3 examination.
inline int Arbeitsschritt = 2;
// The on-screen input that takes clicks: 1 piano, 5 note-name buttons,
// 0 neither; ScrollEingabe is the one scrolling notes use.
inline int Eingabe = 0;
inline int ScrollEingabe = 1;
// End time of the running examination countdown (its phase: Countdown).
inline int CountdownEnde = 0;
// Practice: right and wrong answers; examination: questions and lives left.
inline int ZaehlerRichtig = 0;
inline int ZaehlerFalsch = 0;
// Practice: start time; examination: end time (milliseconds).
inline int Zeitbasis = 0;
inline int LetzteEingabe = 0;
inline int Restzehntel = 0;
inline int Prozent = 0;
inline int LetzterFehler = 0;
// Bar positions in eighths (0-7) of the next fed note and of the note
// being added.
inline int TaktPosition = 0;
inline int AktTaktPosition = 0;
// The drag target: 0 none, 1 piano, 5 button field, 6 staff window.
inline int ZiehModus = 0;
inline int HinweisEnde = 0;
// The word typed in guess words.
inline Text EingabeWort;

// Set at start-up: where the program's own data is read from, the per-user
// folder (ending in the separator) and the octave notation of note names
// (0 apostrophes, 1 digits, 2 scientific).
inline Text DatenPfad = kArchivePrefix;
inline Text BenutzerPfad;
inline int OktavNotation = 0;

// The mouse as the main loop last saw it on the main canvas: position in
// canvas pixels and the two buttons (1 while held).
inline int MausX = 0;
inline int MausY = 0;
inline int MausLinks = 0;
inline int MausRechts = 0;

// The main window's client size in pixels, kept by the main window when it
// is made and whenever it changes size; the canvas objects stay inside it.
inline int MainWindowWidth = 1120;
inline int MainWindowHeight = 700;

// The examination countdown: requested by the examination command (the
// next frame starts it), then running until CountdownEnde. A state of its
// own, so that no clock value can be mistaken for "requested".
enum class CountdownPhase { None, Requested, Running };
inline CountdownPhase Countdown = CountdownPhase::None;
