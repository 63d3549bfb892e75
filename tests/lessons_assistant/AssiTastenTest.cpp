// The keyboard pages: where a press lands, which keys a page offers, the
// pitch codes the chosen keys stand for, and the scale rows behind them.
#include <gtest/gtest.h>

#include <set>

#include "AssiTestUtil.h"
#include "exercise/RunState.h"

namespace {

void AlleWaehlbar() {
  AssiTasten.fill(0);
  for (int k = 0; k < ASSI_TASTEN; ++k) AssiTasten[k] = 1;
}

struct KlickFall {
  int x, y;
  int key;  // the result; -1: no key at all (nothing toggles)
};

TEST(AssiTastaturKlick, PressesLandOnTheKeyUnderThem) {
  const KlickFall faelle[] = {
      {130, 320, 0},    // the lowest C
      {139, 250, 1},    // C sharp in the black band
      {139, 300, 0},    // the same x below the black keys: C
      {259, 250, 11},   // c = 139, past the last black key: H even in the black band
      {151, 320, 2},    // D
      {161, 250, 3},    // D sharp
      {172, 320, 4},    // E
      {193, 320, 5},    // F
      {201, 250, 6},    // F sharp
      {223, 250, 8},    // G sharp
      {244, 250, 10},   // A sharp
      {277, 320, 12},   // middle of the next octave's C
      {286, 291, 13},   // last row of the black band
      {286, 292, 12},   // first row below it
      {286, 218, 13},   // top edge of the keys
      {286, 217, -1},   // above the keys
      {286, 344, 12},   // bottom edge
      {286, 345, -1},   // below the keys
      {727, 320, 48},   // the top C's last column in use
      {728, 320, -1},   // right of it
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("x " + std::to_string(f.x) + " y " + std::to_string(f.y));
    AlleWaehlbar();
    const int result = AssiTastaturKlick(f.x, f.y);
    EXPECT_EQ(result, f.key < 0 ? 0 : f.key);
    int chosen = 0;
    for (int k = 0; k < ASSI_TASTEN; ++k) chosen += AssiTasten[k] == 2 ? 1 : 0;
    if (f.key < 0) {
      EXPECT_EQ(chosen, 0);
    } else {
      EXPECT_EQ(chosen, 1);
      EXPECT_EQ(AssiTasten[f.key], 2);
    }
  }
}

TEST(AssiTastaturKlick, TogglesSelectableKeysOnlyAndLeftOfTheKeysChoosesAll) {
  AssiTastenErlaubt(1, 0);  // a bass page: keys 0-4 are never offered
  EXPECT_EQ(AssiTasten[0], 0);
  EXPECT_EQ(AssiTastaturKlick(130, 320), 0);
  EXPECT_EQ(AssiTasten[0], 0);

  AssiTasten[12] = 1;
  EXPECT_EQ(AssiTastaturKlick(277, 320), 12);
  EXPECT_EQ(AssiTasten[12], 2);
  EXPECT_EQ(AssiTastaturKlick(277, 320), 12);
  EXPECT_EQ(AssiTasten[12], 1);

  AssiTastenErlaubt(2, 2);
  const auto vorher = AssiTasten;
  EXPECT_EQ(AssiTastaturKlick(60, 30), 0);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(AssiTasten[k], vorher[k] == 1 ? 2 : vorher[k]) << "key " << k;
}

struct SeitenFall {
  const char* name;
  int staff, kind, key, naturals;
  int system;               // the lesson's staves: 1 treble, 2 bass, 3 both
  std::set<int> semitones;  // offered within the staff's range
  int lowest, highest;      // the keys whose notes the staves show whole
};

TEST(AssiTastenErlaubt, EachPageOffersTheKeysItsStavesShowWhole) {
  const SeitenFall faelle[] = {
      {"treble, C, scale tones", 2, 0, 0, 0, 1, {0, 2, 4, 5, 7, 9, 11}, 4, 41},
      {"treble, D, scale tones", 2, 0, 2, 0, 1, {1, 2, 4, 6, 7, 9, 11}, 4, 41},
      {"treble, D, with naturals", 2, 0, 2, 1, 1, {0, 1, 2, 4, 5, 6, 7, 9, 11}, 4, 41},
      {"bass, Eb, scale tones", 1, 0, 3, 0, 2, {0, 2, 3, 5, 7, 8, 10}, 5, 45},
      // F as E sharp: its sharp would reach below the bass staff's window.
      {"bass, C, written with a sharp", 1, 1, 0, 0, 2, {0, 1, 3, 5, 6, 8, 10}, 6, 45},
      {"treble, F, written with a flat", 2, 2, 5, 0, 1, {1, 3, 4, 6, 8, 10, 11}, 4, 41},
      // The grand staff has less room above the treble and below the bass
      // staff: up to D 6, and from A 1 but for G flat 1 and A flat 1, whose
      // flats stay clear of the edge where a sharp or a natural would not.
      {"treble, C, both staves", 2, 0, 0, 0, 3, {0, 2, 4, 5, 7, 9, 11}, 4, 38},
      {"treble, D, written with a sharp, both staves", 2, 1, 2, 0, 3, {0, 1, 3, 5, 6, 8, 10}, 4, 39},
      {"treble, Eb, written with a flat, both staves", 2, 2, 3, 0, 3, {1, 3, 4, 6, 8, 10, 11}, 4, 37},
      {"bass, C, scale tones, both staves", 1, 0, 0, 0, 3, {0, 2, 4, 5, 7, 9, 11}, 9, 45},
      {"bass, Bb, written with a flat, both staves", 1, 2, 10, 0, 3, {1, 3, 4, 6, 8, 10, 11}, 6, 45},
      {"bass, G, scale tones, both staves", 1, 0, 7, 0, 3, {0, 2, 4, 6, 7, 9, 11}, 9, 45},
      {"bass, F, scale tones, both staves", 1, 0, 5, 0, 3, {0, 2, 4, 5, 7, 9, 10}, 9, 45},
      {"bass, C, written with a sharp, both staves", 1, 1, 0, 0, 3, {0, 1, 3, 5, 6, 8, 10}, 10, 45},
  };
  const int system = AssiSystem, key = AssiTonart;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    LadeTonartListen(f.key);
    AssiTonart = f.key;
    AssiMitAufloesung = f.naturals;
    AssiSystem = f.system;
    AssiTastenErlaubt(f.staff, f.kind);
    EXPECT_EQ(AssiTastenModus, f.kind);
    for (int k = 0; k < 50; ++k) {
      const bool offered = k >= f.lowest && k <= f.highest && f.semitones.count(k % 12) == 1;
      EXPECT_EQ(AssiTasten[k], offered ? 1 : 0) << "key " << k;
    }
  }
  AssiMitAufloesung = 0;
  AssiSystem = system;
  AssiTonart = key;
}

TEST(AssiNotenFeld, ChosenKeysBecomePitchCodesBassFirst) {
  struct Fall {
    const char* name;
    int step, key, kind, chosenKey, code;
  };
  const Fall faelle[] = {
      {"treble C of a scale page", 14, 0, 0, 12, 22},
      {"treble C written with a sharp: H sharp below", 15, 0, 1, 12, 20},
      {"treble F written with a sharp: E sharp", 15, 0, 1, 17, 29},
      {"treble H written with a flat: C flat above", 16, 0, 2, 11, 21},
      {"treble E written with a flat: F flat", 16, 0, 2, 16, 30},
      {"treble F sharp in a sharp key", 14, 2, 0, 18, 32},
      {"treble G flat in a flat key", 14, 1, 0, 18, 33},
      {"bass middle C", 10, 0, 0, 36, 164},
      {"bass C two octaves down", 10, 0, 0, 12, 122},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    AssiNoten.fill(0);
    AssiTasten.fill(0);
    AssiTastenModus = f.kind;
    AssiTasten[f.chosenKey] = 2;
    AssiNotenFeld(f.step, f.key);
    EXPECT_EQ(AssiNotenText, Text::FromInt(f.code) + "|");
  }

  // Pages add up; the text lists bass codes ascending, then treble.
  AssiNoten.fill(0);
  AssiTasten.fill(0);
  AssiTasten[14] = AssiTasten[12] = 2;
  AssiNotenFeld(14, 0);
  AssiTasten.fill(0);
  AssiTasten[36] = AssiTasten[12] = 2;
  AssiNotenFeld(10, 0);
  EXPECT_EQ(AssiNotenText, Text("122|164|22|25|"));
}

TEST(LadeTonartListen, RowsFollowTheMajorScaleOfEachKey) {
  const Text file = DatenPfad + "Listen.ini";
  for (int key = 0; key < 12; ++key) {
    SCOPED_TRACE("key " + std::to_string(key));
    if (key == 6) {
      EXPECT_TRUE(IniClass::Lesen(file, "TonartAktiv", "6").Empty());
      continue;
    }
    LadeTonartListen(key);
    for (int s = 0; s < 12; ++s) {
      const int stufe = (s - key + 12) % 12;
      const bool inScale = std::set<int>{0, 2, 4, 5, 7, 9, 11}.count(stufe) == 1;
      const bool white = std::set<int>{0, 2, 4, 5, 7, 9, 11}.count(s) == 1;
      EXPECT_EQ(TonartAktiv[s], inScale ? 1 : 0) << "pitch class " << s;
      EXPECT_EQ(HatVorzeichen[s], white && !inScale ? 1 : 0) << "pitch class " << s;
    }
  }
}

TEST(AssiGenugNoten, NeedsFourBassAndFiveTrebleNotes) {
  struct Fall {
    int bass, treble, genug;
  };
  for (const Fall f : {Fall{4, 5, 1}, Fall{3, 20, 0}, Fall{20, 4, 0}, Fall{0, 0, 0}}) {
    AssiNoten.fill(0);
    for (int i = 0; i < f.bass; ++i) AssiNoten[101 + i] = 1;
    for (int i = 0; i < f.treble; ++i) AssiNoten[1 + i] = 1;
    EXPECT_EQ(AssiGenugNoten(), f.genug) << f.bass << " bass, " << f.treble << " treble";
  }
}

TEST(AssiSeitenArt, ThePagesAfterTheScaleFollowTheKeyAndTheAllowedAccidentals) {
  struct Fall {
    const char* name;
    int step, key, sharps, kind;
  };
  const Fall faelle[] = {
      {"scale page", 10, 5, 1, 0},
      {"sharp key, second page", 11, 2, 1, 1},
      {"sharp key, third page", 12, 2, 1, 2},
      {"flat key, second page", 15, 3, 0, 2},
      {"flat key, third page", 16, 3, 1, 1},
      {"C with sharps", 11, 0, 1, 1},
      {"C with only flats offers flats", 15, 0, 0, 2},
  };
  for (const auto& f : faelle) EXPECT_EQ(AssiSeitenArt(f.step, f.key, f.sharps), f.kind) << f.name;
}

}  // namespace
