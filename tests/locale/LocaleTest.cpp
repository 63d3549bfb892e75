/*
 * Tests the language layer against files written into a temporary directory for each process:
 * loading, token lookup and nesting, escapes, listeners, encodings and bounds on deep or exploding
 * token chains. SetUp turns localization on with override. TearDown clears the active language
 * before removing the directory, so no test leaves a language selected for the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/locale/Locale.h"

namespace {

class LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time from sharing one directory.
    dir_ = std::filesystem::temp_directory_path() / ("tv-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    SetLocalizationMode(LOCALIZATION_ON | LOCALIZATION_OVERRIDE);
  }
  void TearDown() override {
    SetLocalizationLanguage(nullptr);
    std::filesystem::remove_all(dir_);
  }
  // Binary mode writes the content's CRLF ends and raw bytes to the file unchanged; the path comes
  // back as Text, ready for LoadLanguage.
  Text Write(const std::string& name, const std::string& content) {
    auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return Text(path.string());
  }
  std::filesystem::path dir_;
};

// CRLF line ends, a comment line, a key written in braces, nested tokens in mixed case, tilde
// escapes, an '=' and a trailing space inside a value, a self-reference and a two-token cycle.
const char* kEnglish =
    "[LanguageDefinition]\r\n"
    "LanguageId=English\r\n"
    "\r\n"
    "[Texts]\r\n"
    "; a comment line\r\n"
    "Settings=Settings\r\n"
    "{{OK}}=OK\r\n"
    "Phrase30=\"DEFINE BASS-NOTES\"\r\n"
    "Phrase33=||Switch Notes on/off:\r\n"
    "Phrase34={{Phrase30}} {{Phrase33}} |({{phrase45}})\r\n"
    "Phrase45=Display semitones with #\r\n"
    "Phrase63=Mouse Test~rAlways click the button with the 'HERE'\r\n"
    "Escapes=a~nb~tc~~d~x\r\n"
    "Equation=a=b \r\n"
    "Loop={{Loop}} again\r\n"
    "PingA=<{{PingB}}>\r\n"
    "PingB=[{{PingA}}]\r\n";

TEST_F(LocaleTest, ResolvesTokensFromAFile) {
  Language english = LoadLanguage(Write("english.ini", kEnglish));
  ASSERT_TRUE(english);
  EXPECT_EQ(LanguageName(english), "English");
  SetLocalizationLanguage(english);

  // The expectations show the rules: lookup ignores case, unknown tokens stay, ~r ~n ~t ~~ become
  // CR, LF, tab and one tilde while ~x stays. A token met again inside its own expansion is left
  // as written, so PingA goes through PingB once and stops.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"{{Settings}}", "Settings"},
      {"{{settings}} and {{SETTINGS}}", "Settings and Settings"},  // any case
      {"{{OK}}", "OK"},                                             // braces in the file
      {"x {{Unknown}} y", "x {{Unknown}} y"},                         // unknown stays
      {"{{Phrase34}}", "\"DEFINE BASS-NOTES\" ||Switch Notes on/off: |(Display semitones with #)"},
      {"{{Phrase63}}", "Mouse Test\rAlways click the button with the 'HERE'"},
      {"{{Escapes}}", "a\nb\tc~d~x"},
      {"{{Equation}}", "a=b "},                                      // untrimmed, "=" kept
      {"{{Loop}}", "{{Loop}} again"},                                // self reference stops
      {"{{PingA}}", "<[{{PingA}}]>"},
      {"{{Info about}} Tavrino", "{{Info about}} Tavrino"},
      {"no tokens", "no tokens"},
      {"open {{brace", "open {{brace"},
      {"", ""},
  };
  // The input is streamed with each failure to tell which case broke.
  for (const Case& c : cases) EXPECT_EQ(LocalizeString(c.in), c.out) << c.in;
}

TEST_F(LocaleTest, MissingFileGivesNoLanguage) {
  // A path that does not exist loads no language at all.
  EXPECT_FALSE(LoadLanguage(Text((dir_ / "nothing.ini").string())));
  EXPECT_EQ(LanguageName(nullptr), "");
}

// Tokens pass through both with no active language and with the mode off. Turning the mode back on
// with the language still set resolves again, so mode and language are kept apart.
TEST_F(LocaleTest, TokensStayWithoutLanguageOrWhenOff) {
  Language english = LoadLanguage(Write("english.ini", kEnglish));
  SetLocalizationLanguage(nullptr);
  EXPECT_EQ(LocalizeString("{{Settings}}"), "{{Settings}}");
  SetLocalizationLanguage(english);
  SetLocalizationMode(LOCALIZATION_OFF);
  EXPECT_EQ(LocalizeString("{{Settings}}"), "{{Settings}}");
  SetLocalizationMode(LOCALIZATION_ON);
  EXPECT_EQ(LocalizeString("{{Settings}}"), "Settings");
}

// The listener runs once per language switch while registered, so two switches give two calls, and
// after removal a third leaves the count at 2. The German file has no [Texts] section, yet
// Settings resolves, so keys under [LanguageDefinition] are found too.
TEST_F(LocaleTest, SwitchingNotifiesListenersAndChangesTexts) {
  Language english = LoadLanguage(Write("english.ini", kEnglish));
  Language german = LoadLanguage(Write("deutsch.ini",
                                       "[LanguageDefinition]\nLanguageId=Deutsch\nSettings=Einstellungen\n"));
  int calls = 0;
  int id = AddLanguageListener([&] { ++calls; });
  SetLocalizationLanguage(english);
  EXPECT_EQ(LocalizeString("{{Settings}}"), "Settings");
  SetLocalizationLanguage(german);
  EXPECT_EQ(LocalizeString("{{Settings}}"), "Einstellungen");
  EXPECT_EQ(LocalizeString("{{OK}}"), "{{OK}}");  // not in this language
  EXPECT_EQ(calls, 2);
  RemoveLanguageListener(id);
  SetLocalizationLanguage(english);
  EXPECT_EQ(calls, 2);
}

// The same word, once as UTF-8 after a byte order mark and once as Latin-1 without one, must come
// out as the same UTF-8 text.
TEST_F(LocaleTest, ReadsUtf8AndLatin1Files) {
  Language utf8 = LoadLanguage(Write("u.ini", "\xEF\xBB\xBFGreet=Gr\xC3\xBC\xC3\x9F" "e\n"));
  Language latin1 = LoadLanguage(Write("l.ini", "Greet=Gr\xFC\xDF" "e\n"));
  SetLocalizationLanguage(utf8);
  EXPECT_EQ(LocalizeString("{{Greet}}").Utf8(), "Gr\xC3\xBC\xC3\x9F" "e");
  SetLocalizationLanguage(latin1);
  EXPECT_EQ(LocalizeString("{{Greet}}").Utf8(), "Gr\xC3\xBC\xC3\x9F" "e");
}

// Hand-edited language files: chains far deeper than any real text and
// texts that double at each level. Each such token stays as its own name;
// texts within the bounds resolve in full.
TEST_F(LocaleTest, DeepAndDoublingTokensStayAsTheyAre) {
  std::string file = "[Texts]\n";
  // A chain of 100000 single links, c0 to c100000, whose last link is never defined; the result
  // must stay under 20 characters.
  for (int i = 0; i < 100000; ++i) file += "c" + std::to_string(i) + "={{c" + std::to_string(i + 1) + "}}\n";
  // Each t names the next twice, so t1 would be 2^26 copies of "ab", 2^27 bytes, while t17 is 2^10
  // copies, 2048 bytes.
  for (int i = 1; i <= 26; ++i) file += "t" + std::to_string(i) + "={{t" + std::to_string(i + 1) + "}}{{t" + std::to_string(i + 1) + "}}\n";
  file += "t27=ab\n";
  // Four wrappers ending in "end": depth 5, well inside any bound.
  for (int i = 1; i <= 4; ++i) file += "s" + std::to_string(i) + "=<{{s" + std::to_string(i + 1) + "}}>\n";
  file += "s5=end\n";
  // Prompt puts t1 inside other text, so an inner token that is too long leaves the outer token
  // unexpanded.
  file += "Prompt=Name: {{t1}}\n";
  // Each level names the next one ten times, and the last is empty.
  for (int i = 1; i <= 10; ++i) {
    file += "f" + std::to_string(i) + "=";
    for (int k = 0; k < 10; ++k) file += "{{f" + std::to_string(i + 1) + "}}";
    file += "\n";
  }
  // f1 needs 10^10 expansions that add nothing and is still refused, so the bound counts work, not
  // only output length; f7 needs 10^4 and resolves to empty.
  file += "f11=\n";
  Language user = LoadLanguage(Write("english.ini", file));
  ASSERT_TRUE(user);
  SetLocalizationLanguage(user);

  Text deep = LocalizeString("x {{c0}} y");
  EXPECT_TRUE(deep.StartsWith("x {{c")) << deep;
  EXPECT_TRUE(deep.EndsWith("}} y")) << deep;
  EXPECT_LT(deep.Len(), 20);

  // 2^10 copies of "ab", the expected text of t17.
  std::string fits;
  for (int i = 0; i < 1024; ++i) fits += "ab";
  struct Case { const char* in; std::string out; } cases[] = {
      {"{{t1}}", "{{t1}}"},                          // 2^26 copies: too long
      {"a {{Prompt}} b", "a {{Prompt}} b"},          // the outermost token stays
      {"{{t17}}", fits},                             // 2^10 copies of "ab" fit
      {"{{s1}}", "<<<<end>>>>"},                     // a short chain resolves whole
      {"{{t27}} {{t1}} {{s5}}", "ab {{t1}} end"},     // the rest of the text goes on
      {"<{{f1}}>", "<{{f1}}>"},                      // 10^10 empty expansions
      {"<{{f7}}>", "<>"},                            // 10^4 fit
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizeString(c.in).Utf8(), c.out) << c.in;
}

}  // namespace
