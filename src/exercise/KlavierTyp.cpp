/*
 * Builds the on-screen piano and turns the mouse into key presses. PassendeTastatur picks the size
 * and first note for a lesson's span, and Create fills the shared key list. FindeErlaubte, called
 * from drawing, marks the keys of the span that lie outside the lesson. Each tick, Check releases
 * the last key and then starts a drag, steps the zoom or presses the key under the mouse, passing
 * new notes on through EchoMouseNote and AnswerMouseNote. Check does nothing until a built
 * keyboard has set Letzt.
 */
#include "exercise/KlavierTyp.h"

#include <algorithm>
#include <cmath>

#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/MouseAnswer.h"
#include "exercise/RunState.h"
#include "exercise/Ziehen.h"
#include "platform/sys/Console.h"
#include "settings/IniClass.h"

namespace {

// For each pitch class of a C-to-H octave: the black-key offset or pressed-image offset, the key
// type, the label and the white-key index.
struct PitchClass {
  int xadd, typ;
  const char* name;
  int whiteInC;  // white-key index within a C-to-H octave (black: the key to its left)
};

const PitchClass kPitchClasses[12] = {
    {1, 0, "C-H#", 0},   {13, 2, "C#-Db", 0}, {-2, 1, "D-D", 1},   {15, 2, "D#-Eb", 1},
    {0, 1, "E-Fb", 2},   {1, 0, "F-E#", 3},   {13, 2, "F#-Gb", 3}, {-2, 1, "G-G", 4},
    {14, 2, "G#-Ab", 4}, {-1, 1, "A-A", 5},   {15, 2, "A#-Bb", 5}, {0, 1, "H-Cb", 6},
};

bool InLesson(int midi) {
  return Lektion::AktLektion && Lektion::AktLektion->IstInLektion(midi, 0, 0) == 1;
}

}  // namespace

void KlavierTyp::PassendeTastatur(int lowest, int highest) {
  TastaturX = 200;
  TastaturY = 500;
  // With this setting at 0, the piano always gets six octaves from MIDI 24, whatever the lesson.
  if (IniClass::Value("", "Allgemein", "KurzesKlavier") == 0) {
    Print("langes klavier");
    Create(6, 24);
    ImFensterHalten();
    return;
  }
  // The span is widened by five semitones each way and to at least 48-72. Three octaves are tried,
  // then four; otherwise the five-octave default stays. Example: a lesson of 60-67 gives lo 48, hi
  // 72, c 48 and r 0; 72 - 41 = 31 fits three octaves starting at 36, an F keyboard from 41 to 77.
  int lo = std::min(lowest - 5, 48);
  int hi = std::max(highest + 5, 72);
  int c = (lo / 12) * 12;
  int r = lo - c;
  int octaves = 5, start = 24;
  auto take = [&](int o, int s) {
    octaves = o;
    start = s;
  };
  if (r >= 5) {
    if (hi - (c + 5) <= 37) take(3, c);
    else if (hi - c <= 49) take(4, c);
  } else {
    if (hi - (c - 7) <= 37) take(3, ((c - 7) / 12) * 12);
    else if (hi - c <= 49) take(4, c);
  }
  // The five octaves run from MIDI 29 to 89; a lesson reaching beyond
  // them gets the long keyboard, so that every note has a key.
  if (octaves == 5 && lowest <= highest && (lowest < 29 || highest > 89)) take(6, 24);
  Create(octaves, start);
  ImFensterHalten();
}

bool KlavierTyp::Gezeigt() { return Eingabe == 1; }

Flaeche KlavierTyp::Bildflaeche() {
  const float left = TastaturX - 106 * Scale, top = TastaturY - 1.0f;
  return {left, top, left + TastaturB * Scale, top + 198 * Scale};
}

void KlavierTyp::ImFensterHalten() {
  const Flaeche bild = Bildflaeche();
  const float newLeft = InnerhalbHalten(bild.x0, bild.x1 - bild.x0, MainWindowWidth);
  const float newTop = InnerhalbHalten(bild.y0, bild.y1 - bild.y0, MainWindowHeight);
  // The anchor moves by the image's shift, floored to whole pixels.
  TastaturX += static_cast<int>(std::floor(newLeft - bild.x0));
  TastaturY += static_cast<int>(std::floor(newTop - bild.y0));
}

void KlavierTyp::Create(int octaves, int startMidi) {
  ResetAll();
  OktavTranspose = std::max(startMidi, 24);
  Taste closing;
  if (octaves == 4 || octaves == 6) {
    KeyboardTyp = "C";
    for (int o = 0; o < octaves; ++o) {
      for (int pc = 0; pc < 12; ++pc) {
        const PitchClass& p = kPitchClasses[pc];
        CreateOne(7 * o + p.whiteInC, p.xadd, p.typ, 12 * o + pc, p.name);
      }
    }
    closing = CreateOne(7 * octaves, kPitchClasses[0].xadd, kPitchClasses[0].typ, 12 * octaves,
                        kPitchClasses[0].name);
  } else if (octaves == 3 || octaves == 5) {
    KeyboardTyp = "F";
    for (int o = 0; o < octaves; ++o) {
      for (int k = 0; k < 12; ++k) {
        // F keyboards start each octave at F, so the white index shifts by four: F's 3 becomes 0,
        // and E's 2 becomes 6.
        const PitchClass& p = kPitchClasses[(5 + k) % 12];
        CreateOne(7 * o + (p.whiteInC + 4) % 7, p.xadd, p.typ, 5 + 12 * o + k, p.name);
      }
    }
    closing = CreateOne(7 * octaves, kPitchClasses[5].xadd, kPitchClasses[5].typ,
                        5 + 12 * octaves, kPitchClasses[5].name);
  }
  if (closing) Letzt = closing;
  LoadImages(octaves);
}

Taste KlavierTyp::CreateOne(int x, int xadd, int typ, int midi, const Text& name) {
  auto key = std::make_shared<KlavierTyp>();
  key->X = x;
  key->Xadd = xadd;
  key->Typ = typ;
  key->Midi = midi + OktavTranspose;
  key->Name = name;
  if (key->Midi == 60) MiddleC = x;
  Liste.push_back(key);
  return key;
}

void KlavierTyp::ResetAll() {
  ResetVerbotene();
  Liste.clear();
}

void KlavierTyp::ResetVerbotene() {
  VerbotenListe.clear();
  FirstLeft = nullptr;
  FirstRight = nullptr;
  BereichBekannt = false;
}

void KlavierTyp::FindeErlaubte() {
  ResetVerbotene();
  BereichBekannt = true;
  Taste lowest, highest;
  Taste remembered;
  for (const Taste& key : Liste) {
    int pc = key->Midi % 12;
    // The last C or F met before the lowest lesson key becomes FirstLeft, so the shading starts at
    // a group boundary.
    if (pc == 0 || pc == 5) remembered = key;
    if (InLesson(key->Midi)) {
      lowest = key;
      FirstLeft = remembered;
      break;
    }
  }
  remembered = nullptr;
  for (auto it = Liste.rbegin(); it != Liste.rend(); ++it) {
    int pc = (*it)->Midi % 12;
    if (pc == 4 || pc == 11) remembered = *it;
    if (InLesson((*it)->Midi)) {
      highest = *it;
      // The top key of the keyboard (a C or F) may itself be in the
      // lesson; then no E or H lies above it and the range ends there.
      FirstRight = remembered ? remembered : *it;
      break;
    }
  }
  for (const Taste& key : Liste) key->PermanentAus = 0;
  if (!lowest) {
    // No key belongs to the lesson: every key is outside the range.
    for (const Taste& key : Liste) {
      key->PermanentAus = 1;
      VerbotenListe.push_back(key);
    }
    return;
  }
  // Between the range ends, keys outside the lesson are shaded. Only those below the lowest or
  // above the highest lesson key are always shaded; the rest are shaded only during a hint.
  // Example: with lesson notes 60, 62 and 64 on a C keyboard, FirstLeft is key 60, FirstRight is
  // 64, and 61 and 63 are hint-only.
  bool inside = false;
  for (const Taste& key : Liste) {
    if (key == FirstLeft) inside = true;
    if (!inside) continue;
    if (!InLesson(key->Midi)) {
      VerbotenListe.push_back(key);
      if (key->Midi < lowest->Midi || key->Midi > highest->Midi) key->PermanentAus = 1;
    }
    if (key == FirstRight) break;
  }
}

void KlavierTyp::Check() {
  if (Eingabe != 1 || !Letzt) return;
  // The release comes first, also after an examination has ended: a key
  // held at the end goes up, and the piano can still be dragged and
  // zoomed. Only sound and grading need a running exercise (CheckOne).
  Erfolg = Letzt->On;
  Letzt->On = 0;
  if (!MausLinks && !MausRechts) {
    ZoomGehalten = false;
    return;
  }
  // A press in the top 49 pixels below the anchor starts a drag, whatever the zoom.
  if (ZiehModus == 0 && TastaturY < MausY && MausY <= TastaturY + 49) {
    ZiehModus = 1;
    DragX = MausX;
    DragY = MausY;
    return;
  }
  if (ZiehModus == 1) {
    Drag();
    return;
  }
  if (ZiehModus != 0) return;
  if (MausX < TastaturX) {
    locMausX = static_cast<int>(std::trunc(static_cast<float>(MausX - TastaturX) / Scale));
    locMausY = static_cast<int>(std::trunc(static_cast<float>(MausY - TastaturY) / Scale));
    // One step per press: the piano moved to stay in the window may bring
    // the zoom button back under the held mouse.
    if (locMausY >= 157 && locMausY <= 172 && locMausX <= -26 && !ZoomGehalten) {
      // Scale steps through 1, 1.5 and 2, then back to 1.
      if (Scale == 1.0f) Scale = 1.5f;
      else if (Scale == 1.5f) Scale = 2.0f;
      else Scale = 1.0f;
      ZoomGehalten = true;
      ImFensterHalten();
    }
    return;
  }
  if (MausX > TastaturX + TastaturB * Scale || MausY < TastaturY || MausY > TastaturY + 198 * Scale) {
    return;
  }
  LastMidi = -1;
  locMausX = static_cast<int>(std::trunc(static_cast<float>(MausX - TastaturX - 3) / Scale));
  // A key held on the last tick is put back down. Because CheckOne sounds a key only when it is
  // up, holding the mouse on a key sounds it once.
  Letzt->On = Erfolg;
  Erfolg = 0;
  locMausY = static_cast<int>(std::trunc(static_cast<float>(MausY - TastaturY) / Scale - 66.0f));
  if (locMausY <= 0) {
    Letzt->On = 0;
    return;
  }
  // Black keys are tested first because they cover the upper part of the white keys.
  for (const Taste& key : Liste) {
    if (key->Typ == 2) CheckOne(key);
    if (Erfolg) break;
  }
  if (!Erfolg) {
    for (const Taste& key : Liste) {
      if (key->Typ != 2) CheckOne(key);
      if (Erfolg) break;
    }
  }
  // When the mouse slides onto another key, the key held before goes up: CheckOne has made the new
  // key Letzt, and the old one was put back down above.
  if (Erfolg) {
    for (const Taste& key : Liste) {
      if (key != Letzt && key->On == 1) {
        key->On = 0;
        break;
      }
    }
  }
  // LastMidi was reset to -1 above and is set only when a key goes down, so each press answers at
  // most once.
  PianoMidiToNoten();
  if (!Erfolg && Letzt->On == 1) Letzt->On = 0;
}

void KlavierTyp::CheckOne(const Taste& key) {
  int left = 21 * key->X, width = 21, depth = 126;
  if (key->Typ == 2) {
    left += key->Xadd;
    width = 14;
    depth = 76;
  }
  // The bounds are strict, in units below row 66: white key X 2 is hit for locMausX 43 to 62.
  // Black keys are 14 units wide and 76 deep.
  if (!(left < locMausX && locMausX < left + width && locMausY < depth)) return;
  if (key->On == 0) {
    key->On = 1;
    Letzt = key;
    LastMidi = key->Midi;
    Print("out sound " + Text::FromInt(key->Midi));
    if (Methode == 0) {
      // No exercise runs: the key goes down, silently.
    } else if (InLesson(key->Midi) || Arbeitsschritt == 3) {
      if (EchoMouseNote) EchoMouseNote(key->Midi);
    } else {
      // A key outside the lesson starts the ten-second hint shading that Draw fades out.
      HinweisEnde = ExerciseClock() + 10000;
    }
  }
  Erfolg = 1;
}

void KlavierTyp::PianoMidiToNoten() {
  // This follows the same rule as the echo in CheckOne, so a key outside the lesson answers only
  // in Arbeitsschritt 3.
  if (Methode != 0 && LastMidi >= 0 && (InLesson(LastMidi) || Arbeitsschritt == 3) && AnswerMouseNote) {
    AnswerMouseNote(LastMidi, 1);
  }
}

void KlavierTyp::Drag() {
  ZieheMit(TastaturX, TastaturY, DragX, DragY);
}
