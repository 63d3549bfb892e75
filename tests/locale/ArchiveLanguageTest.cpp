/*
 * Loads the language files shipped in the program's embedded archive, checks their names and that
 * an absent name gives no language, then resolves phrases in English and German, nested tokens
 * included. The active language is set back to none at the end, so later tests start without one.
 */
#include <gtest/gtest.h>

#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"

namespace {

// The shipped language files, read from the archive linked into the program.
TEST(ArchiveLanguageTest, ShippedLanguagesResolveTheirPhrases) {
  RegisterEmbeddedArchive();
  SetLocalizationMode(LOCALIZATION_ON | LOCALIZATION_OVERRIDE);
  Language english = LoadLanguage(Text(kArchivePrefix) + "ENGLISH.INI");  // names match without case
  Language german = LoadLanguage(Text(kArchivePrefix) + "deutsch.ini");
  ASSERT_TRUE(english);
  ASSERT_TRUE(german);
  EXPECT_EQ(LanguageName(english), "English");
  EXPECT_EQ(LanguageName(german), "Deutsch");
  EXPECT_FALSE(LoadLanguage(Text(kArchivePrefix) + "klingon.ini"));

  SetLocalizationLanguage(english);
  EXPECT_EQ(LocalizeString("{{Phrase63}}"), "Mouse Test\rAlways click the button marked HERE");
  EXPECT_EQ(LocalizeString("{{Phrase58}}"), "Please enter your first name.");
  Text nested = LocalizeString("{{Phrase34}}");
  // Phrase34 names other tokens, so leftover braces would mean one of them was not resolved.
  EXPECT_FALSE(nested.Contains("{{")) << nested;
  EXPECT_TRUE(nested.Contains("Black keys written with sharps")) << nested;
  SetLocalizationLanguage(german);
  EXPECT_TRUE(LocalizeString("{{Phrase63}}").StartsWith("Maustest\r"));
  SetLocalizationLanguage(nullptr);
}

}  // namespace
