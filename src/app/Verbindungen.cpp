#include "app/Verbindungen.h"

#include "exercise/SpielFenster.h"
#include "exercise/Uebung.h"
#include "midi/MIDI.h"
#include "midi/TMusiker.h"

void VerbindeTeile() {
  NaechsteMidiNachricht = [](int kind) { return MIDI::GetNextMessage(kind); };
  PlayCountdownPhrase = [] { TMusiker::PlayCountdown(); };
}
