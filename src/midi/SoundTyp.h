// The sound schedule: every sound of the program is an entry with a due
// time, played by the timer tick either as a MIDI note (note-off scheduled
// after its length) or as a piano sample on a channel of its own (faded by
// 21 scheduled volume steps).
#pragma once

#include <array>
#include <functional>
#include <list>
#include <memory>

#include "platform/audio/Audio.h"

class SoundTyp {
 public:
  int Zeit = 0;     // due time on the millisecond clock, counted from StartZeit
  int Ton = 0;      // MIDI note; 0 or below: no sound
  int Volume = 0;   // velocity of a note start; 0 for a note-off or volume step
  int Kanal = 0;    // MIDI channel 1..16; 10 plays the click sample
  int Lang = 0;     // length in ms; 0 for a follow-up entry
  int Message = 0;
  ::Channel Channel;  // the sample's channel once started
  float Vol2 = 0;     // channel volume a volume step sets
  // The output this entry was scheduled for, so that a note's note-off or
  // fade steps reach the output its start went to, whatever is chosen since.
  bool ViaMidi = false;

  static std::list<std::shared_ptr<SoundTyp>> SoundListe;
  static int StartZeit;
  static int AudioViaMidi;  // 1: MIDI output; else the samples
  static std::array<Sound, 99> mmAudio;
  static int SoundNrOffset;
  static int SoundRamStart;
  static int DrumRamStart;
  static int DrumRamEnd;
  static int DrumNrOffset;
  static int AnzahlSounds;

  // The millisecond clock of the schedule and the phrases.
  static std::function<int()> Clock;

  static int AddSound(int zeit, int ton, int kanal, int volume, int lang, int message,
                      const ::Channel& channel, float vol2);
  // Plays and removes every entry that has come due.
  static int CheckListe();
  // Drops the note starts still waiting, or with `all` 1 every entry. A
  // MIDI note-off dropped this way is sent at once, so no note hangs.
  static int ResetListe(int zeitBasis, int all);
  // Takes the output from the settings; for MIDI also sets the instrument.
  static int StartUp();
  // At exit: every sounding MIDI note gets its note-off, and the MIDI
  // clients close, which lets their last messages leave before the
  // process ends.
  static int Shutdown();

  int WorkOne();
  int SpielKlang();
  // The sample slot this entry plays.
  int KlangSlot() const;
};

int AddPlainSound(int zeit, int ton, int kanal, int volume, int lang, int message);

// Fills the sample table with the piano samples of MIDI notes first to
// first + 65, read from datenPfad + prefix + note + ".ogg" (the archive:
// datenPfad "ZIP::Incbin::DATEN.ZIP//", prefix "Piano/Acoustic Grand Piano").
int LadeKlavierKlaenge(const Text& datenPfad, const Text& prefix, int first);
