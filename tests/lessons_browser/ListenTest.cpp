// What the browser lists: lessons through the level filter, and the books
// of the interface language.
#include <fstream>
#include <set>

#include "AppHarness.h"
#include "app/AppState.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "lessons/LektionenBrowserListe.h"

using namespace harness;

namespace {

// The lesson numbers of a list, so that tests compare which lessons are listed rather than their
// order.
std::set<int> Nummern(const std::vector<BrowserEintrag>& list) {
  std::set<int> out;
  for (const auto& e : list) out.insert(e.nr);
  return out;
}

// Lessons by level: 1 has no level, 5 is missing, 9 has no name, 10 and 11
// are at the ends of the int range (a file edited by hand).
Text FilterFixture() {
  // Written once per test process, on the first call; later calls return the same path without
  // writing again. Lesson 9 has no name and is never listed.
  static const Text file = [] {
    Text path = BenutzerPfad + "filter-fixture.ini";
    std::ofstream(path.Utf8()) << "[Lesen 1]\nName=No level\n"
                                  "[Lesen 2]\nName=One\nLevel=1\n"
                                  "[Lesen 3]\nName=Two\nLevel=2\n"
                                  "[Lesen 4]\nName=Three\nLevel=3\n"
                                  "[Lesen 6]\nName=Four\nLevel=4\n"
                                  "[Lesen 7]\nName=Five\nLevel=5\n"
                                  "[Lesen 8]\nName=Six\nLevel=6\n"
                                  "[Lesen 9]\nLevel=1\n"
                                  "[Lesen 10]\nName=Lowest\nLevel=-2147483648\n"
                                  "[Lesen 11]\nName=Highest\nLevel=2147483647\n"
                                  "[Lesen 99]\nName=Last\nLevel=x\n";
    return path;
  }();
  return file;
}

}  // namespace

TEST(LessonList, TheLevelFilterKeepsLessonsAtMostOneLevelAway) {
  const struct {
    int suchLevel;
    std::set<int> listed;
  } cases[] = {
      {0, {1, 2, 3, 4, 6, 7, 8, 10, 11, 99}},  // every named lesson
      {1, {1, 2, 3, 99}},              // beginners: levels 0 to 2 ("x" reads as 0)
      {3, {3, 4, 6}},                  // moderates: 2 to 4
      {5, {6, 7, 8}},                  // experts: 4 to 6
  };
  // Each filter n other than 0 keeps levels n-1 to n+1; a missing level and "x" read as 0 and so
  // fall among the beginners, while levels 10 and 11 at the ends of the int range appear only with
  // filter 0.
  for (const auto& c : cases)
    EXPECT_EQ(Nummern(LektionenListe(FilterFixture(), c.suchLevel)), c.listed) << "filter " << c.suchLevel;
}

TEST(LessonList, ItemsKeepTheirLessonNumbersAcrossGaps) {
  // Ten named lessons: index 4 is the fifth named lesson, which is Lesen 6.
  auto list = LektionenListe(FilterFixture(), 0);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[4].nr, 6) << "Lesen 5 is missing: the next item still carries 6, not 5";
  EXPECT_EQ(list[4].text, Text("• Four"));
  EXPECT_EQ(list.back().nr, 99);
}

TEST(LessonList, AMissingFileListsNothing) { EXPECT_TRUE(LektionenListe(BenutzerPfad + "no-such-file.ini", 0).empty()); }

TEST(BookList, EachLanguageOffersItsBooksAndTheOwnBookOnlyWithItsFile) {
  const Text buch = DatenPfad + "Buch.ini";
  // Passing true adds the own book 99 to the three English books; an empty prefix lists nothing.
  EXPECT_EQ(Nummern(BuecherListe(buch, "EN ", false)), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(Nummern(BuecherListe(buch, "EN ", true)), (std::set<int>{1, 2, 3, 99}));
  auto german = BuecherListe(buch, "DE ", true);
  ASSERT_EQ(german.size(), 4u);
  EXPECT_EQ(german[0].text, Text("• Violinschlüssel"));
  EXPECT_EQ(BuecherListe(buch, "", true).size(), 0u);
}

TEST(BookList, CzechAndTheUsersLanguageGetTheEnglishBooks) {
  const struct {
    int sprache;
    const char* praefix;
  } cases[] = {{0, "EN "}, {1, "DE "}, {2, "EN "}, {3, "EN "}};
  for (const auto& c : cases) {
    SpracheNr = c.sprache;
    EXPECT_EQ(LektionenBrowser::BuchPraefix(), Text(c.praefix)) << "language " << c.sprache;
    EXPECT_FALSE(BuecherListe(DatenPfad + "Buch.ini", LektionenBrowser::BuchPraefix(), false).empty());
  }
  // Back to English, so that later tests start from language 0.
  SpracheNr = 0;
}
