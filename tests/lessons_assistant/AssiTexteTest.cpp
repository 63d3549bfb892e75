// The step texts as the shipped languages and the shipped "arial.ttf"
// wrap them at the text box's 500 pixels: each choice must fall on the
// line the steps take clicks on.
#include <gtest/gtest.h>

#include <set>

#include "AssiTestUtil.h"
#include "app/AppState.h"
#include "exercise/RunState.h"
#include "exercise/TextUmbruch.h"
#include "platform/locale/Locale.h"

using namespace assitest;

namespace {

struct Wahl {
  int step;
  std::set<int> lines;
};

const Wahl kWahlen[] = {
    {1, {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}},
    {2, {6, 8, 10}},
    {3, {6, 8, 10}},
    {22, {5, 7, 9, 11, 13, 15}},
    {26, {5, 7}},
    {30, {5, 7, 9, 11, 13}},
};

TEST(AssiTexte, ChoicesFallOnTheirLinesInEveryShippedLanguage) {
  const auto vorher = AssiText;
  const Language sprache = LocalizationLanguage();
  AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
  SetImageFont(AssiText->Font);
  const int hoehe = TextHeight("T");
  EXPECT_GE(hoehe, 19);
  EXPECT_LE(hoehe, 23);
  auto breite = [](const Text& ch) { return TextWidth(ch); };
  for (const char* file : {"english.ini", "deutsch.ini"}) {
    SCOPED_TRACE(file);
    const Language l = LoadLanguage(DatenPfad + file);
    ASSERT_TRUE(l);
    SetLocalizationLanguage(l);
    for (const auto& w : kWahlen) {
      SCOPED_TRACE("step " + std::to_string(w.step));
      AssiSchritt = w.step;
      ZeigeAssiSchritt();
      SetImageFont(AssiText->Font);
      const auto lines = WrapLines(AssiText->PText, AssiText->B, breite);
      ASSERT_GT(static_cast<int>(lines.size()), *w.lines.rbegin());
      for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        EXPECT_EQ(lines[i].StartsWith("•"), w.lines.count(i) == 1) << "line " << i << ": " << lines[i].Utf8();
    }
  }
  SetLocalizationLanguage(sprache);
  AssiText = vorher;
}

// A keyboard page says how its black keys are written: with flats on the
// pages that write them so (every page of a flat key without sharps, the
// flat page of a key with both), else with sharps.
TEST(AssiTexte, AKeyboardPageNamesTheAccidentalOfItsBlackKeys) {
  const auto vorher = AssiText;
  const Language sprache = LocalizationLanguage();
  AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
  const struct {
    int step, key, sharps;
    bool flats;
  } seiten[] = {
      {10, 0, 0, false}, {14, 0, 0, false}, {10, 2, 1, false}, {11, 2, 1, false}, {12, 2, 1, true},
      {10, 5, 0, true},  {11, 5, 0, true},  {11, 5, 1, true},  {12, 5, 1, false}, {16, 10, 1, false},
      {15, 0, 0, true},  {15, 3, 0, true},  {14, 8, 0, true},
  };
  for (const char* file : {"english.ini", "deutsch.ini"}) {
    SCOPED_TRACE(file);
    SetLocalizationLanguage(LoadLanguage(DatenPfad + file));
    const Text kreuz = LocalizeString("{{written with sharps}}"), be = LocalizeString("{{written with flats}}");
    ASSERT_NE(kreuz, be);
    for (const auto& s : seiten) {
      SCOPED_TRACE("step " + std::to_string(s.step) + " key " + std::to_string(s.key));
      AssiTonart = s.key;
      AssiMitKreuz = s.sharps;
      AssiMitBe = 1;
      AssiSchritt = s.step;
      ZeigeAssiSchritt();
      EXPECT_EQ(AssiText->PText.Contains(be), s.flats) << AssiText->PText.Utf8();
      EXPECT_EQ(AssiText->PText.Contains(kreuz), !s.flats) << AssiText->PText.Utf8();
    }
  }
  SetLocalizationLanguage(sprache);
  AssiText = vorher;
}

// The keyboard pages draw the keyboard picture at y 150: their text, the
// page's accidental last, ends above it in every shipped language.
TEST(AssiTexte, KeyboardPageTextsEndAboveTheKeyboard) {
  const auto vorher = AssiText;
  const Language sprache = LocalizationLanguage();
  AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
  auto breite = [](const Text& ch) { return TextWidth(ch); };
  for (const char* file : {"english.ini", "deutsch.ini"}) {
    SCOPED_TRACE(file);
    SetLocalizationLanguage(LoadLanguage(DatenPfad + file));
    for (int step : {10, 11, 12, 14, 15, 16}) {
      AssiTonart = 2;
      AssiMitKreuz = AssiMitBe = 1;
      AssiSchritt = step;
      ZeigeAssiSchritt();
      SetImageFont(AssiText->Font);
      const auto lines = WrapLines(AssiText->PText, AssiText->B, breite);
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(lines.back().StartsWith("(")) << "step " << step << ": " << lines.back().Utf8();
      // The canvas draws one line per TextHeight("T") from the box's top.
      EXPECT_LE(AssiText->Y + static_cast<int>(lines.size()) * TextHeight("T"), 150)
          << "step " << step << ", " << lines.size() << " lines";
    }
  }
  SetLocalizationLanguage(sprache);
  AssiText = vorher;
}

TEST(AssiTexte, EveryStepTextIsResolved) {
  const auto vorher = AssiText;
  const Language sprache = LocalizationLanguage();
  AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
  for (const char* file : {"english.ini", "deutsch.ini", "czech.ini"}) {
    SCOPED_TRACE(file);
    SetLocalizationLanguage(LoadLanguage(DatenPfad + file));
    for (int step : {0, 1, 2, 3, 10, 11, 12, 14, 15, 16, 20, 22, 23, 24, 25, 26, 30, 31, 38, 40}) {
      AssiSchritt = step;
      ZeigeAssiSchritt();
      EXPECT_FALSE(AssiText->PText.Contains("{{")) << "step " << step << ": " << AssiText->PText.Utf8();
    }
    for (const char* token : {"{{Choose more notes}}", "{{Own exercises full}}", "{{Own exercise not saved}}"})
      EXPECT_FALSE(LocalizeString(token).Contains("{{")) << token;
  }
  SetLocalizationLanguage(sprache);
  AssiText = vorher;
  HideGadget(LA::Panel);
  HideGadget(LA::NameBox);
  HideGadget(LA::TextBox);
}

}  // namespace
