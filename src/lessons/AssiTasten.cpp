#include "lessons/AssiTasten.h"

#include "exercise/RunState.h"
#include "exercise/SichtbareNoten.h"
#include "lessons/AssiZustand.h"
#include "settings/IniClass.h"

namespace {

constexpr int kOktaveBreit = 147;
constexpr int kErsteTasteX = 120;  // canvas x of the lowest C

bool IstWeiss(int s) { return s == 0 || s == 2 || s == 4 || s == 5 || s == 7 || s == 9 || s == 11; }

// The semitone of the key at c pixels into its octave; upper is true in
// the band where the black keys lie.
int HalbtonBei(int c, bool upper) {
  if (upper) {
    struct Band {
      int von, bis, s;
    };
    for (Band b : {Band{15, 23, 1}, Band{37, 45, 3}, Band{77, 85, 6}, Band{99, 107, 8}, Band{120, 128, 10}})
      if (c >= b.von && c <= b.bis) return b.s;
  }
  static constexpr int kWeiss[7] = {0, 2, 4, 5, 7, 9, 11};
  return kWeiss[c / 21];
}

}  // namespace

bool AssiIstBeTonart(int key) { return key == 1 || key == 3 || key == 5 || key == 8 || key == 10; }

bool AssiIstKreuzTonart(int key) {
  return key == 2 || key == 4 || key == 6 || key == 7 || key == 9 || key == 11;
}

assi::Point AssiTastenRechteck(int key) {
  static constexpr int kVersatz[12] = {10, 19, 31, 41, 52, 73, 81, 94, 103, 115, 124, 136};
  const int o = key / 12, s = key % 12;
  assi::Point p;
  p.X = kErsteTasteX + kOktaveBreit * o + kVersatz[s];
  p.Y = IstWeiss(s) ? 300 : 240;
  p.B = 10;
  p.H = 40;
  return p;
}

int AssiTastaturKlick(int x, int y) {
  if (x < kErsteTasteX) {
    for (int& state : AssiTasten)
      if (state == 1) state = 2;
    return 0;
  }
  if (y < 218 || y > 344 || x > 727) return 0;
  const int d = x - kErsteTasteX;
  const int o = d / kOktaveBreit, c = d % kOktaveBreit;
  const int k = 12 * o + HalbtonBei(c, y <= 291);
  if (k < 0 || k >= static_cast<int>(AssiTasten.size())) return 0;
  if (AssiTasten[k] == 1) AssiTasten[k] = 2;
  else if (AssiTasten[k] == 2) AssiTasten[k] = 1;
  return k;
}

int AssiCode(int staff, int kind, int key, int k) {
  // Slot within the octave (letter * 3 + 0 flat, 1 natural, 2 sharp) of
  // each semitone, by how the page writes its black keys.
  static constexpr int kKreuz[12] = {1, 2, 4, 5, 7, 10, 11, 13, 14, 16, 17, 19};
  static constexpr int kBe[12] = {1, 3, 4, 6, 7, 10, 12, 13, 15, 16, 18, 19};
  // C as H sharp of the octave below, F as E sharp.
  static constexpr int kNurKreuz[12] = {-1, 2, 0, 5, 0, 8, 11, 0, 14, 0, 17, 0};
  // E as F flat, H as C flat of the octave above.
  static constexpr int kNurBe[12] = {0, 3, 0, 6, 9, 0, 12, 0, 15, 0, 18, 21};
  const int* slots = kind == 0 ? (AssiIstBeTonart(key) ? kBe : kKreuz) : kind == 1 ? kNurKreuz : kNurBe;
  return 21 * (k / 12) + slots[k % 12] + (staff == 1 ? 100 : 0);
}

void AssiTastenErlaubt(int staff, int kind) {
  AssiTastenModus = kind;
  AssiTasten.fill(0);
  const int lowest = staff == 1 ? 5 : 4;
  const int highest = staff == 1 ? 45 : 41;
  for (int k = lowest; k <= highest; ++k) {
    const int s = k % 12;
    bool offen = false;
    switch (kind) {
      case 0: offen = TonartAktiv[s] == 1 || (AssiMitAufloesung > 0 && IstWeiss(s)); break;
      case 1: offen = !(s == 2 || s == 4 || s == 7 || s == 9 || s == 11); break;
      case 2: offen = !(s == 0 || s == 2 || s == 5 || s == 7 || s == 9); break;
      default: break;
    }
    // Only what the lesson's staves show whole, with its accidental: a
    // note at their edge that would be cut is not offered.
    AssiTasten[k] = offen && IstSichtbar(AssiCode(staff, kind, AssiTonart, k), AssiSystem) ? 1 : 0;
  }
}

void AssiNotenFeld(int step, int key) {
  const int staff = step >= 10 && step <= 12 ? 1 : 2;
  const int kind = step == 10 || step == 14 ? 0 : AssiTastenModus == 1 ? 1 : 2;
  for (int k = 0; k < ASSI_TASTEN; ++k) {
    if (AssiTasten[k] != 2) continue;
    const int code = AssiCode(staff, kind, key, k);
    if (code >= 0 && code < static_cast<int>(AssiNoten.size())) AssiNoten[code] = 1;
  }
  AssiNotenText = "";
  for (int i = 100; i < 200; ++i)
    if (AssiNoten[i] == 1) AssiNotenText += Text::FromInt(i) + "|";
  for (int i = 0; i < 100; ++i)
    if (AssiNoten[i] == 1) AssiNotenText += Text::FromInt(i) + "|";
}

void LadeTonartListen(int key) {
  const Text file = DatenPfad + "Listen.ini";
  auto lade = [&](const char* section, std::array<int, 12>& row) {
    // A short row leaves its missing pitch classes off.
    row.fill(0);
    const auto teile = IniClass::Lesen(file, section, Text::FromInt(key)).Split("|");
    for (int i = 0; i < 12 && i < static_cast<int>(teile.size()); ++i) row[i] = teile[i].ToInt();
  };
  lade("HatVorzeichen", HatVorzeichen);
  lade("TonartAktiv", TonartAktiv);
}

int AssiAnzahl(int from, int to) {
  int n = 0;
  for (int i = from; i <= to; ++i) n += AssiNoten[i] == 1 ? 1 : 0;
  return n;
}

int AssiGenugNoten() { return AssiAnzahl(100, 199) >= 4 && AssiAnzahl(0, 99) >= 5 ? 1 : 0; }

int AssiSeitenArt(int step, int key, int sharps) {
  switch (step) {
    case 11:
    case 15:
      // A flat key writes its extra notes with flats first. For C the
      // page follows the accidentals the user allowed.
      if (AssiIstBeTonart(key)) return 2;
      return sharps == 1 ? 1 : 2;
    case 12:
    case 16:
      return AssiIstBeTonart(key) ? 1 : 2;
    default:
      return 0;
  }
}
