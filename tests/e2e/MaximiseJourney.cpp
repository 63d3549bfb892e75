// The main window maximised with the window manager, as its title bar's
// button does: it fills the work area with everything in reach, and goes
// back to its size and place when restored. The fixed windows offer the
// user neither maximise nor full screen.
#include <QColor>

#include "Trainer.h"
#include "WindowManager.h"

namespace e2e {
namespace {

class Maximise : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  static bool Inside(const Rect& r, const Rect& area) {
    return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
  }
  static bool Same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
  // Beige pixels of the info box near the client area's lower right.
  static int InfoBox(const QImage& screen, const Rect& client) {
    int beige = 0;
    for (int y = client.y + client.h - 200; y < client.y + client.h - 40; y += 4)
      for (int x = client.x + client.w - 400; x < client.x + client.w - 40; x += 4) {
        const QColor c(screen.pixel(x, y));
        beige += std::abs(c.red() - 255) + std::abs(c.green() - 235) + std::abs(c.blue() - 215) < 12;
      }
    return beige;
  }
};

TEST_F(Maximise, TheMainWindowFillsTheWorkAreaAndRestores) {
  WindowManager wm(X().Name());
  Start();
  EnterName("");
  Settle(kMainTitle);
  const Rect vorher = wm.Frame(kMainTitle);
  ASSERT_GT(vorher.w, 0);
  const Rect area = wm.WorkArea();
  ASSERT_GT(area.w, 0);

  wm.Maximize(kMainTitle, true);
  ASSERT_TRUE(WaitUntil([&] { return wm.Maximized(kMainTitle) && wm.Frame(kMainTitle).w == area.w; }))
      << "the window manager did not maximise the window";
  // The program has taken the new size (and done with it what it does).
  Settle(kMainTitle);
  const Rect gross = wm.Frame(kMainTitle);
  EXPECT_TRUE(Inside(gross, area)) << "the frame at " << gross.x << ", " << gross.y << ", " << gross.w << " x "
                                   << gross.h << " leaves the work area";
  EXPECT_EQ(gross.w, area.w);
  EXPECT_EQ(gross.h, area.h);
  EXPECT_TRUE(wm.Maximized(kMainTitle)) << "the window is no longer maximised";
  // The canvas fills the larger window: the info box at its lower right.
  const Rect client = X().FindWindow(kMainTitle).value_or(Rect{});
  EXPECT_TRUE(WaitUntil([&] { return InfoBox(X().Grab(), client) > 100; })) << "no info box at the lower right";
  X().Screenshot("maximised");

  wm.Maximize(kMainTitle, false);
  EXPECT_TRUE(WaitUntil([&] { return !wm.Maximized(kMainTitle) && Same(wm.Frame(kMainTitle), vorher); }))
      << "not back at " << vorher.x << ", " << vorher.y << ", " << vorher.w << " x " << vorher.h;
  Settle(kMainTitle);
  const Rect danach = wm.Frame(kMainTitle);
  EXPECT_TRUE(Same(danach, vorher)) << "restored to " << danach.x << ", " << danach.y << ", " << danach.w << " x "
                                    << danach.h;
  X().Screenshot("restored");
}

TEST_F(Maximise, FixedWindowsOfferNeitherMaximiseNorFullScreen) {
  Start();
  auto fixed = [&](const char* title) {
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                               "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_RESIZE"})
      EXPECT_FALSE(X().Allows(title, action)) << title << ": " << action;
  };
  ASSERT_TRUE(X().FindWindow(kNameTitle));
  Settle(kNameTitle);
  fixed(kNameTitle);
  EnterName("");
  for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_FULLSCREEN"})
    EXPECT_TRUE(X().Allows(kMainTitle, action)) << "the main window: " << action;
  MenuCommand(2, 1);  // Options > Settings
  ASSERT_TRUE(X().FindWindow("Settings"));
  Settle("Settings");
  fixed("Settings");
  X().Key("Escape");
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Settings"); }));
  MenuCommand(2, -1);  // Options > Mouse test, the last item
  ASSERT_TRUE(X().FindWindow(kMouseTitle)) << "the mouse test did not open";
  Settle(kMouseTitle);
  fixed(kMouseTitle);
  PassMouseTest();
}

}  // namespace
}  // namespace e2e
