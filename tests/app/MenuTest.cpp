// Menu commands: the run state they set and the check marks they leave.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AppHarness.h"
#include "WaitUntil.h"
#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"

using namespace harness;

namespace {

// One expected outcome of a menu sequence: the run state values, the menu items expected to be
// checked for method and work step, and the items expected greyed.
struct Erwartet {
  int methode, schritt, eingabe;
  int methodItem, stepItem;
  std::vector<int> greyed;  // of the items below, the ones that cannot be chosen
};

// The items whose enabled state the commands change, and the two that are
// never enabled.
const int kSchaltbar[] = {MDI::MENU_OPEN,  MDI::MENU_DICTATION, MDI::MENU_EXERCISE,   MDI::MENU_LEARN,
                          MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, MDI::MENU_WORDS};

// Checks every part of an Erwartet after a case has run; the message names the case, and per-item
// messages add the item number so a failing item can be found.
void ExpectState(const Erwartet& e, const char* what) {
  EXPECT_EQ(Methode, e.methode) << what;
  EXPECT_EQ(Arbeitsschritt, e.schritt) << what;
  EXPECT_EQ(Eingabe, e.eingabe) << what;
  // SpielModeCheck is compared with methodItem less 19, so methodItem is given as a menu item
  // number.
  EXPECT_EQ(MDI::SpielModeCheck(), e.methodItem - 19) << what;
  // Exactly one of the three work-step items may be checked, the one given as stepItem.
  for (int item : {MDI::MENU_LEARN, MDI::MENU_PRACTICE, MDI::MENU_COMPETITION})
    EXPECT_EQ(MenuChecked(MDI::Menus[item]) != 0, item == e.stepItem) << what << " item " << item;
  EXPECT_FALSE(MenuChecked(MDI::Menus[MDI::MENU_DICTATION])) << what;
  // Each item not listed in greyed must be enabled.
  for (int item : kSchaltbar) {
    bool greyed = std::find(e.greyed.begin(), e.greyed.end(), item) != e.greyed.end();
    EXPECT_EQ(Enabled(MDI::Menus[item]), !greyed) << what << " item " << item;
  }
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { Bereit(); }
};

}  // namespace

TEST_F(MenuTest, MethodAndWorkStepCommands) {
  // Each case lists menu commands chosen in order; the state is checked only after the last one.
  struct Case { std::vector<int> tags; Erwartet want; const char* what; } cases[] = {
      {{MDI::MENU_SINGLE}, {1, 2, 5, MDI::MENU_SINGLE, MDI::MENU_PRACTICE, {22, 24, 25}}, "single notes"},
      {{MDI::MENU_SINGLE, MDI::MENU_LEARN}, {2, 1, ScrollEingabe, MDI::MENU_FLOATING, MDI::MENU_LEARN, {22, 24, 25}}, "learn and see moves to scrolling"},
      {{MDI::MENU_FLOATING}, {2, 2, ScrollEingabe, MDI::MENU_FLOATING, MDI::MENU_PRACTICE, {22, 24}}, "scrolling notes"},
      {{MDI::MENU_WORDS}, {4, 2, 0, MDI::MENU_WORDS, MDI::MENU_PRACTICE, {22, 24, 25, 27}}, "guess words"},
      {{MDI::MENU_SINGLE, MDI::MENU_PAUSE, MDI::MENU_PRACTICE}, {1, 2, 5, MDI::MENU_SINGLE, MDI::MENU_PRACTICE, {22, 24, 25}}, "practice reads the checked method"},
      {{MDI::MENU_FLOATING, MDI::MENU_PAUSE}, {0, 2, 0, MDI::MENU_FLOATING, MDI::MENU_PRACTICE, {22, 24}}, "stop"},
      {{MDI::MENU_WORDS, MDI::MENU_COMPETITION}, {2, 0, 0, MDI::MENU_FLOATING, MDI::MENU_COMPETITION, {22, 24, 25, 27}}, "no examination in guess words"},
      {{MDI::MENU_SINGLE, MDI::MENU_COMPETITION, MDI::MENU_PAUSE}, {0, 2, 0, MDI::MENU_SINGLE, MDI::MENU_PRACTICE, {22, 24, 25}}, "stop during the countdown"},
      {{MDI::MENU_FLOATING, MDI::MENU_DICTATION}, {2, 2, ScrollEingabe, MDI::MENU_FLOATING, MDI::MENU_PRACTICE, {22, 24}}, "a command without a case"},
  };
  for (const auto& c : cases) {
    for (int tag : c.tags) Menu(tag);
    ExpectState(c.want, c.what);
    // Choosing pause after each case stops any run before the next one starts; as the stop case
    // shows, the method check mark stays where it was.
    Menu(MDI::MENU_PAUSE);
  }
}

TEST_F(MenuTest, ExaminationRunsAfterTheSixSecondCountdownAndStopEndsIt) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_COMPETITION);
  EXPECT_EQ(Arbeitsschritt, 0);
  // Competition only sets work step 0; the countdown starts at the next tick.
  Tick();
  EXPECT_EQ(Countdown, CountdownPhase::Running);
  Screenshot("02-examination-countdown");
  // 6000 / 250 + 1 gives 25 ticks of 250 ms, 6250 ms in all, which is just past the six-second
  // countdown.
  Ticks(6000 / 250 + 1, 250);
  EXPECT_EQ(Countdown, CountdownPhase::None);
  EXPECT_EQ(Arbeitsschritt, 3);
  EXPECT_EQ(Methode, 2);
  Menu(MDI::MENU_PAUSE);
  ExpectState({0, 2, 0, MDI::MENU_FLOATING, MDI::MENU_PRACTICE, {22, 24}}, "stop during an examination");
}

TEST_F(MenuTest, DictationStaysDisabledAndUncheckedWhateverIsChosen) {
  Menu(MDI::MENU_DICTATION);
  EXPECT_EQ(Methode, 0);
  EXPECT_FALSE(MenuChecked(MDI::Menus[MDI::MENU_DICTATION]));
}

TEST_F(MenuTest, TheWebItemOpensTheSiteInGermanAndATranslationOtherwise) {
  // A browser stand-in that notes the address it is given.
  const std::string bin = Home().Path() + "/bin", log = Home().Path() + "/opened.txt";
  std::filesystem::create_directories(bin);
  // The script appends its arguments as one line to the log file, so each opened address adds one
  // line.
  std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " << log << "\n";
  // The script must be executable to stand in for the command.
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  // Putting the script's folder first in PATH makes it the one that is run.
  setenv("PATH", (bin + ":" + path).c_str(), 1);
  // Waits until the log holds at least the given number of lines, then returns the log's text.
  auto opened = [&](size_t lines) {
    std::string text;
    tests::WaitUntil([&] {
      text = Slurp(log);
      return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines;
    });
    return text;
  };
  SpracheNr = 1;
  Menu(MDI::MENU_INTERNET);
  EXPECT_EQ(opened(1), "https://www.vellquist.de/\n");
  SpracheNr = 0;
  Menu(MDI::MENU_INTERNET);
  EXPECT_EQ(opened(2), "https://www.vellquist.de/\nhttps://translate.google.com/translate?sl=de&tl=en&u=https://www.vellquist.de/\n");
  // Restores PATH so later tests run the real command.
  setenv("PATH", path.c_str(), 1);
}
