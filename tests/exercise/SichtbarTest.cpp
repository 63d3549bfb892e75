// The notes a staff window can show, per clef system: a lesson note the
// window would cut off is left out at load, and however many are, the
// console gets one line for the lesson.
#include <algorithm>

#include "ExerciseFixture.h"
#include "exercise/SichtbareNoten.h"

using SichtbarTest = ExerciseTest;

TEST_F(SichtbarTest, EachClefSystemShowsItsRange) {
  struct Case {
    int systems, code;
    bool shown;
  } cases[] = {
      // Treble staff: up to B sharp 6; C 7 and above stand at the top edge.
      {1, 0, true}, {1, 22, true}, {1, 80, true}, {1, 81, true}, {1, 83, true}, {1, 84, false}, {1, 90, false},
      {1, 122, false},  // a bass note has no staff here
      // Grand staff: less room above the treble and below the bass staff;
      // E sharp 1 (108) is the lowest note the assistant offers for it.
      {3, 71, true}, {3, 74, true}, {3, 77, true}, {3, 78, false},
      {3, 101, false}, {3, 105, false}, {3, 106, true}, {3, 108, true}, {3, 109, true}, {3, 122, true}, {3, 0, true},
      // Bass staff.
      {2, 101, false}, {2, 102, false}, {2, 103, true}, {2, 106, true}, {2, 186, true}, {2, 189, true},
      {2, 190, false}, {2, 22, false},
      // Gaps and rests always stand in the staff.
      {1, 95, true}, {2, 195, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IstSichtbar(c.code, c.systems), c.shown) << c.systems << " " << c.code;
}

TEST_F(SichtbarTest, NotesAtTheEndsAreLeftOutAtLoad) {
  WriteLessons(
      "[Lesen 1]\nNoten=22|83|84\nSystem=1\n"
      "[Lesen 2]\nNoten=101|104|106|122|190\nSystem=2\n"
      "[Lesen 3]\nNoten=22|78|105|108|122\nSystem=3\n");
  struct Case {
    int lesson;
    std::vector<int> codes;
  } cases[] = {{1, {22, 83}}, {2, {104, 106, 122}}, {3, {22, 108, 122}}};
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

TEST_F(SichtbarTest, ALongLessonGetsOneConsoleLineForAllItLeavesOut) {
  // 20,000 pieces on a grand staff, each also copied into the other clef:
  // every fifth one a bass code below the window, every 500th no pitch
  // code, every 1000th a treble C flat 0, whose copy has no place in the
  // bass clef.
  std::string notes;
  int unsichtbar = 0, keinCode = 0, ohnePlatz = 0;
  for (int i = 0; i < 20000; ++i) {
    if (i % 1000 == 999) {
      notes += "0|";
      ++ohnePlatz;
    } else if (i % 500 == 499) {
      notes += "x|";
      ++keinCode;
    } else if (i % 5 == 4) {
      notes += "101|";  // bass C flat 0, below the grand staff's window
      ++unsichtbar;
    } else {
      notes += "43|";
    }
  }
  WriteLessons("[Lesen 4]\nSystem=?\nNoten=" + notes + "\n");
  testing::internal::CaptureStderr();
  LadeLektion(4, 3);
  const std::string console = testing::internal::GetCapturedStderr();
  // Besides the one line, only what every load prints (the piano's size).
  EXPECT_LE(std::count(console.begin(), console.end(), '\n'), 2) << console.substr(0, 500);
  const int weg = unsichtbar + keinCode + ohnePlatz;
  const std::string zeile = "Lesson 4: " + std::to_string(weg) + " notes left out: " + std::to_string(keinCode) +
                            " not a pitch code (0-90, 101-190), " + std::to_string(ohnePlatz) +
                            " with no place in their clef, " + std::to_string(unsichtbar) +
                            " outside the staff window of clef system 3\n";
  EXPECT_NE(console.find(zeile), std::string::npos) << console.substr(0, 500);
  EXPECT_EQ(Lektion::AktLektion->Anzahl, 2 * (20000 - keinCode) - ohnePlatz - unsichtbar);
}
