// The settings window as a teacher uses it on a busy machine: opened and
// closed a hundred times, it shows every time and gives the main window
// back every time; Escape in its open language list closes only the list,
// in English and German; a teacher number typed after the "0" the field
// shows is that number.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "Trainer.h"
#include "WindowManager.h"

namespace e2e {
namespace {

// Busy processes beside the program while this lives: the machine is as
// loaded as a school computer running much else.
class Auslastung {
 public:
  explicit Auslastung(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        volatile unsigned long n = 0;
        while (true) n = n + 1;
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~Auslastung() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  Auslastung(const Auslastung&) = delete;
  Auslastung& operator=(const Auslastung&) = delete;

 private:
  std::vector<pid_t> pids_;
};

class SettingsOpenings : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  // The window's tool bar (64 pixels with its frame) holds the four page
  // cells; the pages and OK lie below it.
  static constexpr int kBar = 64;
  static constexpr int kCellX[4] = {29, 86, 144, 201};
  // Opens the settings from the menu; their place on the screen.
  Rect Oeffnen(const char* title) {
    MenuCommand(2, 1);  // Options > Settings
    return Ready(title);
  }
  // Escape, once the window manager has given the window the keyboard.
  void Escape(const char* window) {
    ASSERT_TRUE(WaitUntil([&] { return X().ActiveTitle().find(window) != std::string::npos; }))
        << window << " did not get the keyboard; active: " << X().ActiveTitle();
    X().Key("Escape");
  }
};

TEST_F(SettingsOpenings, TheWindowShowsEveryTimeOnABusyMachine) {
  WindowManager wm(X().Name());
  Start();
  EnterName("");
  wm.WatchWithdrawals();
  Auslastung last(4);
  for (int i = 1; i <= 100; ++i) {
    SCOPED_TRACE("opening " + std::to_string(i));
    MenuCommand(2, 1);  // Options > Settings
    ASSERT_TRUE(X().FindWindow("Settings")) << "the settings window never showed; console:\n" << Trainer().Console();
    // A window shown and at once hidden again while it is built may be
    // lost: the window manager can finish taking it on after the second
    // showing was asked for, and then withdraw it for good. However
    // rarely that happens, the window shown now was never hidden before.
    ASSERT_FALSE(wm.Withdrawn("Settings")) << "the window was hidden while it was built";
    Escape("Settings");
    ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Settings"); })) << "Escape left the settings open";
  }
  EXPECT_TRUE(Trainer().Running());
}

TEST_F(SettingsOpenings, EscapeInTheOpenListClosesTheListAndTheTeacherNumberIsAsTyped) {
  Start();
  EnterName("");
  // English, then German (chosen in the list itself).
  for (const char* title : {"Settings", "Einstellungen"}) {
    SCOPED_TRACE(title);
    const Rect s = Oeffnen(title);
    ASSERT_GT(s.w, 0);
    X().Click(s.x + 300, s.y + kBar + 316);  // the language list
    ASSERT_TRUE(WaitUntil([&] { return X().PopupShown(); })) << "the language list did not open";
    X().Key("Escape");
    ASSERT_TRUE(WaitUntil([&] { return !X().PopupShown(); })) << "Escape left the list open";
    Settle(title);
    EXPECT_TRUE(X().HasWindow(title)) << "Escape in the list closed the window";
    X().Screenshot(std::string("settings-list-closed-") + title);
    if (std::string(title) == "Settings") {
      // German, the list's second entry.
      X().Click(s.x + 300, s.y + kBar + 316);
      ASSERT_TRUE(WaitUntil([&] { return X().PopupShown(); }));
      X().Key("Down");
      X().Key("Return");
      ASSERT_TRUE(WaitUntil([&] { return X().HasWindow("Einstellungen"); })) << "the window did not turn German";
      Settle("Einstellungen");
      title = "Einstellungen";
    }
    Escape(title);
    ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow(title); })) << "Escape left the window open";
  }

  // The teacher page shows "0"; a click at the field's end, nine digits, OK.
  const Rect s = Oeffnen("Einstellungen");
  X().Click(s.x + kCellX[1], s.y + 30);
  Settle("Einstellungen");
  X().Click(s.x + 135, s.y + kBar + 85);
  X().Key("End");
  X().Type("123456789");
  X().Key("Return");
  EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow("Einstellungen"); })) << "Return left the window open";
  EXPECT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("Lehrer=123456789\n") != std::string::npos; }))
      << ReadUserFile("TavrinoVasto.Ini");
}

}  // namespace
}  // namespace e2e
