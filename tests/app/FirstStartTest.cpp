// The first start on a new account, then the name input and the mouse test.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "LoopbackServer.h"

#include "AppHarness.h"
#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/Hauptprogramm.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "platform/sys/Desktop.h"
#include "platform/locale/Locale.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

Gadget Markiert() {
  return QuestionFenster::VorZufall == 1   ? QuestionFenster::Button1
         : QuestionFenster::VorZufall == 2 ? QuestionFenster::Button2
                                           : QuestionFenster::Button3;
}

// The test opened from the menu and its eleven marked buttons clicked
// `interval` ms apart; `between(i)` runs after click i.
void MausTest(int interval, const std::function<void(int)>& between = {}) {
  Menu(MDI::MENU_MAUSTEST);
  Focus(QuestionFenster::Window);
  for (int i = 0; i < 11; ++i) {
    Action(Markiert());
    Jetzt += interval;
    if (between) between(i);
  }
}

}  // namespace

TEST(FirstStart, InstallsTheFilesAndWritesTheChannels) {
  namespace fs = std::filesystem;
  for (const char* name : {"anleitung.html", "Lektionen.ini", "info.html", "leer.html", "styles.css", "logo.png"})
    EXPECT_TRUE(fs::is_regular_file(UserDir() + name)) << name;
  EXPECT_TRUE(fs::is_directory(UserDir() + "tempSounds"));
  std::string ini = Slurp(UserDir() + "test_app.Ini");
  EXPECT_NE(ini.find("[MIDI]\nMidiKanal=1\nMidiInKanal=1\n"), std::string::npos) << ini;
}

TEST(FirstStart, AsksForTheNameOverTheMenuWithNoRunStarted) {
  EXPECT_EQ(AktivesFenster(), InputFenster::Window);
  EXPECT_FALSE(Enabled(MDI::Window));
  EXPECT_EQ(GadgetX(MDI::Window), std::max(0, DesktopWidth() - 1170)) << "on screen, 50 pixels from the right edge where it fits";
  EXPECT_EQ(Methode, 0);
  for (int item : {MDI::MENU_OPEN, MDI::MENU_CREATE, MDI::MENU_EXIT, MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS,
                   MDI::MENU_LEARN, MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, MDI::MENU_PAUSE, MDI::MENU_NAME})
    EXPECT_TRUE(Enabled(MDI::Menus[item])) << item;
  EXPECT_FALSE(Enabled(MDI::Menus[MDI::MENU_DICTATION]));
  EXPECT_FALSE(Enabled(MDI::Menus[MDI::MENU_EXERCISE]));
  EXPECT_TRUE(MenuChecked(MDI::Menus[MDI::MENU_FLOATING]));
  EXPECT_TRUE(MenuChecked(MDI::Menus[MDI::MENU_PRACTICE]));
  ASSERT_TRUE(SpielFenster::Haupt);
  EXPECT_EQ(SpielFenster::Haupt->FensterX, 10);
  EXPECT_EQ(SpielFenster::Haupt->FensterY, 10);
  Screenshot("01-first-start-main-window");
  Screenshot("01-first-start-name-input", InputFenster::Window);
}

TEST(FirstStart, SeedsTheNotesFromTheWallClock) {
  // The program's own clock counts from this process's start, so seeding
  // with it would give each start one of a few hundred sequences.
  auto wall = static_cast<int>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
  EXPECT_LE(std::abs(StartSaat() - wall), 1000);
}

TEST(NameInput, TheReadyButtonShowsJustTheWord) {
  EXPECT_EQ(GadgetText(InputFenster::Button[InputFenster::BUT_OK]), Text("READY"));
}

TEST(NameInput, RefusesAnythingButThreeOrMoreLetters) {
  for (const char* name : {"Al", "Anna-Lena", "Ann ", "Jörg", "R2D2", ""}) {
    SetGadgetText(InputFenster::TextFeld, name);
    Action(InputFenster::Button[InputFenster::BUT_OK]);
    EXPECT_EQ(AktivesFenster(), InputFenster::Window) << name;
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), Text("")) << name;
  }
}

TEST(NameInput, ANewPlayerGoesOnToTheMouseTest) {
  SetGadgetText(InputFenster::TextFeld, "Ann");
  Action(InputFenster::Button[InputFenster::BUT_OK]);
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), Text("Ann"));
  // The name input's queued close gives the canvas the focus back while
  // the test stays open on top.
  EXPECT_EQ(AktivesFenster(), MDI::Window);
  EXPECT_TRUE(Enabled(MDI::Window));
  EXPECT_NE(QuestionFenster::VorZufall, 0);
  Screenshot("01-mouse-test", QuestionFenster::Window);
}

TEST(MouseTest, ElevenMarkedClicksMeasureHalfTheMeanTimePerClick) {
  Focus(QuestionFenster::Window);
  auto marked = [] {
    return QuestionFenster::VorZufall == 1 ? QuestionFenster::Button1
           : QuestionFenster::VorZufall == 2 ? QuestionFenster::Button2
                                               : QuestionFenster::Button3;
  };
  auto unmarked = [&] { return marked() == QuestionFenster::Button1 ? QuestionFenster::Button2 : QuestionFenster::Button1; };
  int before = QuestionFenster::VorZufall;
  Action(unmarked());
  EXPECT_EQ(QuestionFenster::VorZufall, before) << "a click beside the mark moves nothing";
  EXPECT_EQ(QuestionFenster::Oft, 0);
  for (int i = 0; i < 11; ++i) {
    int was = QuestionFenster::VorZufall;
    Action(marked());
    if (i < 10) EXPECT_NE(QuestionFenster::VorZufall, was);
    Jetzt += 300;
  }
  EXPECT_EQ(SpielerMausZeit, 150);
  EXPECT_EQ(IniClass::Value("", "Ann", "MausZeit"), 150);
  EXPECT_EQ(QuestionFenster::Oft, 0);
  EXPECT_EQ(AktivesFenster(), MDI::Window);
}

TEST(MouseTest, SendsEachTimeAndStoresItByTheRule) {
  LoopbackServer server(HttpReply(200, "OK"));
  const Text before = ResultServer;
  ResultServer = server.Url("").c_str();
  // Stored below 99 takes any new time, from 99 up only a faster one; a
  // time above a second per click is capped.
  struct Case { int stored, measured, kept; } cases[] = {
      {0, 310, 310}, {50, 310, 310}, {200, 150, 150}, {200, 250, 200}, {120, 120, 120}, {0, 1500, 1000},
  };
  for (const auto& c : cases) {
    IniClass::Schreiben("", "Ann", "MausZeit", Text::FromInt(c.stored));
    MausTest(2 * c.measured);
    int sent = std::min(c.measured, 1000);
    EXPECT_EQ(SpielerMausZeit, sent) << c.measured;
    EXPECT_EQ(IniClass::Value("", "Ann", "MausZeit"), c.kept) << c.stored << " " << c.measured;
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().back(), "GET /code/code.php?code=MAUS%7C%7CAnn%7C" + std::to_string(sent) + " HTTP/1.1");
    EXPECT_EQ(AktivesFenster(), MDI::Window);
  }
  ResultServer = before;
}

TEST(NameInput, FromTheMenuInTheCurrentLanguage) {
  ASSERT_TRUE(Sprachen[1]);
  SetLocalizationLanguage(Sprachen[1]);
  Menu(MDI::MENU_NAME);
  EXPECT_EQ(GadgetText(InputFenster::Button[InputFenster::BUT_OK]), Text("FERTIG"));
  EXPECT_EQ(GadgetText(InputFenster::TextFeld), Text("Ann"));
  EXPECT_FALSE(Enabled(MDI::Window));
  Action(InputFenster::Button[InputFenster::BUT_OK]);
  EXPECT_TRUE(Enabled(MDI::Window));
  EXPECT_EQ(AktivesFenster(), MDI::Window);
  SetLocalizationLanguage(Sprachen[0]);
}

TEST(MouseTest, ALanguageSwitchDuringTheTestDoesNotStrandIt) {
  ASSERT_TRUE(Sprachen[1]);
  MausTest(300, [](int i) {
    if (i == 4) SetLocalizationLanguage(Sprachen[1]);
  });
  SetLocalizationLanguage(Sprachen[0]);
  EXPECT_EQ(QuestionFenster::Oft, 0) << "every marked click counted";
  EXPECT_EQ(SpielerMausZeit, 150);
  EXPECT_EQ(AktivesFenster(), MDI::Window);
}
