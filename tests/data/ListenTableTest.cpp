// The table file: pitch slots, name rows, transposition rows, the scale
// rows of the lesson assistant and the General MIDI names.
#include <gtest/gtest.h>

#include "DataArchive.h"
#include "settings/IniClass.h"

namespace {

// Reads one key of one section of Listen.ini.
Text Listen(const Text& section, const Text& key) { return IniClass::Lesen(Entry("Listen.ini"), section, key); }

// Splits a row at "|" and reads each piece as a number, in order.
std::vector<int> Numbers(const Text& row) {
  std::vector<int> out;
  for (const Text& piece : row.Split("|")) out.push_back(piece.ToInt());
  return out;
}

// Natural semitone of the letters C D E F G A H.
const int kNatural[7] = {0, 2, 4, 5, 7, 9, 11};

// For key 2 the steps give 2, 4, 6, 7, 9, 11 and 1, exactly the ones of the TonartAktiv 2 row
// fixed below.
bool InMajorScale(int pitchClass, int key) {
  for (int step : {0, 2, 4, 5, 7, 9, 11})
    if ((key + step) % 12 == pitchClass) return true;
  return false;
}

}  // namespace

// Slots come in threes per letter: flat, natural, sharp. Slot 0 is letter 0 flat, 0 - 1 = -1; slot
// 20 is letter 6 sharp, 11 + 1 = 12. Slots 21 to 23 need only four fields.
TEST(ListenTable, EachSlotsSemitoneIsItsLetterPlusItsAccidental) {
  for (int slot = 0; slot < 21; ++slot) {
    const std::vector<Text> fields = Listen("NotenScroll", Text::FromInt(slot)).Split("|");
    ASSERT_EQ(fields.size(), 4u) << slot;
    const int letter = fields[0].ToInt(), accidental = fields[1].ToInt(), semitone = fields[2].ToInt();
    EXPECT_EQ(letter, slot / 3) << slot;
    const int expectedAccidental[3] = {2, 0, 1};  // slots flat, natural, sharp
    EXPECT_EQ(accidental, expectedAccidental[slot % 3]) << slot;
    const int shift = accidental == 1 ? 1 : accidental == 2 ? -1 : 0;
    EXPECT_EQ(semitone, kNatural[letter] + shift) << slot;
    EXPECT_EQ(fields[3], "{{TON_" + Text::FromInt(slot) + "}}");
  }
  for (int filler = 21; filler < 24; ++filler)
    EXPECT_EQ(Listen("NotenScroll", Text::FromInt(filler)).Split("|").size(), 4u);
}

TEST(ListenTable, NameRowsAreTheProgramsOwn) {
  EXPECT_EQ(Listen("NotenNamen", "Typ0"), "Cb|C|C#|Db|D|D#|Eb|E|E#|Fb|F|F#|Gb|G|G#|Ab|A|A#|Bb|B|B#");
  EXPECT_EQ(Listen("NotenNamen", "Typ1"), "Ces|C|Cis|Des|D|Dis|Es|E|Eis|Fes|F|Fis|Ges|G|Gis|As|A|Ais|B|H|His");
  EXPECT_EQ(Listen("NotenNamen", "Typ2"),
            "Dob|Do|Do#|Reb|Re|Re#|Mib|Mi|Mi#|Fab|Fa|Fa#|Solb|Sol|Sol#|Lab|La|La#|Sib|Si|Si#");
}

// Key 6 has an empty row; every other key maps each of the 21 slots to a value from 21 to 41,
// whose remainder by 21 is the target slot.
TEST(ListenTable, TranspositionRowsMoveEveryPitchByTheKeysInterval) {
  EXPECT_EQ(Listen("Transposer", "Einfach6"), "");
  for (int key = 1; key <= 11; ++key) {
    if (key == 6) continue;
    const std::vector<int> row = Numbers(Listen("Transposer", "Einfach" + Text::FromInt(key)));
    ASSERT_EQ(row.size(), 21u) << key;
    for (int source = 0; source < 21; ++source) {
      ASSERT_GE(row[source], 21) << key;
      ASSERT_LE(row[source], 41) << key;
      const int target = row[source] % 21;
      // Place the target as the program does: upward for keys 1 to 8, into
      // the octave below for 9 to 11, from a source in octave 1.
      const int position = 21 + source;
      int placed = target;
      const int floor = key <= 8 ? position : position - 21;
      while (placed < floor) placed += 21;
      // The same per-slot semitones the NotenScroll rows must hold, plus 12 for each 21 slots.
      const auto midi = [](int p) {
        const int semitone[21] = {-1, 0, 1, 1, 2, 3, 3, 4, 5, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12};
        return semitone[p % 21] + 12 * (p / 21);
      };
      // Keys up to 8 move up that many semitones, 9 to 11 move down 12 minus the key. For key 9,
      // source 1 sits at position 22, midi 12; a target slot 16 stays at 16, midi 9, giving -3.
      const int interval = key <= 8 ? key : key - 12;
      EXPECT_EQ(midi(placed) - midi(position), interval) << "key " << key << " slot " << source;
    }
  }
}

// TonartAktiv marks pitch classes in the key's major scale; HatVorzeichen marks white ones outside
// it. For key 2, 0, 3, 5, 8 and 10 lie outside, and of these only 0 and 5 are white, as the fixed
// row shows.
TEST(ListenTable, ScaleRowsFollowFromTheKeysScale) {
  EXPECT_EQ(Listen("TonartAktiv", "6"), "");
  EXPECT_EQ(Listen("HatVorzeichen", "6"), "");
  for (int key = 0; key < 12; ++key) {
    if (key == 6) continue;
    const std::vector<int> active = Numbers(Listen("TonartAktiv", Text::FromInt(key)));
    const std::vector<int> natural = Numbers(Listen("HatVorzeichen", Text::FromInt(key)));
    ASSERT_EQ(active.size(), 12u) << key;
    ASSERT_EQ(natural.size(), 12u) << key;
    for (int pc = 0; pc < 12; ++pc) {
      const bool white = pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
      EXPECT_EQ(active[pc], InMajorScale(pc, key) ? 1 : 0) << key << "/" << pc;
      EXPECT_EQ(natural[pc], white && !InMajorScale(pc, key) ? 1 : 0) << key << "/" << pc;
    }
  }
  EXPECT_EQ(Listen("TonartAktiv", "2"), "0|1|1|0|1|0|1|1|0|1|0|1");
  EXPECT_EQ(Listen("HatVorzeichen", "2"), "1|0|0|0|0|1|0|0|0|0|0|0");
}

// Entries 0 to 87 must be non-empty and 88 absent; six of the names are fixed exactly.
TEST(ListenTable, HoldsTheEightyEightGeneralMidiNames) {
  const std::pair<int, const char*> samples[] = {
      {0, "Acoustic Grand Piano"}, {3, "Honky-tonk Piano"}, {31, "Guitar harmonics"},
      {48, "Strings"}, {83, "Chiffer Lead"}, {87, "Lead and Bass"}};
  for (int n = 0; n < 88; ++n) EXPECT_FALSE(Listen("GM", Text::FromInt(n)).Empty()) << n;
  EXPECT_TRUE(Listen("GM", "88").Empty());
  for (const auto& [n, name] : samples) EXPECT_EQ(Listen("GM", Text::FromInt(n)), name);
}
