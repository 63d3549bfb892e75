// The summary staffs of the chosen notes: how many windows, their note
// spacing, scale and place on the assistant's canvas.
#pragma once

struct AssiLayout {
  int Systeme = 1;   // 1 treble, 2 bass, 3 both
  int N = 0;         // notes in the fuller staff
  int Halb = 0;      // notes of each staff that go to the upper window
  int NotenBreit = 120;
  bool Zwei = false;  // split over two windows
  float Scale = 0.4f;
  int X = 10;  // the windows end as far from the canvas's right edge
  int ObenY = 125;
  int UntenY = 0;
};

// The layout for nt treble and nb bass notes.
AssiLayout AssiNotenLayout(int nt, int nb);
