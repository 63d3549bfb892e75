// The notes a staff window can show, per clef system: a lesson note the
// window would cut off is left out at load, with a console line.
#include "ExerciseFixture.h"
#include "exercise/SichtbareNoten.h"

using SichtbarTest = ExerciseTest;

TEST_F(SichtbarTest, EachClefSystemShowsItsRange) {
  struct Case {
    int systems, code;
    bool shown;
  } cases[] = {
      // Treble staff: up to A sharp 6; B flat 6 and above stand at the top edge.
      {1, 0, true}, {1, 22, true}, {1, 80, true}, {1, 81, false}, {1, 83, false}, {1, 90, false},
      {1, 122, false},  // a bass note has no staff here
      // Grand staff: less room above the treble and below the bass staff.
      {3, 71, true}, {3, 74, true}, {3, 75, false}, {3, 78, false},
      {3, 101, false}, {3, 105, false}, {3, 108, false}, {3, 109, true}, {3, 122, true}, {3, 0, true},
      // Bass staff.
      {2, 101, false}, {2, 104, false}, {2, 105, false}, {2, 106, true}, {2, 186, true}, {2, 187, false},
      {2, 190, false}, {2, 22, false},
      // Gaps and rests always stand in the staff.
      {1, 95, true}, {2, 195, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IstSichtbar(c.code, c.systems), c.shown) << c.systems << " " << c.code;
}

TEST_F(SichtbarTest, NotesAtTheEndsAreLeftOutAtLoad) {
  WriteLessons(
      "[Lesen 1]\nNoten=22|80|81|84\nSystem=1\n"
      "[Lesen 2]\nNoten=101|104|106|122|190\nSystem=2\n"
      "[Lesen 3]\nNoten=22|78|105|122\nSystem=3\n");
  struct Case {
    int lesson;
    std::vector<int> codes;
  } cases[] = {{1, {22, 80}}, {2, {106, 122}}, {3, {22, 122}}};
  for (const Case& c : cases) {
    LadeLektion(c.lesson, 0);
    const Lektion& l = *Lektion::AktLektion;
    std::vector<int> codes(l.Chroma.begin(), l.Chroma.begin() + l.Anzahl);
    EXPECT_EQ(codes, c.codes) << "lesson " << c.lesson;
    EXPECT_EQ(l.Chroma.back(), 0);
    ASSERT_EQ(l.Midi.size(), l.Chroma.size());
    for (int k = 0; k < l.Anzahl; ++k) EXPECT_EQ(l.Midi[k], ChromaTyp::Midi(l.Chroma[k]));
  }
}
