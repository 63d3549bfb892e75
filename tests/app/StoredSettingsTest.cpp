// What start-up makes of stored settings it cannot use as they stand: the
// note-length list, the MIDI channels and the language number.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "AppHarness.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "platform/sys/Notify.h"
#include "settings/ApiClass.h"
#include "app/AppState.h"
#include "app/Installation.h"
#include "exercise/RunState.h"
#include "settings/IniClass.h"

using namespace harness;

TEST(StoredSettings, NoteLengthListsKeepOnlyTheFourLengths) {
  struct Case { const char* stored; const char* kept; } cases[] = {
      {"8|4|4|2|2|2|2|1|1", "8|4|4|2|2|2|2|1|1"}, {"4", "4"}, {"", ""},
      {"4||2", ""}, {"4|3", ""}, {"x", ""}, {"88", ""}, {"|4", ""}, {"4|", ""}, {"8|16", ""},
  };
  for (const auto& c : cases) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", c.stored);
    LadeEinstellungen();
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "NoteLang"), Text(c.kept)) << c.stored;
  }
}

TEST(StoredSettings, MidiChannelsAreBroughtIntoRangeAndWrittenBack) {
  struct Case { const char* out; const char* in; int kanal, inKanal; } cases[] = {
      {"12", "20", 9, 16}, {"0", "0", 1, 1}, {"abc", "", 1, 1}, {"5", "16", 5, 16},
  };
  for (const auto& c : cases) {
    IniClass::Schreiben("", "MIDI", "MidiKanal", c.out);
    IniClass::Schreiben("", "MIDI", "MidiInKanal", c.in);
    LadeEinstellungen();
    EXPECT_EQ(MidiKanal, c.kanal) << c.out;
    EXPECT_EQ(MidiInKanal, c.inKanal) << c.in;
    EXPECT_EQ(IniClass::Value("", "MIDI", "MidiKanal"), c.kanal) << c.out;
    EXPECT_EQ(IniClass::Value("", "MIDI", "MidiInKanal"), c.inKanal) << c.in;
  }
  IniClass::Schreiben("", "MIDI", "MidiKanal", "1");
  IniClass::Schreiben("", "MIDI", "MidiInKanal", "1");
  LadeEinstellungen();
}

TEST(StoredSettings, ALanguageNumberWithNoLanguageShowsEnglish) {
  // No user language file lies in this run's folder, so 3 has none either.
  ASSERT_FALSE(Sprachen[3]);
  struct Case { int stored, shown; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 0}, {9, 0}, {-1, 0}, {1000, 0}};
  for (const auto& c : cases) {
    SpracheNr = c.stored;
    Language shown = AktuelleSprache();
    EXPECT_EQ(SpracheNr, c.shown) << c.stored;
    EXPECT_EQ(shown, Sprachen[c.shown]) << c.stored;
    EXPECT_TRUE(shown) << c.stored;
  }
  SpracheNr = 0;
}

TEST(StoredSettings, EachLanguageInstallsItsLessonsAndHelp) {
  const std::string data = std::string(TV_SOURCE_ROOT) + "/data/";
  const std::string edited = "[Lesen 1]\nName=edited by hand\n";
  // Czech has no files of its own: the ones of the earlier start stay.
  struct Case { int sprache; const char* from; } cases[] = {
      {1, ".de"}, {2, nullptr}, {3, ".en"}, {9, ".en"}, {0, ".en"},
  };
  for (const auto& c : cases) {
    std::ofstream(UserDir() + "Lektionen.ini") << edited;
    SpracheNr = c.sprache;
    InstalliereDateien();
    std::string want = c.from ? Slurp(data + "Lektionen.ini" + c.from) : edited;
    EXPECT_EQ(Slurp(UserDir() + "Lektionen.ini"), want) << c.sprache;
    if (c.from) EXPECT_EQ(Slurp(UserDir() + "anleitung.html"), Slurp(data + "Anleitung.html" + c.from)) << c.sprache;
  }
  EXPECT_EQ(SpracheNr, 0);
}

TEST(StoredSettings, ALanguageWithoutFilesStartsWithTheEnglishOnes) {
  const std::string data = std::string(TV_SOURCE_ROOT) + "/data/";
  std::filesystem::remove(UserDir() + "Lektionen.ini");
  std::filesystem::remove(UserDir() + "anleitung.html");
  SpracheNr = 2;
  InstalliereDateien();
  SpracheNr = 0;
  EXPECT_EQ(Slurp(UserDir() + "Lektionen.ini"), Slurp(data + "Lektionen.ini.en"));
  EXPECT_EQ(Slurp(UserDir() + "anleitung.html"), Slurp(data + "Anleitung.html.en"));
}

// A name that cannot be saved (the settings file was made read-only, which
// holds also for root) is told to the learner once, in the interface
// language, by the program's own report; the name stays in use for the
// run and the file on disk is left as it was.
TEST(StoredSettings, AFailedSettingsWriteIsToldOnceAndTheValueKept) {
  Bereit();
  const std::string ini = (ApiClass::AppPfad() + ApiClass::AppIniName()).Utf8();
  const std::string before = Slurp(ini);
  const size_t shown = NotifiedTexts().size();
  chmod(ini.c_str(), 0444);
  for (const char* name : {"Bea", "Cleo"}) {
    Menu(MDI::MENU_NAME);
    SetGadgetText(InputFenster::TextFeld, name);
    Action(InputFenster::Button[InputFenster::BUT_OK]);
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, QuestionFenster::Window));
    Pump();
  }
  chmod(ini.c_str(), 0644);
  EXPECT_EQ(Slurp(ini), before);
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), Text("Cleo"));
  ASSERT_EQ(NotifiedTexts().size(), shown + 1) << "told once per run";
  const Text told = NotifiedTexts().back();
  EXPECT_TRUE(told.StartsWith(LocalizeString("{{SettingsNotSaved}}"))) << told;
  EXPECT_TRUE(told.StartsWith("Your settings could not be saved.")) << told;
  EXPECT_TRUE(told.EndsWith(Text(ini))) << told;
  IniClass::Schreiben("", "Allgemein", "User", "Ann");
  Bereit();
}
