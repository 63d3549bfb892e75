// The lesson files of the archive, loaded as the program loads them: every
// note is a pitch code, and the rules the loader relies on hold.
#include "ExerciseFixture.h"

#include <filesystem>
#include <regex>

using AuthoredLessonsTest = ExerciseTest;

TEST_F(AuthoredLessonsTest, EveryLessonLoadsWithAllItsNotes) {
  const std::string data = std::string(TV_SOURCE_ROOT) + "/data/";
  int files = 0;
  // Files that are not shipped are passed over; only when none of the six exists is the test
  // skipped, at its end.
  for (const char* name : {"Lektionen.ini.de", "Lektionen.ini.en", "Bass.ini.de", "Bass.ini.en", "Tonarten.ini.de",
                           "Tonarten.ini.en"}) {
    if (!std::filesystem::exists(data + name)) continue;
    ++files;
    // The loader reads lessons from the per-user Lektionen.ini, so each shipped file replaces it
    // and UpdateIniFile is called on that path before reading.
    std::filesystem::copy_file(data + name, home_.File("user/Lektionen.ini"),
                               std::filesystem::copy_options::overwrite_existing);
    IniClass::UpdateIniFile(BenutzerPfad + "Lektionen.ini");
    std::ifstream in(data + name);
    std::vector<int> numbers;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      // Lesson numbers come from the raw section headers, so a section the ini reader misses still
      // fails the count below.
      if (std::regex_search(line, m, std::regex(R"(\[Lesen (\d+)\])"))) numbers.push_back(std::stoi(m[1]));
    }
    ASSERT_FALSE(numbers.empty()) << name;
    for (int n : numbers) {
      SCOPED_TRACE(std::string(name) + " lesson " + std::to_string(n));
      Text section = "Lesen " + Text::FromInt(n);
      Text file = BenutzerPfad + "Lektionen.ini";
      int pieces = 0;
      // The loader drops codes outside both clefs, so Anzahl equal to this count means every
      // authored code is valid.
      for (const Text& p : IniClass::Lesen(file, section, "Noten").Split("|"))
        if (!p.Trim().Empty()) ++pieces;
      Text system = IniClass::Lesen(file, section, "System");
      Text transpose = IniClass::Lesen(file, section, "Transpose");
      EXPECT_NE(transpose, Text("6"));
      EXPECT_GT(pieces, 0);
      // In every key the key chooser offers, on every staff the learner
      // may choose, each note shows whole.
      for (int key = 0; key < 12; ++key) {
        // The loader reads a stored Transpose of 6 as none, so the files must not hold it and this
        // key is left out.
        if (key == 6) continue;
        // "?" lets the learner pick staff 1, 2 or 3; staff 3 sets every note on both staves,
        // doubling the count.
        for (int s : system == "?" ? std::vector<int>{1, 2, 3} : std::vector<int>{0}) {
          Transposer::Transpose = key;
          LadeLektion(n, s);
          EXPECT_EQ(Lektion::AktLektion->Anzahl, s == 3 ? 2 * pieces : pieces)
              << "key " << key << ", staff " << s << ": a note was left out";
        }
      }
      Transposer::Transpose = 7;
      LadeLektion(n, system == "?" ? 3 : 0);
      const Lektion& l = *Lektion::AktLektion;
      EXPECT_FALSE(l.Name.Empty());
      if (n == 1) {
        EXPECT_NE(system, Text("?"));
        EXPECT_EQ(l.AlsZweiHand, 0);
      }
      if (l.AlsZweiHand == 1) {
        bool treble = false, bass = false;
        // Treble codes are at most 99; bass codes start at 101.
        for (int k = 0; k < l.Anzahl; ++k) (l.Chroma[k] <= 99 ? treble : bass) = true;
        EXPECT_TRUE(treble && bass) << "a two-hand lesson needs notes in both clefs";
      }
    }
  }
  if (files == 0) GTEST_SKIP() << "no authored lesson files yet";
}
