// What the lesson assistant's steps have chosen so far. The values survive
// the closing of the assistant; each step sets only its own.
#pragma once

#include <array>
#include <memory>

#include "exercise/TextTyp.h"
#include "platform/text/Text.h"

inline constexpr int ASSI_LETZTER_SCHRITT = 40;

inline int AssiSchritt = 0;
// The selected choice line of the step (-1 none); on a keyboard page the
// key clicked last.
inline int AssiAuswahl = -1;
// The ticked lines of the accidentals step, by line number.
inline std::array<int, 100> AssiWahl{};
// The step text on the canvas.
inline std::shared_ptr<TextTyp> AssiText;
// The progress bar's value as last set, 0..1.
inline double AssiFortschritt = 0;

inline int AssiTonart = 0;
inline int AssiMitKreuz = 0;
inline int AssiMitBe = 0;
inline int AssiMitAufloesung = 0;
inline int AssiSystem = 1;  // 1 treble, 2 bass, 3 both
inline int AssiOktave = 0;
inline int AssiIntervall = 2;  // semitones: a second
inline int AssiSpielZeit = 60;
inline int AssiMaxRichtig = 30;
inline int AssiMaxFalsch = 10;
inline int AssiZweiHand = 0;
inline int AssiLevel = 1;
inline Text AssiNotenText;
inline Text AssiName;
inline Text AssiBeschreibung;
