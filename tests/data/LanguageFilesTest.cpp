// The three language files: every token the program uses is defined in
// each of them, the phrase texts are the program's own, and the values fit
// the language file format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "DataArchive.h"
#include "platform/locale/Locale.h"

namespace {

// Each test below walks these three files in this order; Tokens opens them by name, while
// LoadLanguage gets the path that Entry gives for the same name.
const char* const kLanguageFiles[] = {"english.ini", "deutsch.ini", "czech.ini"};

// Tokens the program's windows, pages and canvas texts ask for.
const char* const kUsedTokens[] = {
    "Start", "Change exercise book", "Select exercise", "Create exercise", "Create lesson", "Exit", "Method",
    "Single Notes", "Scrolling Notes", "Dictation", "Guess Words", "Work steps", "Learn and see", "Practice",
    "Examination", "Stopp", "Options", "Info about", "Settings", "Help", "Input Name", "Mouse Test",
    "Mouse Speed Test", "HERE", "Language/Sprache", "Instrument", "Fitting Piano", "6 Octave Piano", "Guitar",
    "Note name", "individual", "Octave designation", "Note Length", "Teacher", "MIDI Ouput", "GM Instrument",
    "Midi Out channel", "Audio Output", "Audio Instrument", "Key sound on", "Test", "Input Test", "MIDI Input",
    "Midi In channel", "Audio Input", "Computer", "No contact", "MIDI active", "Note received", "Informations",
    "OK", "Back", "Forward", "Continue", "EXERCISE BOOKS", "All", "Beginners", "Moderates", "Experts", "Treble",
    "Bass", "Select Scale", "Lesson", "Book", "Description", "Sight Read training", "Major",
    "This note is named", "Time", "Right", "Wrong", "Questions", "Lives", "Seconds", "right notes",
    "wrong notes", "End game after", "EXERCISE CREATION WIZZARD", "Step", "Ready", "for absolut beginners",
    "for intermediate learner", "for avarage musician", "for experienced musician", "for experts", "INT_3",
    "INT_6", "INT_7", "INT_9", "INT_16", "First class performance", "Very good", "Good", "NearlyGood",
    "Respectable", "NearlyRespectable", "Satisfactory", "NearlySatisfactory", "Unsatisfactory",
    "Very poor/fail", "Phrase21", "Phrase24", "Phrase25", "Phrase28", "Phrase29", "Phrase30", "Phrase31",
    "Phrase32", "Phrase33", "Phrase34", "Phrase35", "Phrase36", "Phrase37", "Phrase38", "Phrase39",
    "Phrase40", "Phrase42", "Phrase43", "Phrase44", "Phrase45", "Phrase46", "Phrase47", "Phrase48",
    "Phrase49", "Phrase51", "Phrase53", "Phrase54", "Phrase55", "Phrase56", "Phrase57", "Phrase58",
    "Phrase60", "Phrase61", "Phrase62", "Phrase63"};

// Collects every key and value of the file into one map, whatever section a line is in. Keys are
// lowercased so that lookups ignore case, and a key that occurs twice keeps its later value.
std::map<Text, Text> Tokens(const Text& file) {
  std::map<Text, Text> tokens;
  for (const IniLine& line : IniLines(file)) tokens[line.key.Lower()] = line.value;
  return tokens;
}

// Tokens written in string literals of the program's sources.
std::set<std::string> SourceTokens() {
  // The set drops duplicates, so a token used in many sources is checked once per language file.
  std::set<std::string> found;
  const char* root = TV_SOURCE_ROOT;
  // A double-quoted string literal: characters other than a quote, backslash or newline, or
  // backslash escapes, between two quotes.
  const std::regex literal(R"("(?:[^"\\\n]|\\.)*")");
  // Within a literal, a token is {{ then a letter, then text without braces, up to }}. Group 1
  // holds the name, so "{{Info about}} Tavrino" gives Info about.
  const std::regex token(R"(\{\{([A-Za-z][^{}]*)\}\})");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "src")) {
    const auto ext = entry.path().extension();
    // Only .cpp and .h files under the src folder of TV_SOURCE_ROOT are read.
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string source = buffer.str();
    // Tokens are searched only inside matched literals, so a {{...}} written outside quotes in a
    // source is not collected.
    for (std::sregex_iterator s(source.begin(), source.end(), literal), end; s != end; ++s) {
      const std::string text = s->str();
      for (std::sregex_iterator t(text.begin(), text.end(), token); t != end; ++t) found.insert((*t)[1]);
    }
  }
  return found;
}

}  // namespace

// For each language file: it holds some tokens, its language has a non-empty name, each token of
// kUsedTokens is defined, and TON_0 to TON_23 are defined, which covers the {{TON_n}} names that
// ListenTableTest requires of NotenScroll slots 0 to 20.
TEST(LanguageFiles, DefineEveryUsedToken) {
  for (const char* file : kLanguageFiles) {
    const auto tokens = Tokens(file);
    // Ends the whole test, skipping the remaining files, rather than letting an empty map fail
    // every token check on its own.
    ASSERT_FALSE(tokens.empty()) << file;
    EXPECT_TRUE(LanguageName(LoadLanguage(Entry(file))).Len() > 0) << file;
    // Both sides are lowercased, as Tokens stores keys, so a token that differs only in case from
    // its definition still passes.
    for (const char* token : kUsedTokens) EXPECT_TRUE(tokens.count(Text(token).Lower())) << file << ": " << token;
    for (int slot = 0; slot < 24; ++slot)
      EXPECT_TRUE(tokens.count(Text("TON_" + std::to_string(slot)).Lower())) << file << ": TON_" << slot;
  }
}

TEST(LanguageFiles, DefineEveryTokenOfTheSources) {
  const auto sourceTokens = SourceTokens();
  // An empty scan would let every loop below pass without checking anything.
  ASSERT_FALSE(sourceTokens.empty());
  for (const char* file : kLanguageFiles) {
    const auto tokens = Tokens(file);
    for (const std::string& token : sourceTokens) {
      if (token == "token" || token == "tokens") continue;  // the word in comments and messages
      EXPECT_TRUE(tokens.count(Text(token).Lower())) << file << " lacks {{" << token << "}} used in src/";
    }
  }
}

// English is the reference: each file must define exactly the keys of english.ini, none missing
// and none extra. english.ini is itself in the loop, so it meets the key checks trivially but
// still goes through the value checks.
TEST(LanguageFiles, HoldTheSameTokensAndResolveFully) {
  const auto english = Tokens("english.ini");
  for (const char* file : kLanguageFiles) {
    const auto tokens = Tokens(file);
    for (const auto& [key, value] : english) EXPECT_TRUE(tokens.count(key)) << file << ": " << key;
    for (const auto& [key, value] : tokens) EXPECT_TRUE(english.count(key)) << file << " has extra " << key;
    // The language is switched to each file before resolving, so nested tokens in a value, such as
    // {{Phrase30}} inside Phrase34, are looked up in that same file.
    SetLocalizationMode(LOCALIZATION_ON | LOCALIZATION_OVERRIDE);
    SetLocalizationLanguage(LoadLanguage(Entry(file)));
    for (const auto& [key, value] : tokens) {
      // No value may end a line early or open a section in an INI reader.
      EXPECT_FALSE(value.Contains("[")) << file << ": " << key;
      EXPECT_FALSE(value.Contains("=")) << file << ": " << key;
      EXPECT_FALSE(LocalizeString(value).Contains("{{")) << file << ": " << key << " leaves a token unresolved";
    }
  }
  // Clears the language loaded in the loop so that it does not stay set after this test.
  SetLocalizationLanguage(nullptr);
}

// Compares the raw English values before any token is resolved, so values that name other tokens,
// such as Phrase34, are matched with their {{...}} still in them.
TEST(LanguageFiles, EnglishPhrasesAreTheProgramsOwn) {
  // The flat counts of A flat and B flat major are the true ones (4 and 2).
  const std::pair<const char*, const char*> phrases[] = {
      {"Phrase21", "With this program you practise reading music at sight."},
      {"Phrase24", "Design a new exercise for sight reading."},
      {"Phrase25", "ALLOW ACCIDENTALS||These accidentals will be shown:||• Sharps ♯||• Flats ♭||• Naturals ♮|"},
      {"Phrase28", "CHOOSE THE KEY||The key will be:|• C major|• D♭ major ♭♭♭♭♭|• D major ♯♯|• E♭ major ♭♭♭|"
                   "• E major ♯♯♯♯|• F major ♭||• G major ♯|• A♭ major ♭♭♭♭|• A major ♯♯♯|• B♭ major ♭♭|"
                   "• B major ♯♯♯♯♯|"},
      {"Phrase29", "CHOOSE THE STAVES||The notes will appear:||• on the treble staff only||• on the bass staff only||"
                   "• on both staves"},
      {"Phrase30", "BASS NOTES"},
      {"Phrase31", "TREBLE NOTES"},
      {"Phrase32", "WITH ACCIDENTALS"},
      {"Phrase33", "||Click the keys to switch notes on and off:"},
      {"Phrase34", "{{Phrase30}} {{Phrase33}} |({{Phrase45}})"},
      {"Phrase35", "{{Phrase30}} {{Phrase32}} {{Phrase33}}|({{Phrase46}})"},
      {"Phrase36", "MORE {{Phrase30}} {{Phrase32}} {{Phrase33}}|({{Phrase47}})"},
      {"Phrase37", "{{Phrase31}} {{Phrase33}} |({{Phrase45}})"},
      {"Phrase38", "{{Phrase31}} {{Phrase32}} {{Phrase33}}|({{Phrase46}})"},
      {"Phrase39", "MORE {{Phrase31}} {{Phrase32}} {{Phrase33}}|({{Phrase47}})"},
      {"Phrase40", "END OF NOTES SELECTION"},
      {"Phrase42", "LEVELS:||What group is this exercise good for?|||"},
      {"Phrase43", "LARGEST INTERVAL:||The largest step between two notes:|||• {{INT_3}}||• {{INT_6}}||"
                   "• {{INT_7}}||• {{INT_9}}||• {{INT_16}}||• (does not matter)"},
      {"Phrase44", "TWO-HAND EXERCISE:||Is the exercise for both hands playing together?|||"
                   "• No, show the notes one after another||• Yes, show the notes one above the other"},
      {"Phrase45", "Black keys {{written with sharps}}"},
      {"Phrase46", "first the notes {{written with sharps}}"},
      {"Phrase47", "now the notes {{written with sharps}}"},
      {"written with sharps", "written with sharps"},
      {"written with flats", "written with flats"},
      {"Phrase48", "You passed the test!"},
      {"Phrase49", "The test is considered failed"},
      {"Phrase51", "TITLE AND DESCRIPTION OF THE EXERCISE:"},
      {"Phrase53", "Exercise will be saved."},
      {"Phrase54", "Secret Code for teacher"},
      {"Phrase55", "You just failed the test"},
      {"Phrase56", "You almost passed the test"},
      {"Phrase57", "You haven't passed the test today"},
      {"Phrase58", "Please enter your first name."},
      {"Phrase60", "Practice: What notes are these?"},
      {"Phrase61", "Exam: Test your performance"},
      {"Phrase62", "The range of notes for this exercise:"},
      {"Phrase63", "Mouse Test~rAlways click the button marked HERE"},
      {"INT_3", "Second"},
      {"INT_6", "Third"},
      {"INT_7", "Fourth"},
      {"INT_9", "Fifth"},
      {"INT_16", "Octave"},
  };
  const auto english = Tokens("english.ini");
  for (const auto& [token, text] : phrases) {
    // Looked up lowercased because Tokens stores keys that way; the texts themselves are compared
    // exactly.
    const auto it = english.find(Text(token).Lower());
    // Ends the test on a missing token so that it->second is never read from end().
    ASSERT_NE(it, english.end()) << token;
    EXPECT_EQ(it->second, Text(text)) << token;
  }
}

TEST(LanguageFiles, TheAboutItemNamesTheProgramOnce) {
  // The menu puts the program's name after the token itself; a text that
  // names it too would read "About Tavrino Tavrino".
  SetLocalizationMode(LOCALIZATION_ON);
  for (const char* file : kLanguageFiles) {
    SetLocalizationLanguage(LoadLanguage(Entry(file)));
    const Text item = LocalizeString("{{Info about}} Tavrino");
    // Instr counts from 1, so a single trailing Tavrino of 7 characters starts at Len()-6. "About
    // Tavrino" has length 13 with Tavrino at 7. "About Tavrino Tavrino" has length 21, and its
    // first Tavrino is at 7 instead of 15.
    EXPECT_EQ(item.Instr("Tavrino"), item.Len() - 6) << file << ": " << item;
  }
  SetLocalizationLanguage(nullptr);
}
