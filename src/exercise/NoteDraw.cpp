// Drawing one note with its accidental, ledger lines and beam, and the
// sprite sheets every staff draws from.
#include "exercise/Lektion.h"
#include "exercise/Note.h"
#include "exercise/RunState.h"

void Note::StartUp() {
  NotenBild_EDIT = LoadAnimImage(DatenPfad + "Noten.png", 60, 140, 0, 18);
  NotenBild_MAIN = LoadAnimImage(DatenPfad + "Noten.png", 60, 140, 0, 18);
  BalkenBild = LoadAnimImage(DatenPfad + "Balken.png", 80, 120, 0, 10);
}

// AktCanvas starts at -1, so the first call always selects a sheet; after that, selecting the same
// canvas again does nothing.
void Note::SwitchCanvas(int n) {
  if (AktCanvas == n) return;
  AktCanvas = n;
  AktNotenBild = n == 1 ? NotenBild_MAIN : NotenBild_EDIT;
}

void Note::DrawOne(float scale, int bassOffset, int systems, bool restInOther) const {
  const float s = scale;
  // Each staff step is 10 units, going up: step 9 (bottom line) gives 81 and step 17 (top line)
  // gives 1; the bass staff is shifted down by bassOffset.
  const float b = 171.0f - 10.0f * Y + System * bassOffset;
  // A rest is never answered by anyone, so it is never shown as done.
  if (Aktiv == 0 && !IstPause()) SetAlpha(0.45f);
  SetColor(1, 1, 1);
  if (IstPause()) {
    // A rest ignores Y and sits at the fixed height 41 of its staff; alpha is reset before
    // returning so the next note draws opaque.
    DrawImage(AktNotenBild, X * s, (41.0f + System * bassOffset) * s, BildNr);
    SetAlpha(1.0f);
    return;
  }
  // VorZeichen 1, 2 and 3 select frames 9, 10 and 11, drawn 20 units left of the head.
  if (VorZeichen > 0) DrawImage(AktNotenBild, (X - 20) * s, b * s, VorZeichen + 8);
  DrawHilfsLinien(scale, bassOffset);
  // Only the second eighth of a beamed pair (odd bar position, BalkenNr 0-8) draws the beam,
  // reaching back left to the note before; with the stem down it hangs below, with the stem up
  // above.
  if (Lang == 1 && TaktPos % 2 == 1 && BalkenNr <= 8) {
    if (Hals == 1) DrawImage(BalkenBild, (X - 74) * s, (b + 75) * s, BalkenNr);
    else DrawImage(BalkenBild, (X - 52) * s, (b - 56) * s, BalkenNr);
  }
  DrawImage(AktNotenBild, X * s, b * s, BildNr);
  SetAlpha(1.0f);

  // On a grand staff of one-hand notes the other staff rests meanwhile.
  const bool zweiHand = Lektion::AktLektion && Lektion::AktLektion->AlsZweiHand == 1;
  if (restInOther && systems == 3 && Arbeitsschritt != 1 && !zweiHand) {
    int frame = 12;
    switch (Lang) {
      case 4: frame = 14; break;
      case 2: frame = 12; break;
      case 8: frame = 13; break;
      case 1: frame = TaktPos % 2 == 1 ? 15 : 12; break;
      default: break;
    }
    // The faint rest goes into the other staff: treble height 41 for a bass note, bassOffset lower
    // for a treble one.
    const float y = System == 1 ? 41.0f : 41.0f + bassOffset;
    SetAlpha(0.5f);
    DrawImage(AktNotenBild, X * s, y * s, frame);
    SetAlpha(1.0f);
  }
}

void Note::DrawHilfsLinien(float scale, int bassOffset) const {
  // Steps 8 to 18 lie within the staff and need no ledger line.
  if (Y >= 8 && Y <= 18) return;
  const bool whole = BildNr == 2;
  const int width = static_cast<int>((whole ? 50 : 40) * scale);
  const float left = (X - (whole ? 5 : 8)) * scale;
  const float shift = static_cast<float>(System * bassOffset);
  // Left and width are already multiplied by scale, so the scale is set to 1 while drawing and
  // restored afterwards.
  SetScale(1, 1);
  if (Y <= 7) {
    // Step 7 gives one line at 170 and step 5 two; step 19 gives one line at 50 and step 21 two.
    const int count = (7 - Y) / 2 + 1;
    for (int i = 0; i < count; ++i) DrawRect(left, (170.0f + 20 * i + shift) * scale, width, 1);
  } else {
    const int count = (Y - 19) / 2 + 1;
    for (int i = 0; i < count; ++i) DrawRect(left, (50.0f - 20 * i + shift) * scale, width, 1);
  }
  SetScale(scale, scale);
}
