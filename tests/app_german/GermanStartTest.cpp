// A start with German chosen earlier, and a user's own German language file.
#include <filesystem>
#include <fstream>

#include "AppHarness.h"
#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "exercise/SpielFenster.h"
#include "platform/locale/Locale.h"
#include "platform/sys/Desktop.h"

using namespace harness;

namespace {

// Runs during static initialization, so the hook is set before any test; it writes stored
// settings, a hand-edited lessons file and a user language file into the user directory.
const bool kVorbereitet = [] {
  VorDemStart = [] {
    std::filesystem::create_directories(UserDir());
    // NoteLang, MidiKanal and MidiInKanal hold values the start must repair; [Jan] holds the mouse
    // time of the user named here.
    std::ofstream(UserDir() + "test_app_german.Ini") << "[Allgemein]\nSprache=1\nNoteLang=4||2\nUser=Jan\n[MIDI]\nMidiKanal=12\nMidiInKanal=20\n[Jan]\nMausZeit=230\n";
    std::ofstream(UserDir() + "Lektionen.ini") << "[Lesen 1]\nName=edited by hand\n";
    std::ofstream(UserDir() + "deutsch.ini") << "[LanguageDefinition]\nLanguageId=Mein Deutsch\nStart=Los\n";
  };
  return true;
}();

}  // namespace

// The hand-edited lessons file is replaced by the German book from the source tree.
TEST(GermanStart, InstallsTheGermanFilesOverEditedOnes) {
  std::string lessons = Slurp(UserDir() + "Lektionen.ini");
  EXPECT_EQ(lessons.find("edited by hand"), std::string::npos);
  EXPECT_EQ(lessons, Slurp(std::string(TV_SOURCE_ROOT) + "/data/Lektionen.ini.de"));
  EXPECT_EQ(Slurp(UserDir() + "anleitung.html"),
            Slurp(std::string(TV_SOURCE_ROOT) + "/data/Anleitung.html.de"));
}

// Expected repairs: NoteLang 4||2 is emptied, channel 12 becomes 9 and input channel 20 becomes
// 16.
TEST(GermanStart, RepairsStoredSettings) {
  std::string ini = Slurp(UserDir() + "test_app_german.Ini");
  EXPECT_NE(ini.find("NoteLang=\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("MidiKanal=9\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("MidiInKanal=16\n"), std::string::npos) << ini;
  EXPECT_EQ(MidiKanal, 9);
  EXPECT_EQ(MidiInKanal, 16);
}

// The user's language file fills slot 3, while German in slot 1 stays the chosen language.
TEST(GermanStart, TheUsersLanguageFileIsAFourthLanguage) {
  ASSERT_TRUE(Sprachen[1]);
  ASSERT_TRUE(Sprachen[3]);
  EXPECT_EQ(LanguageName(Sprachen[3]), Text("Mein Deutsch"));
  EXPECT_NE(LanguageName(Sprachen[1]), Text("Mein Deutsch"));
  EXPECT_EQ(SpracheNr, 1);
  EXPECT_EQ(LocalizationLanguage(), Sprachen[1]);
  EXPECT_EQ(GadgetText(MDI::Menus[MDI::MENU_FILE]), LocalizeString("{{Start}}   "));
  EXPECT_NE(LocalizeString("{{Start}}"), Text("{{Start}}"));
}

// On a 1920-pixel desktop, a 1120-pixel-wide window 50 pixels from the right edge starts at x =
// 750.
TEST(GermanStart, TheMainWindowOpensFiftyPixelsFromTheRightEdge) {
  ASSERT_EQ(DesktopWidth(), 1920);
  EXPECT_EQ(GadgetX(MDI::Window), 1920 - 1120 - 50);
  EXPECT_EQ(GadgetY(MDI::Window), 100);
  EXPECT_EQ(GadgetWidth(MDI::Window), 1120);
  EXPECT_EQ(GadgetHeight(MDI::Window), 700);
}

// The user name comes from User=Jan, and the mouse time from the [Jan] section.
TEST(GermanStart, AsksForTheNameOfTheLastPlayerAndCreditsHisMouseTime) {
  EXPECT_EQ(AktivesFenster(), InputFenster::Window);
  EXPECT_EQ(GadgetText(InputFenster::TextFeld), Text("Jan"));
  EXPECT_EQ(GadgetText(InputFenster::Button[InputFenster::BUT_OK]), Text("FERTIG"));
  EXPECT_EQ(SpielFenster::MausZeit, 230);
}
