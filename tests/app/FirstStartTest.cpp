// The first start on a new account, then the name input and the mouse test.
#include <QAction>
#include <QLabel>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "LoopbackServer.h"

#include "AppHarness.h"
#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/Hauptprogramm.h"
#include "app/InfoFenster.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Uebung.h"
#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"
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

// What the start left, recorded before any test changes it.
struct Startbild {
  Gadget aktiv;
  bool hauptfensterFrei = true;
  int fensterX = -1, methode = -1, spielX = -1, spielY = -1;
  std::map<int, bool> frei, markiert;
};
Startbild Start;

const bool kStartbild = [] {
  NachDemStart = [] {
    Start.aktiv = AktivesFenster();
    Start.hauptfensterFrei = Enabled(MDI::Window);
    Start.fensterX = GadgetX(MDI::Window);
    Start.methode = Methode;
    for (int item : {MDI::MENU_OPEN, MDI::MENU_CREATE, MDI::MENU_EXIT, MDI::MENU_SINGLE, MDI::MENU_FLOATING,
                     MDI::MENU_WORDS, MDI::MENU_LEARN, MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, MDI::MENU_PAUSE,
                     MDI::MENU_NAME, MDI::MENU_DICTATION, MDI::MENU_EXERCISE}) {
      Start.frei[item] = Enabled(MDI::Menus[item]);
      Start.markiert[item] = MenuChecked(MDI::Menus[item]);
    }
    if (SpielFenster::Haupt) {
      Start.spielX = SpielFenster::Haupt->FensterX;
      Start.spielY = SpielFenster::Haupt->FensterY;
    }
    Screenshot("01-first-start-main-window");
    Screenshot("01-first-start-name-input", InputFenster::Window);
  };
  return true;
}();

// The learner's usual state, with "Ann" as the player and English shown.
class MitAnn : public OhneLauf {
 protected:
  void SetUp() override {
    OhneLauf::SetUp();
    SetLocalizationLanguage(Sprachen[0]);
    IniClass::Schreiben("", "Allgemein", "User", "Ann");
  }
  void TearDown() override {
    Bereit();
    OhneLauf::TearDown();
  }
};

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
  EXPECT_EQ(Start.aktiv, InputFenster::Window);
  EXPECT_FALSE(Start.hauptfensterFrei);
  EXPECT_EQ(Start.fensterX, std::max(0, DesktopWidth() - 1170)) << "on screen, 50 pixels from the right edge where it fits";
  EXPECT_EQ(Start.methode, 0);
  for (int item : {MDI::MENU_OPEN, MDI::MENU_CREATE, MDI::MENU_EXIT, MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS,
                   MDI::MENU_LEARN, MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, MDI::MENU_PAUSE, MDI::MENU_NAME})
    EXPECT_TRUE(Start.frei[item]) << item;
  EXPECT_FALSE(Start.frei[MDI::MENU_DICTATION]);
  EXPECT_FALSE(Start.frei[MDI::MENU_EXERCISE]);
  EXPECT_TRUE(Start.markiert[MDI::MENU_FLOATING]);
  EXPECT_TRUE(Start.markiert[MDI::MENU_PRACTICE]);
  EXPECT_EQ(Start.spielX, 10);
  EXPECT_EQ(Start.spielY, 10);
}

TEST(FirstStart, SeedsTheNotesFromTheWallClock) {
  // The program's own clock counts from this process's start, so seeding
  // with it would give each start one of a few hundred sequences.
  auto wall = [] {
    return static_cast<int>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
  };
  const int before = wall();
  const int seed = StartSaat();
  const int after = wall();
  EXPECT_GE(Elapsed(seed, before), 0);
  EXPECT_GE(Elapsed(after, seed), 0);
}

// Run on its own in a process of its own by the test below: the notes
// scrolling notes draw first after a start.
TEST(FirstStart, DISABLED_WritesTheFirstNotesOfThisStart) {
  Bereit();
  Menu(MDI::MENU_FLOATING);
  Ticks(30);
  std::string notes;
  for (const auto& note : SpielFenster::Haupt->Liste) notes += " " + std::to_string(note->ChromaPos);
  std::printf("NOTES:%s\n", notes.c_str());
  Stopp();
}

TEST(FirstStart, TwoStartsDrawDifferentNotes) {
  auto firstNotes = [] {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_also_run_disabled_tests"
                                " --gtest_filter=FirstStart.DISABLED_WritesTheFirstNotesOfThisStart 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      pclose(pipe);
    }
    const auto at = out.find("NOTES:");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  const std::string first = firstNotes(), second = firstNotes();
  ASSERT_GT(first.size(), std::string("NOTES: 22 25 28 31 34 22").size()) << first;
  EXPECT_NE(first, second);
}

using NameInput = MitAnn;
using MouseTest = MitAnn;

TEST_F(NameInput, TheReadyButtonShowsJustTheWord) {
  Menu(MDI::MENU_NAME);
  EXPECT_EQ(GadgetText(InputFenster::Button[InputFenster::BUT_OK]), Text("READY"));
}

TEST_F(NameInput, RefusesAnythingButThreeOrMoreLetters) {
  Menu(MDI::MENU_NAME);
  for (const char* name : {"Al", "Anna-Lena", "Ann ", "Jörg", "R2D2", ""}) {
    SetGadgetText(InputFenster::TextFeld, name);
    Action(InputFenster::Button[InputFenster::BUT_OK]);
    EXPECT_EQ(AktivesFenster(), InputFenster::Window) << name;
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), Text("Ann")) << name;
    EXPECT_EQ(GadgetText(InputFenster::TextFeld), Text(name)) << "the name stays as typed";
  }
}

// A refused name is answered with the rule, in the language shown, where
// the prompt stood; the next showing asks again with the prompt.
TEST_F(NameInput, ARefusedNameIsToldWhatANameMayHold) {
  ASSERT_TRUE(Sprachen[1]);
  IniClass::Schreiben("", "Ann", "MausZeit", "150");  // no mouse test follows
  struct Case { int sprache; const char* prompt; const char* rule; } cases[] = {
      {0, "Please enter your first name.",
       "Only the letters A-Z and a-z, at least three (Zoe, not Zoë)."},
      {1, "Bitte zuerst den Vornamen eingeben...",
       "Mindestens drei Buchstaben, nur A-Z und a-z (Joerg statt Jörg)."},
  };
  auto* label = qobject_cast<QLabel*>(GadgetWidget(InputFenster::Label));
  ASSERT_TRUE(label);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprache);
    SetLocalizationLanguage(Sprachen[c.sprache]);
    Menu(MDI::MENU_NAME);
    EXPECT_EQ(GadgetText(InputFenster::Label), Text(c.prompt));
    // The close box checks the name as the button does.
    for (bool schliessfeld : {false, true}) {
      SetGadgetText(InputFenster::TextFeld, "Jörg");
      if (schliessfeld) EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InputFenster::Window));
      else EmitEvent(CreateEvent(EVENT_GADGETACTION, InputFenster::Button[InputFenster::BUT_OK]));
      Pump();
      EXPECT_EQ(AktivesFenster(), InputFenster::Window);
      EXPECT_EQ(GadgetText(InputFenster::Label), Text(c.rule));
    }
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the whole rule is in sight";
    Screenshot(c.sprache == 0 ? "01-name-rule" : "01-name-rule-german", InputFenster::Window);
    // The other language relabels it at once.
    SetLocalizationLanguage(Sprachen[1 - c.sprache]);
    EXPECT_EQ(GadgetText(InputFenster::Label), Text(cases[1 - c.sprache].rule));
    SetLocalizationLanguage(Sprachen[c.sprache]);
    SetGadgetText(InputFenster::TextFeld, "Ann");
    Action(InputFenster::Button[InputFenster::BUT_OK]);
    EXPECT_EQ(AktivesFenster(), MDI::Window);
    Menu(MDI::MENU_NAME);
    EXPECT_EQ(GadgetText(InputFenster::Label), Text(c.prompt)) << "asked again with the prompt";
    Action(InputFenster::Button[InputFenster::BUT_OK]);
  }
  SetLocalizationLanguage(Sprachen[0]);
}

TEST_F(NameInput, ANewPlayerGoesOnToTheMouseTestWhichStaysModalUntilItEnds) {
  // The name accepted by the button and by the window's close box, which
  // checks it as the button does.
  struct Case { const char* name; bool schliessfeld; } cases[] = {{"Bea", false}, {"Cleo", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IniClass::Schreiben("", c.name, "MausZeit", "0");
    for (const Gadget& button : {QuestionFenster::Button1, QuestionFenster::Button2, QuestionFenster::Button3})
      SetGadgetText(button, "");
    Menu(MDI::MENU_NAME);
    SetGadgetText(InputFenster::TextFeld, c.name);
    if (c.schliessfeld) EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InputFenster::Window));
    else EmitEvent(CreateEvent(EVENT_GADGETACTION, InputFenster::Button[InputFenster::BUT_OK]));
    // The name input's own close is queued and handled after the test
    // has been shown: the test keeps the focus and the main window
    // stays closed to input.
    Pump();
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), Text(c.name));
    EXPECT_FALSE(GadgetWidget(InputFenster::Window)->isVisible());
    EXPECT_EQ(AktivesFenster(), QuestionFenster::Window);
    EXPECT_FALSE(Enabled(MDI::Window));
    EXPECT_EQ(GadgetText(Markiert()), Text("HERE")) << "the mouse test shows its first mark";
    if (!c.schliessfeld) Screenshot("01-mouse-test", QuestionFenster::Window);
    // A learner's menu choice on the main window is refused meanwhile.
    MDI::Menus[MDI::MENU_HELP]->action->trigger();
    Pump();
    EXPECT_FALSE(GadgetWidget(InfoFenster::Window)->isVisible());
    EXPECT_EQ(AktivesFenster(), QuestionFenster::Window);
    // Only the end of the test gives the main window back.
    for (int i = 0; i < 11; ++i) {
      EXPECT_FALSE(Enabled(MDI::Window)) << "click " << i;
      Action(Markiert());
      Jetzt += 300;
    }
    EXPECT_GT(IniClass::Value("", c.name, "MausZeit"), 0);
    EXPECT_FALSE(GadgetWidget(QuestionFenster::Window)->isVisible());
    EXPECT_TRUE(Enabled(MDI::Window));
    EXPECT_EQ(ActiveGadget(), MDI::Canvas);
  }
}

TEST_F(MouseTest, ElevenMarkedClicksMeasureHalfTheMeanTimePerClick) {
  IniClass::Schreiben("", "Ann", "MausZeit", "0");
  Menu(MDI::MENU_MAUSTEST);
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

TEST_F(MouseTest, SendsEachTimeAndStoresItByTheRule) {
  LoopbackServer server(HttpReply(200, "OK"));
  const Text before = ResultServer;
  ResultServer = server.Url("").c_str();
  // Stored below 99 takes any new time, from 99 up only a faster one; a
  // time above a second per click is capped.
  struct Case { int stored, measured, kept; } cases[] = {
      {0, 310, 310}, {50, 310, 310}, {98, 150, 150}, {99, 150, 99}, {200, 150, 150}, {200, 250, 200},
      {120, 120, 120}, {0, 1500, 1000},
  };
  for (const auto& c : cases) {
    IniClass::Schreiben("", "Ann", "MausZeit", Text::FromInt(c.stored));
    MausTest(2 * c.measured);
    int sent = std::min(c.measured, 1000);
    EXPECT_EQ(SpielerMausZeit, sent) << c.measured;
    EXPECT_EQ(IniClass::Value("", "Ann", "MausZeit"), c.kept) << c.stored << " " << c.measured;
    // The test closes at once; its line reaches the server beside it.
    EXPECT_EQ(AktivesFenster(), MDI::Window);
    const std::string line = "GET /code/code.php?code=MAUS%7C%7CAnn%7C" + std::to_string(sent) + " HTTP/1.1";
    EXPECT_TRUE(WarteAuf([&] { return !server.Requests().empty() && server.Requests().back() == line; }))
        << (server.Requests().empty() ? "nothing" : server.Requests().back());
  }
  ResultServer = before;
}

TEST_F(NameInput, FromTheMenuInTheCurrentLanguage) {
  ASSERT_TRUE(Sprachen[1]);
  IniClass::Schreiben("", "Ann", "MausZeit", "150");  // no mouse test follows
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

TEST_F(MouseTest, ALanguageSwitchDuringTheTestDoesNotStrandIt) {
  ASSERT_TRUE(Sprachen[1]);
  MausTest(300, [](int i) {
    if (i == 4) SetLocalizationLanguage(Sprachen[1]);
  });
  SetLocalizationLanguage(Sprachen[0]);
  EXPECT_EQ(QuestionFenster::Oft, 0) << "every marked click counted";
  EXPECT_EQ(SpielerMausZeit, 150);
  EXPECT_EQ(AktivesFenster(), MDI::Window);
}
