/*
 * Each phrase is queued in full as plain sounds, due at the schedule clock plus an offset, and
 * CheckListe plays them later.
 */
#include "midi/TMusiker.h"

#include <cstdlib>

#include "midi/SoundTyp.h"

int TMusiker::MidiOutKanal = 1;
int TMusiker::ZeitDistanz = 0;

namespace {
int From(int offset) { return SoundTyp::Clock() + offset; }
}  // namespace

int TMusiker::PlayTonleiter() {
  // Due times here are absolute clock values, and CheckListe compares them with StartZeit + Zeit,
  // so StartZeit is set to zero first.
  SoundTyp::StartZeit = 0;
  const int steps[] = {0, 2, 4, 7, 9, 12};
  for (int i = 0; i < 6; ++i) AddPlainSound(From(100 + 300 * i), 48 + steps[i], MidiOutKanal, 80, 250, 0);
  return 0;
}

int TMusiker::PlayCountdown() {
  const int steps[] = {0, 0, 0, 0, 0, 12};
  for (int i = 0; i < 6; ++i) AddPlainSound(From(100 + 1000 * i), 48 + steps[i], MidiOutKanal, 80, 1250, 0);
  return 0;
}

int TMusiker::PlayAkkord(int a, int b, int c, int d, int keep, int offset, int message) {
  AddPlainSound(From(offset), a + 24, MidiOutKanal, 80, 1000, message);
  if (keep == 0) ZeitDistanz = 250;
  // With a negative spacing the arpeggio runs backwards in time, but each note still lasts the
  // magnitude. For example, -200 gives due times offset, offset-200, offset-400 and offset-600,
  // each note 200 ms long.
  const int lang = std::abs(ZeitDistanz);
  AddPlainSound(From(offset), a + 36, 1, 50, lang, message);
  AddPlainSound(From(offset + ZeitDistanz), b + 36, 1, 80, lang, message);
  AddPlainSound(From(offset + 2 * ZeitDistanz), c + 36, 1, 80, lang, message);
  AddPlainSound(From(offset + 3 * ZeitDistanz), d > 0 ? d + 36 : a + 48, 1, 80, lang, message);
  return 0;
}
