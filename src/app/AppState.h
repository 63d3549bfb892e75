// State of the application shell: the interface language, the MIDI
// channels, the player's mouse time and the input the main loop keeps.
#pragma once

#include <array>

#include "platform/locale/Locale.h"
#include "platform/text/Text.h"
#include "reports/ErgebnisSenden.h"

// Interface language: 0 English, 1 German, 2 Czech, 3 the user's own file.
inline int SpracheNr = 0;
// Slot 0 English, 1 German, 2 Czech, 3 the user language; 4 to 8 unused.
inline std::array<Language, 9> Sprachen;
// MIDI output channel (1-9) and input channel (1-16) after start-up.
inline int MidiKanal = 0;
inline int MidiInKanal = 0;
// The mouse time of the player named last (the exercise reads its own copy
// once at start-up).
inline int SpielerMausZeit = 0;
// 1 while the up (sharp) or down (flat) arrow is held; at most one is 1.
inline int TasteHoch = 0;
inline int TasteRunter = 0;
// Clock reading after which the next MIDI poll may happen.
inline int NaechsterMidiPoll = 0;

inline constexpr const char* kProgrammTitel = "Tavrino Vasto";
inline constexpr const char* kVersion = "9.7.1";
