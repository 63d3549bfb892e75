/*
 * Holds the pitch-slot table read from Listen.ini and answers each pitch question by splitting a
 * code into clef, octave and slot. StartUp must run before Midi, Y, Vorzeichen or Name give
 * anything but zeros and empty names, and SwitchNotenNamen alone can be rerun to change only the
 * names. Name also reads OktavNotation, so the same code prints differently under each notation.
 */
#include "exercise/ChromaTyp.h"

#include <vector>

#include "exercise/RunState.h"
#include "platform/locale/Locale.h"
#include "settings/IniClass.h"

std::array<ChromaTyp, 25> ChromaTyp::Chroma;

namespace {

Text ListenIni() { return DatenPfad + "Listen.ini"; }

struct Split {
  bool gap = true;
  bool bass = false;
  int octave = 0;
  int slot = 0;
};

// Example: 22 gives treble, octave 1, slot 1, and 122 gives bass with the same octave and slot. 95
// and 100 are gaps, since neither is above 100 and both lie past 90.
Split SplitCode(int code) {
  Split s;
  s.bass = code > 100;
  int p = ChromaPosition(code);
  if (p < 0 || p > 90) return s;
  s.gap = false;
  s.octave = p / 21;
  s.slot = p % 21;
  return s;
}

}  // namespace

ChromaTyp ChromaTyp::NewOne(int step, int accidental, int semitone, const Text& name) {
  ChromaTyp c;
  c._Y = step;
  c._VorZeichen = accidental;
  c._Midi = semitone;
  c._Name = name;
  return c;
}

void ChromaTyp::StartUp() {
  for (int i = 0; i <= 23; ++i) {
    // Each row is step|accidental|semitone, and a missing field reads as 0.
    std::vector<Text> f = IniClass::Lesen(ListenIni(), "NotenScroll", Text::FromInt(i)).Split("|");
    auto field = [&](size_t k) { return k < f.size() ? f[k].ToInt() : 0; };
    Chroma[i] = NewOne(field(0), field(1), field(2), Text());
  }
  // The names come last because NewOne has just emptied them.
  SwitchNotenNamen();
}

void ChromaTyp::SwitchNotenNamen() {
  int n = IniClass::Value("", "Allgemein", "NotenNamen");
  Text row = n > 2 ? IniClass::Lesen("", "Allgemein", "Notennamen_X" + Text::FromInt(n))
                   : IniClass::Lesen(ListenIni(), "NotenNamen", "Typ" + Text::FromInt(n < 0 ? 0 : n));
  std::vector<Text> names = row.Split("|");
  // A row of the user's own that is missing or short would leave buttons
  // and notes unnamed: its missing names are taken from the letter names.
  std::vector<Text> letters = IniClass::Lesen(ListenIni(), "NotenNamen", "Typ0").Split("|");
  for (size_t i = 0; i <= 20; ++i) {
    if (i < names.size() && !names[i].Empty()) Chroma[i]._Name = names[i];
    else Chroma[i]._Name = i < letters.size() ? letters[i] : Text();
  }
}

int ChromaTyp::Midi(int code) {
  Split s = SplitCode(code);
  if (s.gap) return 0;
  // With C natural at semitone 0, code 22 gives 0 + 12 + 48 = 60 and code 122 gives 0 + 12 + 24 =
  // 36.
  return Chroma[s.slot]._Midi + 12 * s.octave + (s.bass ? 24 : 48);
}

int ChromaTyp::Y(int code) {
  Split s = SplitCode(code);
  if (s.gap) return 30;
  // Code 22 lies on step 7 + 0 = 7, and code 122 on step 7 + 0 - 2 = 5.
  return 7 * s.octave + Chroma[s.slot]._Y - (s.bass ? 2 : 0);
}

int ChromaTyp::Vorzeichen(int code) {
  Split s = SplitCode(code);
  return s.gap ? 0 : Chroma[s.slot]._VorZeichen;
}

Text ChromaTyp::Name(int code) {
  Split s = SplitCode(code);
  if (s.gap) return Text();
  Text name = Chroma[s.slot]._Name;
  // k counts octaves with the treble clef's octave 0 as 2: code 22 gives k 3, and code 122 gives k
  // 1.
  int k = s.bass ? s.octave : s.octave + 2;
  // For code 22, notation 0 prints the lowered name with one apostrophe, notation 1 prints it with
  // a 1, and notation 2 prints the name with a 4.
  switch (OktavNotation) {
    case 0:
    case 1:
      if (k == 0) return name + (OktavNotation == 0 ? "'" : "1");
      if (k == 1) return name;
      if (k == 2) return name.Lower();
      if (OktavNotation == 1) return name.Lower() + Text::FromInt(k - 2);
      {
        Text marked = name.Lower();
        for (int i = 0; i < k - 2; ++i) marked += "'";
        return marked;
      }
    case 2:
      return name + Text::FromInt(k + 1);
    default:
      return name;
  }
}

Text ChromaTyp::NameDerTonArt(int key) {
  static const int tonic[12] = {122, 124, 125, 127, 128, 131, 132, 134, 136, 137, 139, 140};
  // Negative keys also wrap into 0-11. The tonics are bass codes, so their octave mark follows the
  // bass clef.
  int k = ((key % 12) + 12) % 12;
  return Name(tonic[k]) + "-" + LocalizeString("{{Major}}");
}
