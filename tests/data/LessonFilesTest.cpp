// Setup.Lst, the exercise books and their lesson files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "DataArchive.h"
#include "settings/IniClass.h"

namespace {

// One Lesen section of a lesson file: the number parsed from its header and its keys with their
// raw values, keys kept in their written case.
struct Lesson {
  int number = 0;
  std::map<Text, Text> keys;
};

// Groups lines into lessons in file order. A new Lesson starts whenever a line's section is not
// exactly "Lesen " plus the last number. So a header "Lesen 01", or one repeated after another
// section, opens further entries, which the numbering check then reports.
std::vector<Lesson> Lessons(const Text& file) {
  std::vector<Lesson> lessons;
  for (const IniLine& line : IniLines(file)) {
    if (lessons.empty() || Text("Lesen " + Text::FromInt(lessons.back().number)) != line.section) {
      EXPECT_TRUE(line.section.StartsWith("Lesen ")) << file << ": " << line.section;
      // Mid counts from 1, so Mid(7) drops the six characters of "Lesen ", and "Lesen 12" gives
      // 12.
      lessons.push_back({line.section.Mid(7).ToInt(), {}});
    }
    lessons.back().keys[line.key] = line.value;
  }
  return lessons;
}

// Note codes lie in 1 to 90 or in 101 to 190; HoldPlayableLessons counts those above 100 as bass
// and the rest as treble.
bool ValidCode(int code) { return (code >= 1 && code <= 90) || (code >= 101 && code <= 190); }

// The lesson files the books name, by book section.
std::map<Text, Text> BookFiles() {
  // Maps each Buch.ini section that has a Datei key to the file it names; sections without one are
  // left out.
  std::map<Text, Text> files;
  for (const IniLine& line : IniLines("Buch.ini"))
    if (line.key == "Datei") files[line.section] = line.value;
  return files;
}

}  // namespace

// Setup.Lst needs exactly 12 lines and at least one CRLF. A line such as name.XX stands for
// name.en and name.de, which must both exist; any other line must exist as written.
TEST(SetupList, NamesTwelveEntriesThatExist) {
  const auto bytes = LoadBytes(Entry("Setup.Lst"));
  ASSERT_TRUE(bytes);
  const std::vector<Text> lines = EntryLines("Setup.Lst");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_NE(bytes->find("\r\n"), std::string::npos);
  for (const Text& line : lines) {
    if (line.EndsWith(".XX")) {
      const Text base = line.Left(line.Len() - 3);
      EXPECT_TRUE(EntryExists(base + ".en")) << line;
      EXPECT_TRUE(EntryExists(base + ".de")) << line;
    } else {
      EXPECT_TRUE(EntryExists(line)) << line;
    }
  }
}

// For each prefix, the sections among 1 to 98 that have a non-empty Name must run 1, 2, 3 with no
// gap and end at 3. Sections 1 to 3 and 99 each need a one-letter capital Kurz and a Beschreibung.
TEST(ExerciseBooks, AreNumberedWithoutGapsAndNameExistingFiles) {
  const Text book = Entry("Buch.ini");
  for (const char* prefix : {"EN ", "DE "}) {
    int last = 0;
    for (int n = 1; n <= 98; ++n) {
      if (IniClass::Lesen(book, prefix + Text::FromInt(n), "Name").Empty()) continue;
      EXPECT_EQ(n, last + 1) << prefix << n << " leaves a gap";
      last = n;
    }
    EXPECT_EQ(last, 3) << prefix;
    for (int n : {1, 2, 3, 99}) {
      const Text section = prefix + Text::FromInt(n);
      const Text kurz = IniClass::Lesen(book, section, "Kurz");
      ASSERT_EQ(kurz.Len(), 1) << section;
      EXPECT_TRUE(kurz.Units()[0] >= u'A' && kurz.Units()[0] <= u'Z') << section;
      EXPECT_FALSE(IniClass::Lesen(book, section, "Beschreibung").Empty()) << section;
    }
    EXPECT_EQ(IniClass::Lesen(book, prefix + Text("99"), "Datei"), "MyLesson.ini");
  }
  for (const auto& [section, file] : BookFiles()) {
    if (file == "MyLesson.ini") continue;  // the user's own file, made by the lesson assistant
    EXPECT_TRUE(EntryExists(file)) << section << " names " << file;
  }
  EXPECT_EQ(IniClass::Lesen(book, "EN 1", "Datei"), "Lektionen.ini.en");
  EXPECT_EQ(IniClass::Lesen(book, "DE 1", "Datei"), "Lektionen.ini.de");
}

TEST(LessonFiles, HoldPlayableLessons) {
  const std::set<Text> required = {"Name", "Beschreibung", "Noten", "Tonart", "Transpose", "System", "Intervall",
                                   "ZweiHand", "SpielZeit", "MaxRichtig", "MaxFalsch", "Level"};
  for (const auto& [section, file] : BookFiles()) {
    if (file == "MyLesson.ini") continue;
    for (const Text& line : EntryLines(file)) {
      // A "[" makes a section header and a second "=" cuts the value off.
      if (line.StartsWith("[")) continue;
      EXPECT_FALSE(line.Contains("[")) << file << ": " << line;
      EXPECT_LE(line.Split("=").size(), 2u) << file << ": " << line;
    }
    const std::vector<Lesson> lessons = Lessons(file);
    ASSERT_FALSE(lessons.empty()) << file;
    for (size_t i = 0; i < lessons.size(); ++i) {
      const Lesson& lesson = lessons[i];
      const Text where = file + " Lesen " + Text::FromInt(lesson.number);
      // Lessons must be numbered 1, 2, 3 in file order, so a gap, a repeat or a wrong order shows
      // here.
      EXPECT_EQ(lesson.number, int(i) + 1) << where;
      for (const Text& key : required) EXPECT_TRUE(lesson.keys.count(key)) << where << " lacks " << key;
      // A missing key reads as empty Text, so the checks below report it instead of at() throwing.
      const auto get = [&](const char* key) { return lesson.keys.count(key) ? lesson.keys.at(key) : Text(); };

      int treble = 0, bass = 0;
      const std::vector<Text> codes = get("Noten").Split("|");
      for (const Text& piece : codes) {
        const int code = piece.ToInt();
        // Each code must be in range and written plainly: "07" reads as 7 but prints as "7", so it
        // fails, as does 95.
        EXPECT_TRUE(ValidCode(code) && Text::FromInt(code) == piece) << where << ": code " << piece;
        (code > 100 ? bass : treble)++;
      }
      // At most 74 codes when System is "?", otherwise at most 149.
      EXPECT_LE(codes.size(), get("System") == "?" ? 74u : 149u) << where;

      const Text system = get("System");
      EXPECT_TRUE(system == "1" || system == "2" || system == "3" || system == "?") << where;
      if (system == "1") EXPECT_EQ(bass, 0) << where;
      if (system == "2") EXPECT_EQ(treble, 0) << where;
      const Text key = get("Tonart"), transpose = get("Transpose");
      // Tonart is "?" or 0 to 11 without 6; Transpose allows the same values or "T". Key 6 is also
      // the one whose rows Listen.ini leaves empty.
      EXPECT_TRUE(key == "?" || (key.ToInt() >= 0 && key.ToInt() <= 11 && key.ToInt() != 6)) << where;
      EXPECT_TRUE(transpose == "?" || transpose == "T" ||
                  (transpose.ToInt() >= 0 && transpose.ToInt() <= 11 && transpose.ToInt() != 6))
          << where;
      EXPECT_TRUE(get("ZweiHand") == "0" || get("ZweiHand") == "1") << where;
      if (get("ZweiHand") == "1") EXPECT_TRUE(treble > 0 && bass > 0) << where << ": two hands need both clefs";
      EXPECT_GE(get("Level").ToInt(), 1) << where;
      EXPECT_LE(get("Level").ToInt(), 5) << where;
      EXPECT_GT(get("SpielZeit").ToInt(), 0) << where;
      EXPECT_GT(get("MaxRichtig").ToInt(), 0) << where;
      EXPECT_GT(get("MaxFalsch").ToInt(), 0) << where;
      EXPECT_GT(get("Intervall").ToInt(), 0) << where;
      EXPECT_FALSE(get("Name").Empty()) << where;
      if (lesson.number == 1) {
        EXPECT_NE(system, "?") << where << ": the first lesson is loaded at start-up";
        EXPECT_EQ(get("ZweiHand"), "0") << where;
      }
    }
  }
}

// Each English lesson must match the German one at the same position in notes, key, transposition,
// staff, hands and level. at() throws on a missing key, which gtest reports as a failure.
TEST(LessonFiles, EnglishAndGermanBooksTeachTheSameNotes) {
  for (const char* base : {"Lektionen.ini", "Bass.ini", "Tonarten.ini"}) {
    const auto en = Lessons(Text(base) + ".en"), de = Lessons(Text(base) + ".de");
    ASSERT_EQ(en.size(), de.size()) << base;
    for (size_t i = 0; i < en.size(); ++i) {
      for (const char* key : {"Noten", "Tonart", "Transpose", "System", "ZweiHand", "Level"})
        EXPECT_EQ(en[i].keys.at(key), de[i].keys.at(key)) << base << " lesson " << i + 1 << " " << key;
    }
  }
}

// The README's example result line is one the program sends: its book,
// lesson, key and staff belong together as in the shipped lesson.
TEST(ExerciseBooks, TheReadmesExampleLineIsOneTheProgramSends) {
  std::ifstream in(std::string(TV_SOURCE_ROOT) + "/README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Takes the first line starting CODE| after the For teachers heading. Without that heading find
  // yields npos, the second search from npos fails too, and the assert stops the test.
  const size_t at = readme.find("\nCODE|", readme.find("## For teachers"));
  ASSERT_NE(at, std::string::npos);
  // Field 3 is matched to an English book's Kurz letter and field 4 names its lesson; fields 8 and
  // 9 must equal that lesson's Tonart and System.
  const std::vector<Text> fields = Text(readme.substr(at + 1, readme.find('\n', at + 1) - at - 1)).Split("|");
  ASSERT_EQ(fields.size(), 11u);
  const Text book = Entry("Buch.ini");
  Text file;
  for (int n : {1, 2, 3})
    if (IniClass::Lesen(book, "EN " + Text::FromInt(n), "Kurz") == fields[3])
      file = IniClass::Lesen(book, "EN " + Text::FromInt(n), "Datei");
  ASSERT_FALSE(file.Empty()) << "no book " << fields[3];
  const Text section = "Lesen " + fields[4];
  EXPECT_EQ(IniClass::Lesen(Entry(file), section, "Tonart"), fields[8]) << "the key of " << file << " " << section;
  EXPECT_EQ(IniClass::Lesen(Entry(file), section, "System"), fields[9]) << "the staff of " << file << " " << section;
}
