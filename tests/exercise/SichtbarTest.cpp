// The notes a staff window can show, per clef system: a lesson note the
// window would cut off, head or accidental, is left out at load, and
// however many are, the console gets one line for the lesson.
#include <algorithm>

#include "ExerciseFixture.h"
#include "exercise/SichtbareNoten.h"

using SichtbarTest = ExerciseTest;

TEST_F(SichtbarTest, EachClefSystemShowsItsRange) {
  // A note shows when its head and the accidental it can carry (its own
  // sharp or flat, or a natural sign) lie whole inside the window: a flat
  // reaches furthest up, a natural and a sharp furthest down.
  struct Case {
    int systems, code;
    bool shown;
  } cases[] = {
      // Treble staff: C flat 3 on its flat's bowl, but no C 3 with a natural
      // below it; up to G 6, whose flat would reach the top edge.
      {1, 0, true}, {1, 1, false}, {1, 2, false}, {1, 3, true}, {1, 22, true}, {1, 74, true},
      {1, 75, false}, {1, 76, true}, {1, 77, true}, {1, 78, false}, {1, 83, false}, {1, 90, false},
      {1, 122, false},  // a bass note has no staff here
      // Grand staff: less room above the treble and below the bass staff.
      {3, 0, true}, {3, 68, true}, {3, 69, false}, {3, 71, false}, {3, 73, false},
      {3, 106, false}, {3, 108, false}, {3, 109, true}, {3, 110, false}, {3, 111, false}, {3, 112, true},
      {3, 114, false}, {3, 115, true}, {3, 122, true}, {3, 190, true},
      // Bass staff: E flat 1 sits on its bowl, E 1 and E sharp 1 would
      // reach the bottom edge with their signs.
      {2, 101, false}, {2, 105, false}, {2, 106, true}, {2, 107, false}, {2, 108, false}, {2, 110, true},
      {2, 180, true}, {2, 181, false}, {2, 183, true}, {2, 184, false}, {2, 22, false},
      // Gaps and rests always stand in the staff.
      {1, 95, true}, {2, 195, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IstSichtbar(c.code, c.systems), c.shown) << c.systems << " " << c.code;
}

TEST_F(SichtbarTest, NotesAtTheEndsAreLeftOutAtLoad) {
  WriteLessons(
      "[Lesen 1]\nNoten=22|77|78\nSystem=1\n"
      "[Lesen 2]\nNoten=101|106|108|122|190\nSystem=2\n"
      "[Lesen 3]\nNoten=22|69|108|109|122\nSystem=3\n");
  struct Case {
    int lesson;
    std::vector<int> codes;
  } cases[] = {{1, {22, 77}}, {2, {106, 122}}, {3, {22, 109, 122}}};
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
