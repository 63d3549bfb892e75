/*
 * Checks Text's one-based substring and search calls, its lenient integer parsing, its UTF-8 and
 * UTF-16 conversions, its case mapping of Latin-1 and Czech letters, and its trimming, replacing,
 * splitting and joining.
 */
#include "platform/text/Text.h"

#include <gtest/gtest.h>

TEST(Text, OneBasedSubstringsClampAtBothEnds) {
  Text t = "Lektion";
  // Positions count from 1 and parts outside the text are cut off: Mid(0, 3) spans positions 0..2,
  // of which only 1..2 exist, giving "Le"; Mid(7, 5) keeps only the last letter.
  struct Case { Text got; const char* want; } cases[] = {
      {t.Mid(1, 3), "Lek"}, {t.Mid(4), "tion"},   {t.Mid(0, 3), "Le"}, {t.Mid(7, 5), "n"},
      {t.Mid(8), ""},       {t.Mid(3, 0), ""},    {t.Left(3), "Lek"},  {t.Left(99), "Lektion"},
      {t.Right(4), "tion"}, {t.Right(0), ""},     {t.Left(-1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, Text(c.want)) << c.want;
}

TEST(Text, InstrIsOneBasedAndZeroWhenAbsent) {
  Text t = "a=b=c";
  EXPECT_EQ(t.Instr("="), 2);
  EXPECT_EQ(t.Instr("=", 3), 4);
  EXPECT_EQ(t.Instr("x"), 0);
  EXPECT_EQ(t.Instr("c", 6), 0);
}

TEST(Text, LenientIntegerParse) {
  // "$" reads hex and "%" binary, so "$1F" is 31 and "%101" is 5; parsing stops at the first
  // non-digit, and "4294967295" is expected to give -1.
  struct Case { const char* in; int want; } cases[] = {
      {" 12abc", 12}, {"-3", -3}, {"$1F", 31}, {"%101", 5}, {"abc", 0}, {"", 0},
      {"+7", 7},      {"\t 42", 42}, {"4294967295", -1}, {"12 34", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.in).ToInt(), c.want) << c.in;
}

TEST(Text, Utf8RoundTripKeepsCharactersOutsideLatin1) {
  Text t = "Dvořák ä 𝄞";
  EXPECT_EQ(Text(t.Utf8()), t);
  EXPECT_FALSE(t.IsLatin1());
  // Len counts characters, not UTF-8 bytes: "Dvořák" has length 6 although ř and á take two bytes
  // each.
  EXPECT_EQ(Text("Dvořák").Len(), 6);
}

TEST(Text, ASurrogateWithoutItsPartnerIsWrittenAsTheReplacementCharacter) {
  // A lone high or low surrogate becomes U+FFFD (bytes EF BF BD); only a proper high-low pair,
  // such as D834 DD1E, becomes one four-byte character.
  struct Case { std::u16string units; std::string utf8; } cases[] = {
      {u"a\xDFFF", "a\xEF\xBF\xBD"}, {u"\xD800", "\xEF\xBF\xBD"}, {u"\xD800x", "\xEF\xBF\xBDx"},
      {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"}, {u"\xD834\xDD1E", "\xF0\x9D\x84\x9E"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(c.units).Utf8(), c.utf8);
    EXPECT_TRUE(Text::IsValidUtf8(c.utf8));
  }
}

TEST(Text, InvalidUtf8BytesBecomeLatin1Characters) {
  // Bytes that are not valid UTF-8, such as a lone E4, are read as Latin-1, one character per
  // byte.
  EXPECT_EQ(Text(std::string("\xE4x")), Text::FromLatin1("\xE4x"));
  EXPECT_FALSE(Text::IsValidUtf8("\xE4"));
  EXPECT_TRUE(Text::IsValidUtf8("\xC3\xA4"));
  EXPECT_FALSE(Text::IsValidUtf8("\xC0\x80"));  // overlong
}

TEST(Text, CaseMappingCoversLatin1AndCzech) {
  EXPECT_EQ(Text("Übung ř").Upper(), Text("ÜBUNG Ř"));
  EXPECT_EQ(Text("ÄÖÜ Ž Ľ").Lower(), Text("äöü ž ľ"));
  // ß has no one-letter capital, so Upper leaves it as it is.
  EXPECT_EQ(Text("ß").Upper(), Text("ß"));
}

TEST(Text, TrimReplaceSplitJoin) {
  EXPECT_EQ(Text("  [MIDI] \t").Trim(), Text("[MIDI]"));
  EXPECT_EQ(Text("a|b||c").Replace("|", "/"), Text("a/b//c"));
  // Empty fields are kept, the trailing one included, so "4|2||" gives four parts and Join
  // rebuilds the string exactly.
  auto parts = Text("4|2||").Split("|");
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[2], Text(""));
  EXPECT_EQ(Text::Join(parts, "|"), Text("4|2||"));
}
