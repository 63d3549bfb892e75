// Short canned phrases (test scale, examination countdown, closing chords),
// scheduled at once on the sound schedule with due times from now.
#pragma once

class TMusiker {
 public:
  static int MidiOutKanal;  // channel of the phrases' main notes
  static int ZeitDistanz;   // spacing of a chord's arpeggio in ms

  static int PlayTonleiter();
  static int PlayCountdown();
  // Bass a + 24 on MidiOutKanal; arpeggio a, b, c, d (a + 12 when d <= 0)
  // three octaves up on channel 1. keep 0 sets the spacing to 250 ms.
  static int PlayAkkord(int a, int b, int c, int d, int keep, int offset, int message);
};
