// The two fonts, and the lesson assistant's step texts laid out in the
// shipped "arial.ttf" as its canvas text box lays them out.
#include <gtest/gtest.h>

#include <set>

#include "DataArchive.h"
#include "platform/draw/Draw.h"
#include "platform/locale/Locale.h"

namespace {

// The text box's wrap: "|" breaks, blanks wrap at the width; the lines as
// drawn, in order.
std::vector<Text> Wrap(Text text, int width) {
  std::vector<Text> lines;
  while (true) {
    Text line, rest;
    if (TextWidth(text) <= width) {
      const int bar = text.Instr("|");
      line = bar ? text.Left(bar - 1) : text;
      rest = bar ? text.Mid(bar + 1).Trim() : Text();
    } else {
      int b = -1;
      for (int i = 1; i <= text.Len(); ++i) {
        if (text.Mid(i, 1) != " ") continue;
        if (TextWidth(text.Left(i - 1)) > width) break;
        b = i - 1;
      }
      if (b < 0) b = text.Len();  // a word wider than the box stands alone
      line = text.Left(b);
      const int bar = line.Instr("|");
      if (bar) {
        rest = text.Mid(bar + 1).Trim();
        line = line.Left(bar - 1);
      } else {
        rest = text.Mid(b + 1).Trim();
      }
    }
    lines.push_back(line);
    if (rest.Empty()) return lines;
    text = rest;
  }
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Box InkBox(const ImageFont& font, const Text& text) {
  Graphics g = CreateOffscreenGraphics(300, 200);
  SetGraphics(g);
  SetClsColor(0, 0, 0);
  Cls();
  SetImageFont(font);
  SetColor(255, 255, 255);
  SetAlpha(1);
  SetScale(1, 1);
  DrawText(text, 10, 10);
  Box box;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      if ((ReadPixel(x, y) & 0xFF) > 64) {
        box.left = std::min(box.left, x - 10);
        box.right = std::max(box.right, x - 10);
        box.top = std::min(box.top, y - 10);
        box.bottom = std::max(box.bottom, y - 10);
      }
  return box;
}

}  // namespace

TEST(Fonts, ArialLoadsAtEverySizeTheProgramUses) {
  for (int size : {18, 24, 80}) {
    const ImageFont font = LoadImageFont(Entry("arial.ttf"), size);
    ASSERT_TRUE(font) << size;
    SetGraphics(nullptr);
    SetImageFont(font);
    EXPECT_GT(TextWidth("C#'1"), size / 2) << size;
  }
  SetImageFont(LoadImageFont(Entry("arial.ttf"), 18));
  EXPECT_GE(TextHeight("T"), 19);
  EXPECT_LE(TextHeight("T"), 23);
  // Liberation Sans keeps Arial's advances: "0" is 0.556 em.
  EXPECT_EQ(TextWidth("0000000000"), 100);
}

// The canvas draws the language files' texts in "arial.ttf": each of
// their characters has a glyph of its own there, none falls back to the
// font's empty box (the key names of the assistant use the flat and the
// natural sign, which plain Liberation Sans lacks).
TEST(Fonts, ArialDrawsEveryCharacterOfTheLanguageFiles) {
  SetImageFont(LoadImageFont(Entry("arial.ttf"), 24));
  Graphics g = CreateOffscreenGraphics(48, 48);
  const auto bild = [&](char16_t c) {
    SetGraphics(g);
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetScale(1, 1);
    DrawText(Text(std::u16string(1, c)), 8, 8);
    std::vector<int> pixels;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) pixels.push_back(ReadPixel(x, y) & 0xFF);
    return pixels;
  };
  const auto leer = bild(u'\uE000');  // a private-use character no font holds
  std::set<char16_t> zeichen;
  for (const char* file : {"english.ini", "deutsch.ini", "czech.ini"})
    for (const IniLine& line : IniLines(file))
      for (char16_t c : line.value.Units())
        if (c > u' ') zeichen.insert(c);
  ASSERT_TRUE(zeichen.count(u'\u266D') && zeichen.count(u'\u266E') && zeichen.count(u'\u266F'));
  for (char16_t c : zeichen) EXPECT_NE(bild(c), leer) << "U+" << std::hex << int(c) << " has no glyph";
  SetGraphics(nullptr);
}

TEST(Fonts, DigitalReadoutDigitsShareOneAdvanceAndFitTheirBoxes) {
  const ImageFont font = LoadImageFont(Entry("Digital Readout Upright.ttf"), 70, 0);
  ASSERT_TRUE(font);
  SetGraphics(nullptr);
  SetImageFont(font);
  const int digit = TextWidth("8");
  EXPECT_GE(digit, 29);
  EXPECT_LE(digit, 35);
  for (const char* c : {"0", "1", "2", "3", "4", "5", "6", "7", "9", "-", " "}) EXPECT_EQ(TextWidth(c), digit) << c;
  EXPECT_EQ(TextWidth("-12"), 3 * digit);
  const Box eight = InkBox(font, "8");
  EXPECT_GE(eight.top, 0);
  EXPECT_LE(eight.bottom, 62);           // within the counter's line
  EXPECT_LE(eight.right - eight.left + 1, 45);  // twice its size fits the countdown's 96 x 116 box
  EXPECT_LE(eight.bottom - eight.top + 1, 58);
  EXPECT_GT(eight.bottom - eight.top, 30);
  // The unlit "8" covers every segment of every digit.
  for (const char* c : {"0", "1", "2", "3", "4", "5", "6", "7", "9"}) {
    const Box box = InkBox(font, c);
    EXPECT_GE(box.left, eight.left - 1) << c;
    EXPECT_LE(box.right, eight.right + 1) << c;
    EXPECT_GE(box.top, eight.top - 1) << c;
    EXPECT_LE(box.bottom, eight.bottom + 1) << c;
  }
}

TEST(Fonts, AssistantChoicesFallOnTheirLines) {
  // The assistant tells a choice by the line clicked, so each choice ("•")
  // must stand on the line the step expects, in English and in German.
  const struct {
    int step;
    const char* text;
    std::set<int> choices;
  } steps[] = {
      {1, "{{Step}} 1 {{Phrase28}}", {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}},
      {2, "{{Step}} 2||{{Phrase25}}", {6, 8, 10}},
      {3, "{{Step}} 3||{{Phrase29}}", {6, 8, 10}},
      {22, "{{Step}} 8 {{Phrase43}}", {5, 7, 9, 11, 13, 15}},
      {26, "{{Step}} 10  {{Phrase44}}", {5, 7}},
      {30, "{{Step}} 11 {{Phrase42}}• {{for absolut beginners}}||• {{for intermediate learner}}||"
           "• {{for avarage musician}}||• {{for experienced musician}}||• {{for experts}}",
       {5, 7, 9, 11, 13}},
  };
  SetGraphics(nullptr);
  SetImageFont(LoadImageFont(Entry("arial.ttf"), 18));
  SetLocalizationMode(LOCALIZATION_ON);
  for (const char* file : {"english.ini", "deutsch.ini"}) {
    SetLocalizationLanguage(LoadLanguage(Entry(file)));
    for (const auto& s : steps) {
      const std::vector<Text> lines = Wrap(LocalizeString(s.text), 500);
      std::set<int> found;
      for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].StartsWith("•")) found.insert(int(i));
      EXPECT_EQ(found, s.choices) << file << " step " << s.step;
      for (const Text& line : lines) EXPECT_LE(TextWidth(line), 500) << file << " step " << s.step << ": " << line;
    }
  }
  SetLocalizationLanguage(nullptr);
}
