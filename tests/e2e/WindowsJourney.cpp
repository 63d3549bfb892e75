// A learner clicks on the window beneath a dialog, as learners do: the
// key chooser stays over the lesson browser and still answers, Help stays
// over the lesson assistant, which moves no step meanwhile; Escape closes
// each of them as its close box does, and none of these fixed-size
// dialogs offers to be maximised.
#include <QImage>
#include <cstdlib>

#include "Trainer.h"

namespace e2e {
namespace {

const char* const kBooks = "Change exercise book";
const char* const kBrowser = "Select exercise";
const char* const kChooser = "Select key";
const char* const kAssistant = "Create exercise";
const char* const kHelp = "Help";

class Windows : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  Rect Where(const char* title) { return X().FindWindow(title).value_or(Rect{}); }
  // Marks the `row`-th entry (from 0) of the browser's list and confirms;
  // the window's title tells books from lessons.
  void ChooseRow(int row, const char* window = kBrowser) {
    const Rect b = Where(window);
    X().Click(b.x + 100, b.y + 120);  // into the list
    X().Key("Home");
    for (int i = 0; i < row; ++i) X().Key("Down");
    X().Click(b.x + 750, b.y + 422);  // OK
  }
  // A click on the window beneath; then the window manager has raised and
  // focused what it will, and the program answered: the dialog over it is
  // active and on top again.
  void ClickBeneath(const char* beneath, int x, int y, const char* over) {
    const Rect w = Where(beneath);
    X().Click(w.x + x, w.y + y);
    ASSERT_TRUE(X().SyncWindowManager());
    EXPECT_TRUE(WaitUntil([&] { return X().ActiveTitle().find(over) != std::string::npos; }))
        << "active: " << X().ActiveTitle();
    EXPECT_TRUE(X().LiesAbove(over, beneath)) << over << " went below " << beneath;
  }
  // Blue pixels of the assistant's progress bar: (step + 1) / 41 of its
  // 500 pixels.
  int Progress() {
    const Rect a = Where(kAssistant);
    const QImage screen = X().Grab();
    int blue = 0;
    for (int x = a.x + 40; x < a.x + 540; ++x) {
      const QRgb p = screen.pixel(x, a.y + 391);
      blue += qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
    }
    return blue;
  }
  // A dialog of a fixed size offers the user no maximise, full screen or
  // resize; the main window offers them all.
  void ExpectFixed(const char* title) {
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                               "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_RESIZE"}) {
      EXPECT_FALSE(X().Allows(title, action)) << title << ": " << action;
      EXPECT_TRUE(X().Allows(kMainTitle, action)) << action;
    }
  }
  // Escape, once the window manager has given the window the keyboard.
  void Escape(const char* window) {
    ASSERT_TRUE(WaitUntil([&] { return X().ActiveTitle().find(window) != std::string::npos; }))
        << window << " did not get the keyboard; active: " << X().ActiveTitle();
    X().Key("Escape");
  }
};

TEST_F(Windows, TheKeyChooserStaysOverTheBrowserAndAnswers) {
  Start();
  EnterName("");
  MenuCommand(0, 0);  // Start > Change exercise book
  ASSERT_TRUE(X().FindWindow(kBooks));
  ChooseRow(2, kBooks);  // keys and both staves
  ASSERT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("Buch=EN 3") != std::string::npos; }));
  ChooseRow(1);  // a scale of the learner's choice: its key is left open
  ASSERT_TRUE(X().FindWindow(kChooser)) << "the key chooser did not open";

  // Escape closes the chooser alone, as its close box does; OK opens it
  // again.
  Escape(kChooser);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kChooser); })) << "Escape left the chooser open";
  ASSERT_TRUE(X().HasWindow(kBrowser));
  ChooseRow(1);
  ASSERT_TRUE(X().FindWindow(kChooser));

  ExpectFixed(kBrowser);
  ExpectFixed(kChooser);
  // The list, left of the chooser, and the browser's OK.
  ClickBeneath(kBrowser, 100, 160, kChooser);
  ClickBeneath(kBrowser, 750, 422, kChooser);
  X().Screenshot("windows-chooser-over-browser");
  // D, at four o'clock from the top of the circle: the lesson starts in
  // it and both windows close.
  const Rect circle = Where(kChooser);
  X().Click(circle.x + 393, circle.y + 99);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kChooser) && !X().HasWindow(kBrowser); }))
      << "the chooser did not answer its key";

  // Escape closes the browser too.
  MenuCommand(0, 1);  // Start > Select exercise
  ASSERT_TRUE(X().FindWindow(kBrowser));
  Escape(kBrowser);
  EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow(kBrowser); })) << "Escape left the browser open";
  EXPECT_TRUE(Trainer().Running());
}

TEST_F(Windows, HelpStaysOverTheAssistantWhichWaits) {
  Start();
  EnterName("");
  MenuCommand(0, 2);  // Start > Create exercise
  ASSERT_TRUE(X().FindWindow(kAssistant));
  // The first step's share of the bar, once drawn.
  int first = 0;
  ASSERT_TRUE(WaitUntil([&] { return (first = Progress()) > 0; }));
  const Rect a = Where(kAssistant);
  X().Click(a.x + 150, a.y + 422);  // Help
  ASSERT_TRUE(X().FindWindow(kHelp)) << "Help did not open";

  // The assistant shows beside Help on the left; Help lies over its
  // Continue, whose right end lies under Help's OK.
  ExpectFixed(kAssistant);
  ExpectFixed(kHelp);
  ClickBeneath(kAssistant, 40, 200, kHelp);
  X().Screenshot("windows-help-over-assistant");
  X().Click(a.x + 590, a.y + 422);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kHelp); })) << "Help's OK did not get the click";
  EXPECT_EQ(Progress(), first) << "the assistant moved while Help was open";

  // The focus is back with the assistant: Continue moves one step, and
  // Escape closes Help and then the assistant, one at a time.
  X().Click(a.x + 550, a.y + 422);
  EXPECT_TRUE(WaitUntil([&] { return Progress() > first; })) << "Continue did not answer";
  X().Click(a.x + 150, a.y + 422);
  ASSERT_TRUE(X().FindWindow(kHelp));
  Escape(kHelp);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kHelp); })) << "Escape left Help open";
  EXPECT_TRUE(X().HasWindow(kAssistant)) << "Escape closed more than Help";
  Escape(kAssistant);
  EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow(kAssistant); })) << "Escape left the assistant open";
  EXPECT_TRUE(Trainer().Running());
}

// Escape closes Help, and the finger lets go of it before the assistant
// beneath has the keyboard, so no window of the program sees the release.
// The next Escape in the assistant is a new press, not the old one held.
TEST_F(Windows, AnEscapeLetGoBetweenWindowsIsNotHeldInTheNext) {
  Start();
  EnterName("");
  MenuCommand(0, 2);  // Start > Create exercise
  ASSERT_TRUE(X().FindWindow(kAssistant));
  const Rect a = Where(kAssistant);
  X().Click(a.x + 150, a.y + 422);  // Help
  ASSERT_TRUE(X().FindWindow(kHelp));
  ASSERT_TRUE(WaitUntil([&] { return X().ActiveTitle().find(kHelp) != std::string::npos; }));
  X().KeyDown("Escape");
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(kHelp); })) << "Escape left Help open";
  X().KeyUpUnseen("Escape", kAssistant);
  Escape(kAssistant);
  EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow(kAssistant); }))
      << "the Escape let go between the windows still counted as held";
  EXPECT_TRUE(Trainer().Running());
}

TEST_F(Windows, TheSettingsWindowIsFixedAndEscapeClosesIt) {
  Start();
  EnterName("");
  MenuCommand(2, 1);  // Options > Settings
  ASSERT_TRUE(X().FindWindow("Settings"));
  ExpectFixed("Settings");
  Escape("Settings");
  EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow("Settings"); })) << "Escape left the settings open";
  EXPECT_TRUE(Trainer().Running());
}

}  // namespace
}  // namespace e2e
